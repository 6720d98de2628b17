#pragma once

#include <string>
#include <string_view>

namespace Quill::Patch {

// What is put before a path to make the address of a web request.
struct PluginCommonInfo {
    // For packaged files, and for those in the persistent data folder.
    static inline std::string WWW_PREFIX;
    static inline std::string WWW_LOCAL_PREFIX = "file://";

    // The address of a file of the packed game.
    static std::string PackagedUrl(std::string_view name);
};

} // namespace Quill::Patch
