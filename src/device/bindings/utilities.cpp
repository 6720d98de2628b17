#include "device/android_brightness.h"
#include "device/android_notch_support.h"
#include "device/android_utility.h"
#include "device/bindings/bindings.h"
#include "device/clipboard_utility.h"
#include "device/iphone_utility.h"
#include "device/native_utility.h"
#include "script/bind.h"

namespace Quill::Device {
namespace {

using namespace Script;

void BindNativeUtility() {
    Class<NativeUtility>("NativeUtility")
        .Static("GetNetworkInfo", &NativeUtility::GetNetworkInfo)
        .Static("GetDetailNetworkInfo", &NativeUtility::GetDetailNetworkInfo)
        .Static("GetBatteryLevel", &NativeUtility::GetBatteryLevel)
        .Static("GetFreeDiskSizeInM", &NativeUtility::GetFreeDiskSizeInM)
        .Static("GetMacAddress", &NativeUtility::GetMacAddress)
        .Static("GetCarrierName", &NativeUtility::GetCarrierName)
        .Static("GetPushToken", &NativeUtility::GetPushToken)
        .Static("GetContentFromClipboard", &NativeUtility::GetContentFromClipboard)
        .Static("SetContentToClipboard", &NativeUtility::SetContentToClipboard)
        .Static("BindAccount", &NativeUtility::BindAccount)
        .Static("GetScreenBrightness", &NativeUtility::GetScreenBrightness)
        .Static("SetScreenBrightness", &NativeUtility::SetScreenBrightness)
        .Static("RestoreScreenBrightness", &NativeUtility::RestoreScreenBrightness)
        .Static("LightSwitchTo", &NativeUtility::LightSwitchTo)
        .Static("IsLightOn", &NativeUtility::IsLightOn)
        .Static("IsInstallWeiXin", &NativeUtility::IsInstallWeiXin)
        .Static("OpenWeiXin", &NativeUtility::OpenWeiXin)
        .Static("SaveToGallery", &NativeUtility::SaveToGallery)
        .Static("SaveImage", &NativeUtility::SaveImage)
        .Static("GetSystemTime", &NativeUtility::GetSystemTime)
        .Static("GetKeyboardHeight", &NativeUtility::GetKeyboardHeight)
        .Static("requestPermission", &NativeUtility::requestPermission)
        .Static("hasPermission", &NativeUtility::hasPermission);
}

void BindAndroid() {
    Class<AndroidUtility>("AndroidUtility")
        .Constant("SDK_PACKAGE", AndroidUtility::SDK_PACKAGE)
        .StaticProperty("jc", &AndroidUtility::jc)
        .Static("GetNetworkInfo_Android", &AndroidUtility::GetNetworkInfo_Android)
        .Static("GetDetailNetworkInfo_Android", &AndroidUtility::GetDetailNetworkInfo_Android)
        .Static("GetBatteryLevel_Android", &AndroidUtility::GetBatteryLevel_Android)
        .Static("GetFreeDiskSizeInM_Android", &AndroidUtility::GetFreeDiskSizeInM_Android)
        .Static("GetMacAddress_Android", &AndroidUtility::GetMacAddress_Android)
        .Static("GetCarrierName_Android", &AndroidUtility::GetCarrierName_Android)
        .Static("GetPushToken_Android", &AndroidUtility::GetPushToken_Android)
        .Static("GetContentFromClipboard_Android", &AndroidUtility::GetContentFromClipboard_Android)
        .Static("SetContentToClipboard_Android", &AndroidUtility::SetContentToClipboard_Android)
        .Static("BindAccount_Android", &AndroidUtility::BindAccount_Android)
        .Static("GetObbFilePath_Android", &AndroidUtility::GetObbFilePath_Android)
        .Static("GetBundleVersion", &AndroidUtility::GetBundleVersion)
        .Static("GetPackageName", &AndroidUtility::GetPackageName)
        .Static("RealStreamingAssetsPath", &AndroidUtility::RealStreamingAssetsPath);
    Class<AndroidBrightness>("AndroidBrightness")
        .Static("GetScreenBrightness", &AndroidBrightness::GetScreenBrightness)
        .Static("SetScreenBrightness", &AndroidBrightness::SetScreenBrightness)
        .Static("RestoreScreenBrightness", &AndroidBrightness::RestoreScreenBrightness);
    Class<AndroidNotchSupport>("AndroidNotchSupport")
        .StaticField("NotchDeviecs", &AndroidNotchSupport::NotchDeviecs)
        .StaticField("NormalDeviecs", &AndroidNotchSupport::NormalDeviecs)
        .StaticField("m_bInit", &AndroidNotchSupport::m_bInit)
        .StaticField("m_bNotchSupport", &AndroidNotchSupport::m_bNotchSupport)
        .StaticProperty("SafeArea", &AndroidNotchSupport::SafeArea)
        .Static("Patch", &AndroidNotchSupport::Patch);
}

void BindOtherPlatforms() {
    Class<IphoneUtility>("IphoneUtility")
        .Static("GetNetworkInfo_IOS", &IphoneUtility::GetNetworkInfo_IOS)
        .Static("GetDetailNetworkInfo_IOS", &IphoneUtility::GetDetailNetworkInfo_IOS)
        .Static("GetBatteryLevel_IOS", &IphoneUtility::GetBatteryLevel_IOS)
        .Static("GetFreeDiskSizeInM_IOS", &IphoneUtility::GetFreeDiskSizeInM_IOS)
        .Static("GetMacAddress_IOS", &IphoneUtility::GetMacAddress_IOS)
        .Static("GetCarrierName_IOS", &IphoneUtility::GetCarrierName_IOS)
        .Static("GetPushToken_IOS", &IphoneUtility::GetPushToken_IOS)
        .Static("GetContentFromClipboard_iOS", &IphoneUtility::GetContentFromClipboard_iOS)
        .Static("SetContentFromClipboard_iOS", &IphoneUtility::SetContentFromClipboard_iOS)
        .Static("LightSwitchTo_IOS", &IphoneUtility::LightSwitchTo_IOS)
        .Static("IsLightOn_IOS", &IphoneUtility::IsLightOn_IOS)
        .Static("IsWXAppInstalled_IOS", &IphoneUtility::IsWXAppInstalled_IOS)
        .Static("OpenWeixin_IOS", &IphoneUtility::OpenWeixin_IOS)
        .Static("ConvertIPAddress_IOS", &IphoneUtility::ConvertIPAddress_IOS)
        .Static("GetLaunchReason_IOS", &IphoneUtility::GetLaunchReason_IOS)
        .Static("GetLaunchSrcApp_IOS", &IphoneUtility::GetLaunchSrcApp_IOS)
        .Static("GetAppleId_IOS", &IphoneUtility::GetAppleId_IOS)
        .Static("SaveImage_IOS", Pick<std::string_view, bool>(&IphoneUtility::SaveImage_IOS))
        .Static("SaveImage_IOS", Pick<ByteView, int>(&IphoneUtility::SaveImage_IOS));
    for (const std::string_view memberless : {"IOSBrightness", "IOSProcessInfo", "WindowsAPI"})
        Module{memberless};
}

} // namespace

void BindDeviceUtilities() {
    using enum EnumNetworkType;
    Enum<EnumNetworkType>("EnumNetworkType", {{"None", None},
                                              {"Wifi", Wifi},
                                              {"Mobile", Mobile},
                                              {"MobileEdge", MobileEdge},
                                              {"Mobile3G", Mobile3G},
                                              {"Mobile4G", Mobile4G}});
    BindNativeUtility();
    BindAndroid();
    BindOtherPlatforms();
    Class<ClipboardUtility>("ClipboardUtility")
        .Static("SetClipboard", &ClipboardUtility::SetClipboard)
        .Static("GetClipboard", &ClipboardUtility::GetClipboard);
}

} // namespace Quill::Device
