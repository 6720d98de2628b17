#pragma once

#include "device/network_type.h"
#include "engine/java.h"

namespace Quill::Device {

// Calls into the app's Java tools class. Answers and failures are handed on as they come.
class AndroidUtility {
public:
    static constexpr std::string_view SDK_PACKAGE = Plinth::JavaClass::TOOLS;

    static Plinth::JavaClass& jc();

    static EnumNetworkType GetNetworkInfo_Android();
    static EnumNetworkType GetDetailNetworkInfo_Android();
    static float GetBatteryLevel_Android();
    static float GetFreeDiskSizeInM_Android();
    static std::string GetMacAddress_Android();
    static std::string GetCarrierName_Android();
    static std::string GetPushToken_Android();
    static std::string GetContentFromClipboard_Android();
    static void SetContentToClipboard_Android(std::string_view content);
    static void BindAccount_Android(std::string_view playerid, bool bUnbind, bool bCover);
    static std::string GetObbFilePath_Android();
    static std::string GetBundleVersion();
    static std::string GetPackageName();
    static std::string RealStreamingAssetsPath();
};

} // namespace Quill::Device
