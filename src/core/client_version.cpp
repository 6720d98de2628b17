#include "core/client_version.h"

#include "base/numbers.h"
#include "base/settings.h"

namespace Quill::Core {
namespace {

constexpr int UNKNOWN = -1;

std::pair<int, int> BuildVersions() {
    const std::string text = Settings::Text("build.version");
    const std::size_t mark = text.find('p');
    if (mark == 0 || mark == std::string::npos)
        return {UNKNOWN, UNKNOWN};
    return {ParseNumber<int>(text.substr(0, mark)).value_or(UNKNOWN),
            ParseNumber<int>(text.substr(mark + 1)).value_or(UNKNOWN)};
}

} // namespace

std::string CClientVersion::g_VersionInfo() {
    return Settings::Text("client.version");
}

int CClientVersion::EngineVersion() {
    const std::string text = g_VersionInfo();
    if (text == "Development Build")
        return UNKNOWN;
    if (const std::optional<int> number = ParseNumber<int>(text))
        return *number;
    throw FormatError("the setting client.version is not a number");
}

int CClientVersion::GameVersion() {
    return BuildVersions().first;
}

int CClientVersion::PatchVersion() {
    return BuildVersions().second;
}

} // namespace Quill::Core
