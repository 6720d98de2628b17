#include "ui/dynamic_wallpaper.h"

#include "core/extensions.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "script/hotfix.h"

#include <cmath>

namespace Quill::UI {
namespace {

// Across the whole screen the mouse tilts by this many degrees on each axis.
constexpr float MOUSE_TILT_DEGREES = 40;

// Reads the mouse as a tilt: the middle of the screen is level, right turns the y angle up and up turns the x angle
// down, so the picture follows the pointer. Off the screen it keeps the last tilt.
class MouseGyroscope final : public Gyroscope {
public:
    void SetEnabled(bool /*enabled*/) override {}
    Plinth::Vector3 AttitudeAngles() override {
        if (const std::optional<Plinth::Vector2> mouse = Plinth::Input::MousePosition()) {
            const float across = mouse->x / static_cast<float>(std::max(Plinth::Screen::width, 1)) - 0.5F;
            const float up = mouse->y / static_cast<float>(std::max(Plinth::Screen::height, 1)) - 0.5F;
            m_Last = {-up * MOUSE_TILT_DEGREES, across * MOUSE_TILT_DEGREES, 0};
        }
        return m_Last;
    }

private:
    Plinth::Vector3 m_Last;
};

Ref<Gyroscope>& Installed() {
    static auto* installed = new Ref<Gyroscope>();
    return *installed;
}

} // namespace

Gyroscope& Gyroscope::Current() {
    Ref<Gyroscope>& installed = Installed();
    if (!installed)
        installed = New<MouseGyroscope>();
    return *installed;
}

void Gyroscope::Install(Ref<Gyroscope> gyroscope) {
    Installed() = std::move(gyroscope);
}

void DynamicWallpaper::OnStart() {
    HOTFIX(DynamicWallpaper, OnStart);
    const Plinth::Vector3 position = Owner().LocalPosition();
    ori_x = position.x;
    ori_y = position.y;
    Gyroscope& gyroscope = Gyroscope::Current();
    gyroscope.SetEnabled(true);
    last_rot = gyroscope.AttitudeAngles();
}

void DynamicWallpaper::OnUpdate() {
    HOTFIX(DynamicWallpaper, OnUpdate);
    const Plinth::Vector3 angles = Gyroscope::Current().AttitudeAngles();
    const Plinth::Vector3 position = Owner().LocalPosition();
    if (const float x = position.x + (angles.y - last_rot.y); std::abs(ori_x - x) <= max_x)
        Core::Extensions::SetLocalPositionX(Owner(), x);
    if (const float y = position.y + (last_rot.x - angles.x); std::abs(ori_y - y) <= max_y)
        Core::Extensions::SetLocalPositionY(Owner(), y);
    last_rot = angles;
}

} // namespace Quill::UI
