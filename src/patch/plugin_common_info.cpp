/*
 * Puts the prefix, the streaming assets path and the name together, with one slash before the
 * name.
 */
#include "patch/plugin_common_info.h"

#include "device/android_utility.h"

#include <fmt/core.h>

namespace Quill::Patch {

std::string PluginCommonInfo::PackagedUrl(std::string_view name) {
    return fmt::format("{}{}/{}", WWW_PREFIX, Device::AndroidUtility::RealStreamingAssetsPath(), name);
}

} // namespace Quill::Patch
