#pragma once

#include "base/bytes.h"
#include "device/network_type.h"

#include <filesystem>

namespace Quill::Device {

// What the game asks of the device. A failure of the Java side or of the file system reaches the caller, unless a
// fallback is named here. Main thread only.
class NativeUtility {
public:
    static EnumNetworkType GetNetworkInfo();
    static EnumNetworkType GetDetailNetworkInfo();
    // From 0 to 1; -1 without a battery.
    static float GetBatteryLevel();
    static float GetFreeDiskSizeInM();
    // The device's identifier, which need not be a hardware address.
    static std::string GetMacAddress();
    static std::string GetCarrierName();
    static std::string GetPushToken();
    // Ties push messages to a player.
    static void BindAccount(std::string_view playerid, bool bUnbind, bool bCover);

    static std::string GetContentFromClipboard();
    static void SetContentToClipboard(std::string_view content);

    // See `AndroidBrightness`.
    static float GetScreenBrightness();
    static void SetScreenBrightness(float val);
    static void RestoreScreenBrightness();

    // The torch is never lit.
    static void LightSwitchTo(bool on);
    static bool IsLightOn();

    static bool IsInstallWeiXin();
    // False when the app is not installed.
    static bool OpenWeiXin();

    // See `Gallery`.
    static void SaveToGallery(const std::filesystem::path& srcPath, bool isPhoto);
    static void SaveImage(ByteView data);

    // The local time of day, to the minute.
    static std::string GetSystemTime();
    // How many pixels of the screen the on-screen keyboard covers. An input box that cannot be measured counts 0.
    static int GetKeyboardHeight(bool includeInputHeight);

    // There is no answer: ask `hasPermission` again later.
    static void requestPermission(std::string_view permissionStrList, int requestCode);
    static bool hasPermission(std::string_view permission);
};

} // namespace Quill::Device
