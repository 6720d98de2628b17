#include "patch/build_config.h"
#include "patch/versions.h"

#include <cstdlib>

using namespace Quill::Patch;

// The input is tried as the update service's answer, as the store's version file and as a build configuration.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto line = VersionLine::Parse(text); line && VersionLine::Parse(line->ToString()) != line)
        std::abort();
    if (InstalledVersion(410, text) < ContentVersion{410, 0})
        std::abort();
    ParseBuildConfig(text);
    return 0;
}
