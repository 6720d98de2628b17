#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace Quill::UI {

// The device's orientation sensor as the UI reads it. A device build installs its own; where none is installed the
// mouse stands in, tilting by its place on the screen.
class Gyroscope : public Object {
public:
    // The one in use: the installed one, or the mouse.
    static Gyroscope& Current();
    // Null goes back to the mouse.
    static void Install(Ref<Gyroscope> gyroscope);

    virtual void SetEnabled(bool enabled) = 0;
    // The attitude as Euler angles in degrees.
    virtual Plinth::Vector3 AttitudeAngles() = 0;
};

// Lets a background picture drift with the device's tilt: each frame it moves by the change of the attitude's angles,
// one local unit per degree (y from the y angle; y against the x angle), and a step that would take it further than
// `max_x` or `max_y` from where it started is dropped for that axis.
class DynamicWallpaper final : public Plinth::Behaviour {
public:
    float max_x = 20;
    float max_y = 20;
    float ori_x = 0;
    float ori_y = 0;
    Plinth::Vector3 last_rot;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Quill::UI
