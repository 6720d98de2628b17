#include "device/android_utility.h"

#include "device/app_side.h"
#include "engine/paths.h"
#include "script/hotfix.h"

namespace Quill::Device {

Plinth::JavaClass& AndroidUtility::jc() {
    static Plinth::JavaClass& tools = Device::AppSide::Class(SDK_PACKAGE);
    return tools;
}

EnumNetworkType AndroidUtility::GetNetworkInfo_Android() {
    HOTFIX_STATIC(AndroidUtility, GetNetworkInfo_Android);
    return EnumNetworkType{jc().Call<int>("GetNetworkInfo")};
}

EnumNetworkType AndroidUtility::GetDetailNetworkInfo_Android() {
    HOTFIX_STATIC(AndroidUtility, GetDetailNetworkInfo_Android);
    return EnumNetworkType{jc().Call<int>("GetDetailNetworkInfo")};
}

float AndroidUtility::GetBatteryLevel_Android() {
    HOTFIX_STATIC(AndroidUtility, GetBatteryLevel_Android);
    return jc().Call<float>("GetBatteryLevel");
}

float AndroidUtility::GetFreeDiskSizeInM_Android() {
    HOTFIX_STATIC(AndroidUtility, GetFreeDiskSizeInM_Android);
    return jc().Call<float>("freeDiskSizeInM");
}

std::string AndroidUtility::GetMacAddress_Android() {
    HOTFIX_STATIC(AndroidUtility, GetMacAddress_Android);
    return jc().Call<std::string>("GetMacAddress");
}

std::string AndroidUtility::GetCarrierName_Android() {
    HOTFIX_STATIC(AndroidUtility, GetCarrierName_Android);
    return jc().Call<std::string>("GetCarrierName");
}

std::string AndroidUtility::GetPushToken_Android() {
    HOTFIX_STATIC(AndroidUtility, GetPushToken_Android);
    return jc().Call<std::string>("GetPushToken");
}

std::string AndroidUtility::GetContentFromClipboard_Android() {
    HOTFIX_STATIC(AndroidUtility, GetContentFromClipboard_Android);
    return jc().Call<std::string>("GetStringFromClipboard");
}

void AndroidUtility::SetContentToClipboard_Android(std::string_view content) {
    HOTFIX_STATIC(AndroidUtility, SetContentToClipboard_Android, content);
    jc().Call("SetStringToClipboard", content);
}

void AndroidUtility::BindAccount_Android(std::string_view playerid, bool bUnbind, bool bCover) {
    HOTFIX_STATIC(AndroidUtility, BindAccount_Android, playerid, bUnbind, bCover);
    jc().Call("BindAccount", playerid, bUnbind, bCover);
}

std::string AndroidUtility::GetObbFilePath_Android() {
    HOTFIX_STATIC(AndroidUtility, GetObbFilePath_Android);
    return jc().Call<std::string>("GetObbFilePath");
}

std::string AndroidUtility::GetBundleVersion() {
    HOTFIX_STATIC(AndroidUtility, GetBundleVersion);
    return jc().Call<std::string>("GetBundleVersion");
}

std::string AndroidUtility::GetPackageName() {
    HOTFIX_STATIC(AndroidUtility, GetPackageName);
    return jc().Call<std::string>("GetPackageName");
}

std::string AndroidUtility::RealStreamingAssetsPath() {
    HOTFIX_STATIC(AndroidUtility, RealStreamingAssetsPath);
    return Plinth::Paths::StreamingAssets();
}

} // namespace Quill::Device
