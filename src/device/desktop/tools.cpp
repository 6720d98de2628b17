#include "base/files.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "core/client_version.h"
#include "device/desktop/desktop.h"
#include "device/network_type.h"
#include "engine/clipboard.h"
#include "engine/paths.h"
#include "engine/platform.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace Quill::Device::Desktop {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t UUID_LENGTH = 36;

// Empty when the file cannot be read, as happens to a power supply's while it is unplugged.
std::string FirstLine(const fs::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// A cable counts as Wi-Fi: what callers want to know is whether downloads cost money.
int NetworkType() {
    constexpr EnumNetworkType BY_REACHABILITY[] = {EnumNetworkType::None, EnumNetworkType::Mobile,
                                                   EnumNetworkType::Wifi};
    return static_cast<int>(BY_REACHABILITY[static_cast<int>(Plinth::Platform::InternetReachability())]);
}

float FreeMegabytes() {
    return static_cast<float>(fs::space(Plinth::Paths::PersistentData()).available) / (1024 * 1024);
}

std::string RandomUuid() {
    std::random_device random;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff, random() & 0xfff,
                       (random() & 0x3fff) | 0x8000, random() & 0xffff, random());
}

std::string DeviceId() {
    const fs::path file = fs::path(Plinth::Paths::PersistentData()) / "device_id";
    std::string id = FirstLine(file);
    if (id.size() != UUID_LENGTH) {
        id = RandomUuid();
        WriteFileAtomically(file, id + '\n');
    }
    return id;
}

std::string ExpansionFile() {
    return fs::path(Plinth::Paths::PersistentData()) /
           fmt::format("main.{}.{}.obb", Core::CClientVersion::g_VersionInfo(), Settings::Text("client.package"));
}

fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : fallback;
}

} // namespace

void DefineTools(Plinth::JavaClass& tools) {
    tools.Define("GetNetworkInfo", NetworkType)
        .Define("GetDetailNetworkInfo", NetworkType)
        .Define("GetBatteryLevel", [] { return BatteryLevel(); })
        .Define("freeDiskSizeInM", FreeMegabytes)
        .Define("GetMacAddress", DeviceId)
        .Define("GetObbFilePath", ExpansionFile)
        .Define("GetBundleVersion", Core::CClientVersion::g_VersionInfo)
        .Define("GetPackageName", [] { return Settings::Text("client.package"); })
        .Define("SetStringToClipboard", Plinth::Clipboard::SetText)
        .Define("GetStringFromClipboard", Plinth::Clipboard::Text)
        // There is no carrier, and no push service that an account could be bound to.
        .Define("GetCarrierName", [] { return ""; })
        .Define("GetPushToken", [] { return ""; })
        .Define("BindAccount", [](std::string_view, bool, bool) {});
}

float BatteryLevel(const fs::path& powerSupplies) {
    int batteries = 0;
    float percent = 0;
    std::error_code noSupplies;
    for (const fs::path& supply : fs::directory_iterator(powerSupplies, noSupplies)) {
        // The scope "Device" marks the battery of a mouse or a headset.
        if (FirstLine(supply / "type") != "Battery" || FirstLine(supply / "scope") == "Device")
            continue;
        if (const auto capacity = ParseNumber<float>(FirstLine(supply / "capacity"))) {
            ++batteries;
            percent += std::clamp(*capacity, 0.0f, 100.0f);
        }
    }
    return batteries == 0 ? -1 : percent / static_cast<float>(100 * batteries);
}

fs::path PicturesFolder() {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"";
    const fs::path home = FolderFromEnvironment("HOME", Plinth::Paths::PersistentData());
    std::ifstream list(FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(ENTRY) || !line.ends_with('"'))
            continue;
        fs::path folder = ReplaceAll(line.substr(ENTRY.size(), line.size() - ENTRY.size() - 1), "$HOME", home.native());
        if (folder.is_absolute())
            return folder;
    }
    return home / "Pictures";
}

} // namespace Quill::Device::Desktop
