#pragma once

#include "base/routine.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace Quill::Render {

// Plays one orbit of its camera around a target, 1.5 seconds at 30 degrees a second, and then puts the camera back
// where it was. A second orbit asked for during one is ignored. The orbit ends when the behaviour is
// disabled, with the camera put back.
class CameraRotate final : public Plinth::Behaviour {
public:
    void BeginRotate(Plinth::SceneObject* target);
    // The angle from `a` to `b` about the vertical, 0 to 360: past 180 when `a` × `b` points up.
    static float Angle360Y(Plinth::Vector3 a, Plinth::Vector3 b);

    bool enableRotate = true;
    bool isRotate = false;

private:
    void OnDisable() override;
    Routine Orbit(Plinth::Vector3 target, Plinth::Vector3 forward);
    void PutBack();

    Plinth::Vector3 m_Position;
    Plinth::Vector3 m_Angles;
};

} // namespace Quill::Render
