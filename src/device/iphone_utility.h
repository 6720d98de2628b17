/*
 * Declares a set of static methods that need no instance and share no state, so they can be called
 * in any order.
 */
#pragma once

#include "base/bytes.h"
#include "device/network_type.h"

namespace Quill::Device {

// The iOS side of `NativeUtility`, for scripts that are shared with that platform. Here every answer is fixed.
class IphoneUtility {
public:
    static EnumNetworkType GetNetworkInfo_IOS();
    static EnumNetworkType GetDetailNetworkInfo_IOS();
    static float GetBatteryLevel_IOS();
    static float GetFreeDiskSizeInM_IOS();
    static std::string GetMacAddress_IOS();
    static std::string GetCarrierName_IOS();
    static std::string GetPushToken_IOS();
    // The two clipboard methods end in `_iOS` and the others in `_IOS`; a caller that looks them
    // up by name needs the exact spelling.
    static std::string GetContentFromClipboard_iOS();
    static void SetContentFromClipboard_iOS(std::string_view content);
    static void LightSwitchTo_IOS(bool on);
    static bool IsLightOn_IOS();
    static bool IsWXAppInstalled_IOS();
    static void OpenWeixin_IOS();
    static void SaveImage_IOS(std::string_view filePath, bool isPhoto);
    // Overloads the path version with one that takes the image's bytes; neither writes a file.
    static void SaveImage_IOS(ByteView imageData, int length);
    static std::string ConvertIPAddress_IOS(std::string_view ipv4, std::string_view port);
    static int GetLaunchReason_IOS();
    static std::string GetLaunchSrcApp_IOS();
    static std::string GetAppleId_IOS();
};

} // namespace Quill::Device
