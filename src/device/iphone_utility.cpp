/*
 * Answers device questions with constants and takes requests without acting on them. Each body
 * begins with its `HOTFIX_STATIC` line, which names the method and its parameters in order and
 * stands ahead of the fixed answer. Nothing is remembered between calls, so a setter never changes
 * what a getter returns.
 */
#include "device/iphone_utility.h"

#include "script/hotfix.h"

namespace Quill::Device {

EnumNetworkType IphoneUtility::GetNetworkInfo_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetNetworkInfo_IOS);
    return EnumNetworkType::None;
}

EnumNetworkType IphoneUtility::GetDetailNetworkInfo_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetDetailNetworkInfo_IOS);
    return EnumNetworkType::None;
}

float IphoneUtility::GetBatteryLevel_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetBatteryLevel_IOS);
    // `NativeUtility` keeps -1 for a device without a battery; the answer here is 0, the lower end
    // of its range.
    return 0;
}

float IphoneUtility::GetFreeDiskSizeInM_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetFreeDiskSizeInM_IOS);
    // A negative size cannot be confused with a full disk, which would be 0.
    return -1;
}

std::string IphoneUtility::GetMacAddress_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetMacAddress_IOS);
    return {};
}

std::string IphoneUtility::GetCarrierName_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetCarrierName_IOS);
    return {};
}

std::string IphoneUtility::GetPushToken_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetPushToken_IOS);
    return {};
}

std::string IphoneUtility::GetContentFromClipboard_iOS() {
    HOTFIX_STATIC(IphoneUtility, GetContentFromClipboard_iOS);
    return {};
}

void IphoneUtility::SetContentFromClipboard_iOS(std::string_view content) {
    // The text is not kept: `GetContentFromClipboard_iOS` gives the empty text afterwards too.
    HOTFIX_STATIC(IphoneUtility, SetContentFromClipboard_iOS, content);
}

void IphoneUtility::LightSwitchTo_IOS(bool on) {
    // No state is stored, so `IsLightOn_IOS` stays false after a call with true.
    HOTFIX_STATIC(IphoneUtility, LightSwitchTo_IOS, on);
}

bool IphoneUtility::IsLightOn_IOS() {
    HOTFIX_STATIC(IphoneUtility, IsLightOn_IOS);
    return false;
}

bool IphoneUtility::IsWXAppInstalled_IOS() {
    HOTFIX_STATIC(IphoneUtility, IsWXAppInstalled_IOS);
    return false;
}

void IphoneUtility::OpenWeixin_IOS() {
    HOTFIX_STATIC(IphoneUtility, OpenWeixin_IOS);
}

void IphoneUtility::SaveImage_IOS(std::string_view filePath, bool isPhoto) {
    HOTFIX_STATIC(IphoneUtility, SaveImage_IOS, filePath, isPhoto);
}

void IphoneUtility::SaveImage_IOS(ByteView imageData, int length) {
    HOTFIX_STATIC(IphoneUtility, SaveImage_IOS, imageData, length);
}

std::string IphoneUtility::ConvertIPAddress_IOS(std::string_view ipv4, std::string_view port) {
    HOTFIX_STATIC(IphoneUtility, ConvertIPAddress_IOS, ipv4, port);
    return std::string(ipv4);
}

int IphoneUtility::GetLaunchReason_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetLaunchReason_IOS);
    return 0;
}

std::string IphoneUtility::GetLaunchSrcApp_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetLaunchSrcApp_IOS);
    return {};
}

std::string IphoneUtility::GetAppleId_IOS() {
    HOTFIX_STATIC(IphoneUtility, GetAppleId_IOS);
    return {};
}

} // namespace Quill::Device
