#include "device/android_brightness.h"

#include "device/app_side.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Quill::Device {
namespace {

using JavaRef = Ref<Plinth::JavaObject>;

constexpr float DIMMEST = 0.01f;
constexpr float FOLLOW_SYSTEM = -1;

void PostBrightness(float brightness) try {
    const JavaRef activity = Device::AppSide::Activity();
    activity->Call("runOnUiThread", Action([activity, brightness] {
                       const auto window = activity->Call<JavaRef>("getWindow");
                       const auto attributes = window->Call<JavaRef>("getAttributes");
                       attributes->Set("screenBrightness", brightness);
                       window->Call("setAttributes", attributes);
                   }));
} catch (const std::exception&) {
    // Brightness is a comfort, and no reason to fail the caller.
}

} // namespace

float AndroidBrightness::GetScreenBrightness() {
    HOTFIX_STATIC(AndroidBrightness, GetScreenBrightness);
    try {
        const auto window = Device::AppSide::Activity()->Call<JavaRef>("getWindow");
        return window->Call<JavaRef>("getAttributes")->Get<float>("screenBrightness");
    } catch (const std::exception&) {
        return FOLLOW_SYSTEM;
    }
}

void AndroidBrightness::SetScreenBrightness(float val) {
    HOTFIX_STATIC(AndroidBrightness, SetScreenBrightness, val);
    PostBrightness(std::clamp(val, DIMMEST, 1.0f));
}

void AndroidBrightness::RestoreScreenBrightness() {
    HOTFIX_STATIC(AndroidBrightness, RestoreScreenBrightness);
    PostBrightness(FOLLOW_SYSTEM);
}

} // namespace Quill::Device
