#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <span>
#include <string>
#include <vector>

namespace Quill::Render {

class GenericGesture;

// Keeps a camera rig at a placement (x: yaw in degrees about the vertical, y: distance along the ground, z: height)
// from a followed node, easing towards the placement that the zoom picks between the nearest (-1), the default (0)
// and the farthest (+1). Pinching the fingers together zooms out. Out of the band from -0.5 to 0 the game's windows
// are hidden, but for a few, and they come back inside it; the login level's windows are never touched. Every
// listener it adds goes with it.
class CameraFollow final : public Plinth::Behaviour {
public:
    // Below this zoom the windows are hidden too.
    static inline float s_HideUINearBar = -0.5F;
    // Shows (true) or hides the game's windows but for the names given, then the windows behind the game's.
    static inline Callback<void(bool, std::span<const std::string>)> s_ShowGameWindows;

    static CameraFollow* Inst() { return s_Inst.Get(); }

    void Destroy();
    void SetFollowObj(Plinth::SceneObject* obj, float deltaHeight);
    void StopFollow();
    Plinth::Vector3 GetCameraTargetPos(Plinth::Vector3 followTarget) const;
    void OnPinchIn(GenericGesture* gesture);
    void OnPinchOut(GenericGesture* gesture);
    bool IsAllowZoom() const;
    void ResetToDefault();
    void SetMaximumPinchIn(bool showWnd, bool affectUI);
    float GetFogFactor() const;
    float GetFontFactor() const;
    void SetCurrentRZY();

    Handle<Plinth::SceneObject> mTransform;
    Handle<Plinth::SceneObject> FollowObj;
    Handle<Plinth::SceneObject> rotateObj;
    Plinth::Vector3 targetRZY;
    Plinth::Vector3 RZY;
    float m_T = 0;
    Plinth::Vector3 m_Nearest;
    Plinth::Vector3 m_Farthest;
    float m_NearFogFactor = 1;
    float m_FarFogFactor = 1;
    float m_NearFontFactor = 1;
    float m_FarFontFactor = 1;
    Plinth::Vector3 mDefaultRZY;
    bool mShowWnd = true;
    bool mAffectUI = true;
    std::vector<std::string> m_HideExcept{"Joystick", "HeadInfoWnd", "MiddleNoticeCenter", "PopupNoticeWnd"};
    bool isShowUI = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Place(Plinth::Vector3 followed);
    void RemoveListeners();

    static inline Handle<CameraFollow> s_Inst;
    std::vector<Action> m_Removers;
};

} // namespace Quill::Render
