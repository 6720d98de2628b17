/*
 * Passes the game's requests on to the Java side and to the neighbouring device helpers, and
 * returns their answers. Many methods are a single forwarded call; those for the chat app,
 * permissions and the keyboard talk to the activity or its player directly. The class keeps no
 * state of its own, and each public method starts with its `HOTFIX_STATIC` line, ahead of any
 * other work.
 */
#include "device/native_utility.h"

#include "device/android_brightness.h"
#include "device/android_utility.h"
#include "device/app_side.h"
#include "device/gallery.h"
#include "device/time_of_day.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "script/hotfix.h"

namespace Quill::Device {
namespace {

using Plinth::JavaObject;

// `com.tencent.mm` is the Android package name of WeChat. The Java method is called by its name as
// text, so the spelling `isAppAvilible` has to match the activity's letter for letter.
bool HasWeiXin() {
    return Device::AppSide::Activity()->Call<bool>("isAppAvilible", "com.tencent.mm");
}

Ref<JavaObject> Player() {
    return Device::AppSide::Activity()->Get<Ref<JavaObject>>(Device::AppSide::PLAYER_FIELD);
}

// The handler covers the whole body, so a failure at any step, from the player to the view's
// height, is logged and counts as 0. `GetKeyboardHeight` can then still finish its sum.
int InputBoxHeight() try {
    const auto dialog = Player()->Get<Ref<JavaObject>>("b");
    // A missing dialog is an ordinary case: it gives 0 without an error in the log, unlike the
    // failures caught below.
    if (!dialog)
        return 0;
    // The decor view is the outermost view of the dialog's window, so the height takes in the
    // whole box and not just the text field.
    return dialog->Call<Ref<JavaObject>>("getWindow")->Call<Ref<JavaObject>>("getDecorView")->Call<int>("getHeight");
} catch (const std::exception&) {
    Plinth::Log::Error("Android EditText Get Height Error!");
    return 0;
}

} // namespace

EnumNetworkType NativeUtility::GetNetworkInfo() {
    HOTFIX_STATIC(NativeUtility, GetNetworkInfo);
    return AndroidUtility::GetNetworkInfo_Android();
}

EnumNetworkType NativeUtility::GetDetailNetworkInfo() {
    HOTFIX_STATIC(NativeUtility, GetDetailNetworkInfo);
    return AndroidUtility::GetDetailNetworkInfo_Android();
}

float NativeUtility::GetBatteryLevel() {
    HOTFIX_STATIC(NativeUtility, GetBatteryLevel);
    return AndroidUtility::GetBatteryLevel_Android();
}

float NativeUtility::GetFreeDiskSizeInM() {
    HOTFIX_STATIC(NativeUtility, GetFreeDiskSizeInM);
    return AndroidUtility::GetFreeDiskSizeInM_Android();
}

std::string NativeUtility::GetMacAddress() {
    HOTFIX_STATIC(NativeUtility, GetMacAddress);
    return AndroidUtility::GetMacAddress_Android();
}

std::string NativeUtility::GetCarrierName() {
    HOTFIX_STATIC(NativeUtility, GetCarrierName);
    return AndroidUtility::GetCarrierName_Android();
}

std::string NativeUtility::GetPushToken() {
    HOTFIX_STATIC(NativeUtility, GetPushToken);
    return AndroidUtility::GetPushToken_Android();
}

std::string NativeUtility::GetContentFromClipboard() {
    HOTFIX_STATIC(NativeUtility, GetContentFromClipboard);
    return AndroidUtility::GetContentFromClipboard_Android();
}

void NativeUtility::SetContentToClipboard(std::string_view content) {
    HOTFIX_STATIC(NativeUtility, SetContentToClipboard, content);
    AndroidUtility::SetContentToClipboard_Android(content);
}

void NativeUtility::BindAccount(std::string_view playerid, bool bUnbind, bool bCover) {
    HOTFIX_STATIC(NativeUtility, BindAccount, playerid, bUnbind, bCover);
    AndroidUtility::BindAccount_Android(playerid, bUnbind, bCover);
}

float NativeUtility::GetScreenBrightness() {
    HOTFIX_STATIC(NativeUtility, GetScreenBrightness);
    return AndroidBrightness::GetScreenBrightness();
}

void NativeUtility::SetScreenBrightness(float val) {
    HOTFIX_STATIC(NativeUtility, SetScreenBrightness, val);
    AndroidBrightness::SetScreenBrightness(val);
}

void NativeUtility::RestoreScreenBrightness() {
    HOTFIX_STATIC(NativeUtility, RestoreScreenBrightness);
    AndroidBrightness::RestoreScreenBrightness();
}

void NativeUtility::LightSwitchTo(bool on) {
    HOTFIX_STATIC(NativeUtility, LightSwitchTo, on);
}

bool NativeUtility::IsLightOn() {
    HOTFIX_STATIC(NativeUtility, IsLightOn);
    return false;
}

bool NativeUtility::IsInstallWeiXin() {
    HOTFIX_STATIC(NativeUtility, IsInstallWeiXin);
    return HasWeiXin();
}

bool NativeUtility::OpenWeiXin() {
    HOTFIX_STATIC(NativeUtility, OpenWeiXin);
    // Checked first, so that the activity is never asked to open an app it reports as absent. True
    // means that the request was made, not that the app has come to the front.
    if (!HasWeiXin())
        return false;
    Device::AppSide::Activity()->Call("OpenWeiXin");
    return true;
}

void NativeUtility::SaveToGallery(const std::filesystem::path& srcPath, bool isPhoto) {
    HOTFIX_STATIC(NativeUtility, SaveToGallery, srcPath, isPhoto);
    // `isPhoto` reaches only the hotfix line; the copy goes to the same album either way.
    Device::Gallery::AddCopyOf(srcPath);
}

void NativeUtility::SaveImage(ByteView data) {
    HOTFIX_STATIC(NativeUtility, SaveImage, data);
    // The time of the call, not one stored in the image, gives the picture its file name.
    Device::Gallery::AddPicture(data, std::time(nullptr));
}

std::string NativeUtility::GetSystemTime() {
    HOTFIX_STATIC(NativeUtility, GetSystemTime);
    return ShortTimeOfDay(std::time(nullptr));
}

int NativeUtility::GetKeyboardHeight(bool includeInputHeight) {
    HOTFIX_STATIC(NativeUtility, GetKeyboardHeight, includeInputHeight);
    const Ref<JavaObject> view = Player()->Call<Ref<JavaObject>>("getView");
    // The box is measured only when the caller wants it and the keyboard does not hide it;
    // otherwise the Java side is not asked for it at all.
    const int inputHeight = includeInputHeight && !Plinth::Screen::keyboardHidesInput ? InputBoxHeight() : 0;
    // Android writes its answer into the rectangle it is handed, so the object is made before the
    // call and read after it.
    const Ref<JavaObject> visible = Device::AppSide::Class("android.graphics.Rect").New();
    view->Call("getWindowVisibleDisplayFrame", visible);
    // With a screen of 2400 pixels, a visible frame of 1500 and an input box of 120, the result is
    // 120 + 2400 - 1500 = 1020.
    return inputHeight + Plinth::Screen::height - visible->Call<int>("height");
}

void NativeUtility::requestPermission(std::string_view permissionStrList, int requestCode) {
    HOTFIX_STATIC(NativeUtility, requestPermission, permissionStrList, requestCode);
    // Both arguments go to the activity unchanged.
    Device::AppSide::Activity()->Call("requestPermission", permissionStrList, requestCode);
}

bool NativeUtility::hasPermission(std::string_view permission) {
    HOTFIX_STATIC(NativeUtility, hasPermission, permission);
    return Device::AppSide::Activity()->Call<bool>("hasPermission", permission);
}

} // namespace Quill::Device
