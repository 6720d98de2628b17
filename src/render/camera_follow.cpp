/*
 * Places a camera rig around a followed node and eases it between zoom levels. Pinches, resets and
 * `SetMaximumPinchIn` change `m_T`, and `SetCurrentRZY` turns that into `targetRZY` and into
 * showing or hiding windows. `OnLateUpdate` then moves `RZY` towards `targetRZY` frame by frame
 * and positions the rig from it. Code that changes `m_T` must call `SetCurrentRZY` afterwards, or
 * neither the target nor the windows follow.
 */
#include "render/camera_follow.h"

#include "core/app_client.h"
#include "core/event_manager.h"
#include "core/setting.h"
#include "engine/clock.h"
#include "render/gesture_recognizer.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"

#include <algorithm>

namespace Quill::Render {
namespace {

using Plinth::Vector3;

// The followed node's point that the rig keeps its placement from.
constexpr float FOLLOW_HEIGHT = 0.9F;
// World units a second at which the placement eases to its target.
constexpr float EASE_SPEED = 100;

Vector3 Up(float height) {
    return {0, height, 0};
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float most) {
    const Vector3 way = to - from;
    const float length = way.Length();
    // Landing exactly on `to` within the last step prevents overshooting. With a length of 10 and
    // a step of 1.6, the result lies 1.6 along the way. The zero test keeps the division valid
    // even for a negative step.
    return length <= most || length == 0 ? to : from + way * (most / length);
}

bool InLoginLevel() {
    const NullableText& level = Core::CAppClient::CurrentLevelName();
    // With no level name at all, this counts as not being in the login level.
    return level && *level == Core::Setting::sDengLu_Level;
}

} // namespace

void CameraFollow::OnCreate() {
    s_Inst = this;
    mTransform = &Owner();
    // The target set before creation becomes the default that zoom 0 returns to, so it must be
    // taken before any zoom overwrites `targetRZY`.
    mDefaultRZY = targetRZY;
}

void CameraFollow::OnStart() {
    GestureRecognizer::AddGestureListener(GestureType::OnPinchIn, {this, &CameraFollow::OnPinchIn});
    GestureRecognizer::AddGestureListener(GestureType::OnPinchOut, {this, &CameraFollow::OnPinchOut});
    m_Removers.push_back(
        Core::EventManager::AddListener<>(Core::EnumEventType::RenderSceneInit, {this, &CameraFollow::ResetToDefault}));
}

void CameraFollow::RemoveListeners() {
    GestureRecognizer::RemoveGestureListener(GestureType::OnPinchIn, {this, &CameraFollow::OnPinchIn});
    GestureRecognizer::RemoveGestureListener(GestureType::OnPinchOut, {this, &CameraFollow::OnPinchOut});
    // The list is emptied as it is taken, so when both `Destroy` and `OnDestroy` run, each remover
    // is called once.
    for (const Action& remove : std::exchange(m_Removers, {}))
        remove();
}

void CameraFollow::Destroy() {
    HOTFIX(CameraFollow, Destroy);
    RemoveListeners();
}

// A rig that goes without being told lets go of what it listened to too.
void CameraFollow::OnDestroy() {
    RemoveListeners();
}

void CameraFollow::SetFollowObj(Plinth::SceneObject* obj, float deltaHeight) {
    HOTFIX(CameraFollow, SetFollowObj, obj, deltaHeight);
    // Null keeps the node already followed, so a caller can place and aim the rig again without
    // naming it.
    if (obj)
        FollowObj = obj;
    Plinth::SceneObject* followed = FollowObj.Get();
    if (!followed)
        return;
    Owner().SetActive(true);
    const Vector3 at = followed->Position();
    if (Plinth::SceneObject* rig = mTransform.Get())
        rig->SetPosition(GetCameraTargetPos(at + Up(FOLLOW_HEIGHT)));
    if (Plinth::SceneObject* turned = rotateObj.Get())
        turned->LookAt(at + Up(deltaHeight + FOLLOW_HEIGHT));
}

void CameraFollow::StopFollow() {
    HOTFIX(CameraFollow, StopFollow);
    FollowObj = nullptr;
}

Vector3 CameraFollow::GetCameraTargetPos(Vector3 followTarget) const {
    HOTFIX(CameraFollow, GetCameraTargetPos, followTarget);
    // The placement's y and z swap here: z is the height and goes up, y is the ground distance and
    // goes along the turned forward axis. With yaw 0, distance 10 and height 5, a target at (0,
    // 0.9, 0) puts the rig at (0, 5.9, 10).
    return followTarget + Plinth::Quaternion::AngleAxis(RZY.x, {0, 1, 0}) * Vector3{0, RZY.z, RZY.y};
}

void CameraFollow::OnPinchIn(GenericGesture* gesture) {
    HOTFIX(CameraFollow, OnPinchIn, gesture);
    if (!gesture || !IsAllowZoom())
        return;
    // A pinch delta of 100 moves the zoom by 0.25, and the clamp keeps the blend weights in
    // `SetCurrentRZY` between 0 and 1.
    m_T = std::clamp(m_T + gesture->deltaPinch / 400, -1.0F, 1.0F);
    SetCurrentRZY();
}

void CameraFollow::OnPinchOut(GenericGesture* gesture) {
    HOTFIX(CameraFollow, OnPinchOut, gesture);
    if (!gesture || !IsAllowZoom())
        return;
    m_T = std::clamp(m_T - gesture->deltaPinch / 400, -1.0F, 1.0F);
    SetCurrentRZY();
}

bool CameraFollow::IsAllowZoom() const {
    HOTFIX(CameraFollow, IsAllowZoom);
    return !Vellum::ToolkitCamera::onlyGuideTag;
}

void CameraFollow::ResetToDefault() {
    HOTFIX(CameraFollow, ResetToDefault);
    m_T = 0;
    mShowWnd = true;
    mAffectUI = true;
    SetCurrentRZY();
}

void CameraFollow::SetMaximumPinchIn(bool showWnd, bool affectUI) {
    HOTFIX(CameraFollow, SetMaximumPinchIn, showWnd, affectUI);
    // Both flags are set before `SetCurrentRZY`, which reads `mAffectUI` to decide whether to
    // touch the windows.
    mShowWnd = showWnd;
    mAffectUI = affectUI;
    m_T = 1;
    SetCurrentRZY();
}

float CameraFollow::GetFogFactor() const {
    HOTFIX(CameraFollow, GetFogFactor);
    // Blends from 1 at the default zoom to the far or near factor at the ends. With a far factor
    // of 3, zoom 0.5 gives 0.5 + 1.5 = 2; with a near factor of 0.6, zoom -0.5 gives 0.5 + 0.3 =
    // 0.8.
    return m_T > 0 ? (1 - m_T) + m_T * m_FarFogFactor : (1 + m_T) - m_T * m_NearFogFactor;
}

float CameraFollow::GetFontFactor() const {
    HOTFIX(CameraFollow, GetFontFactor);
    return m_T > 0 ? (1 - m_T) + m_T * m_FarFontFactor : (1 + m_T) - m_T * m_NearFontFactor;
}

void CameraFollow::SetCurrentRZY() {
    HOTFIX(CameraFollow, SetCurrentRZY);
    const float t = m_T;
    const bool inLogin = InLoginLevel();
    if (t > 0 || t < s_HideUINearBar) {
        // With a ground distance of 10 by default and 20 at the farthest, zoom 0.25 gives 5 + 7.5
        // = 12.5.
        targetRZY = t > 0 ? m_Farthest * t + mDefaultRZY * (1 - t) : m_Nearest * -t + mDefaultRZY * (1 + t);
        // `isShowUI` makes this act on the change alone, not on each pinch step. It flips and the
        // event goes out even when `mAffectUI` keeps the windows as they are.
        if (!inLogin && isShowUI) {
            if (mAffectUI && s_ShowGameWindows)
                s_ShowGameWindows(false, m_HideExcept);
            isShowUI = false;
            Core::EventManager::Broadcast(Core::EnumEventType::PinchHideUI);
        }
    } else {
        targetRZY = m_Nearest * -t + mDefaultRZY * (1 + t);
        if (!inLogin && !isShowUI) {
            if (mAffectUI && s_ShowGameWindows)
                s_ShowGameWindows(true, m_HideExcept);
            isShowUI = true;
        }
    }
    Core::EventManager::Broadcast(Core::EnumEventType::MainCameraAngleChanged);
}

void CameraFollow::Place(Vector3 followed) {
    if (Plinth::SceneObject* rig = mTransform.Get())
        rig->SetPosition(GetCameraTargetPos(followed + Up(FOLLOW_HEIGHT)));
}

// After the updates, so that the rig stands where the followed node has gone in this frame.
void CameraFollow::OnLateUpdate() {
    Plinth::SceneObject* followed = FollowObj.Get();
    if (followed)
        Place(followed->Position());
    // Once the placement has settled, the rig still moves with the node, but the aim is no longer
    // renewed here.
    if ((RZY - targetRZY).Length() <= 0.01F)
        return;
    // The step is measured over yaw, distance and height together, so all three arrive at once. A
    // frame of 0.016 s allows 1.6 units. This runs without a followed node too, so the zoom is up
    // to date when one is set.
    RZY = MoveTowards(RZY, targetRZY, EASE_SPEED * Plinth::Clock::DeltaTime());
    if (!followed)
        return;
    Place(followed->Position());
    if (Plinth::SceneObject* turned = rotateObj.Get())
        turned->LookAt(followed->Position() + Up(FOLLOW_HEIGHT));
}

} // namespace Quill::Render
