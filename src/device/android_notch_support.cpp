#include "device/android_notch_support.h"

#include "base/text.h"
#include "engine/platform.h"
#include "engine/screen.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Quill::Device {
namespace {

using Plinth::Screen;

constexpr float NOTCH_INSET = 180;

bool ModelIsAmong(const std::vector<std::string>& entries) {
    const std::string model = ToLower(Plinth::Platform::DeviceModel());
    return std::ranges::any_of(entries, [&](const std::string& entry) { return Contains(model, entry); });
}

} // namespace

Plinth::Rect AndroidNotchSupport::SafeArea() {
    HOTFIX_STATIC(AndroidNotchSupport, SafeArea);
    if (!m_bInit) {
        Patch();
        m_bInit = true;
        const bool tall = Screen::height > 2.0 * Screen::width;
        m_bNotchSupport = tall ? !ModelIsAmong(NormalDeviecs) : ModelIsAmong(NotchDeviecs);
    }
    Plinth::Rect area{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    if (m_bNotchSupport)
        (Screen::orientation == Plinth::ScreenOrientation::Landscape ? area.width : area.height) -= NOTCH_INSET;
    return area;
}

void AndroidNotchSupport::Patch() {
    HOTFIX_STATIC(AndroidNotchSupport, Patch);
}

} // namespace Quill::Device
