#include "render/camera_rotate.h"

#include "engine/clock.h"
#include "script/hotfix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quill::Render {
namespace {

using Plinth::Vector3;

constexpr float ORBIT_SECONDS = 1.5F;
constexpr float DEGREES_PER_SECOND = 30;
constexpr float DISTANCE = 30;
constexpr Vector3 UP{0, 1, 0};

} // namespace

void CameraRotate::BeginRotate(Plinth::SceneObject* target) {
    HOTFIX(CameraRotate, BeginRotate, target);
    if (!enableRotate || !target || isRotate)
        return;
    StartRoutine(Orbit(target->Position(), target->Forward()));
}

float CameraRotate::Angle360Y(Vector3 a, Vector3 b) {
    HOTFIX_STATIC(CameraRotate, Angle360Y, a, b);
    const float lengths = a.Length() * b.Length();
    if (lengths == 0)
        return 0;
    const float cosine = std::clamp(Vector3::Dot(a, b) / lengths, -1.0F, 1.0F);
    const float angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    return Vector3::Cross(a, b).y > 0 ? 360 - angle : angle;
}

Routine CameraRotate::Orbit(Vector3 target, Vector3 forward) {
    isRotate = true;
    Plinth::SceneObject& camera = Owner();
    m_Position = camera.LocalPosition();
    m_Angles = camera.EulerAngles();
    camera.SetPosition(target - camera.Forward() * DISTANCE);
    camera.RotateAround(target, UP, -Angle360Y(camera.Forward(), forward));
    float elapsed = 0;
    while (elapsed < ORBIT_SECONDS) {
        camera.RotateAround(target, UP, DEGREES_PER_SECOND * Plinth::Clock::DeltaTime());
        camera.LookAt(target + UP * 5);
        elapsed += Plinth::Clock::DeltaTime();
        co_yield nullptr;
    }
    PutBack();
}

void CameraRotate::PutBack() {
    Owner().SetLocalPosition(m_Position);
    Owner().SetEulerAngles(m_Angles);
    isRotate = false;
}

// The orbit stops with the behaviour, and would leave the camera out on its way. A routine outlives a disable, so
// it is stopped here: left running, it would move the camera while disabled and, with an orbit begun after a
// re-enable, have the camera put back to where the first orbit had taken it.
void CameraRotate::OnDisable() {
    StopAllRoutines();
    if (isRotate)
        PutBack();
}

} // namespace Quill::Render
