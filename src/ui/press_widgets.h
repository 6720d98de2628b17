#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/box_collider.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "toolkit/touch_handler.h"
#include "ui/base_widget.h"

#include <string>

namespace Vellum {
class ToolkitSprite;
} // namespace Vellum

namespace Plinth {
class Camera;
class SoundInstance;
} // namespace Plinth

namespace Quill::UI {

using Plinth::Vector2;
using Plinth::Vector3;

// Hold to confirm: while held its press sound plays and a bar fills over `PressedFinishTime` seconds; let go early,
// the bar drains again. Once full it shows its finish picture and takes no more presses.
class PressedBtn final : public Plinth::Behaviour {
public:
    static constexpr float PressedFinishTime = 2;

    Handle<Vellum::ToolkitSprite> _pressedBg;
    Handle<Vellum::ToolkitSprite> _progressBarBg;
    Handle<Vellum::ToolkitSprite> _progressBar;
    Handle<Vellum::ToolkitSprite> _finishImage;
    std::string PressedSound;
    Handle<Plinth::SoundInstance> soundEventInstance;
    float _pressedTime = 0;
    bool _hasPressed = false;
    bool _hasFinished = false;

    bool HasFinished() const { return _hasFinished; }
    bool HasPressed() const { return _hasPressed; }
    // How full the bar is.
    float Pressed() const { return _pressedTime / PressedFinishTime; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPress(Plinth::SceneObject* go, bool pressed);
    void ShowProgress(bool shown);
};

// A button the player can drag anywhere; let go, it slides to the nearer side of the screen within its height.
class FloatButton final : public Plinth::Behaviour {
public:
    static constexpr float SLIDE_SECONDS = 0.2F;

    Handle<Plinth::Camera> guiCamera;
    bool hasDraged = false;
    float localContentHalfWidth = 540;
    float localContentHalfHeight = 960;
    float localHalfWidth = 0;
    float localHalfHeight = 0;

    // Where a button let go at `local` comes to rest.
    Vector3 FinalPosition(Vector3 local) const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPress(Plinth::SceneObject* go, bool pressed);
    void OnDrag(Plinth::SceneObject* go, Vector2 delta);
};

// Shrinks any button a little while it is held, widening its collider meanwhile.
class CButtonAnimation final : public Plinth::Behaviour {
public:
    static constexpr float PRESS_SECONDS = 0.2F;
    static constexpr float COLLIDER_GROWTH = 1.25F;
    static inline bool s_EnableResetScaleWhenOnEnable = true;

    float x = 0;
    float y = 0;
    Handle<Plinth::BoxCollider> col;
    bool inited = false;
    float animationScale = 0.9F;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(Plinth::SceneObject* go, bool pressed);
};

// Tells a click from a long press, in real time: held past `longPressDelta` is a long press, and letting go after
// that ends it. A drag during the hold cancels the long press and the click, but not its end.
class UILongPressButton final : public Plinth::Behaviour {
public:
    static inline float longPressDelta = 0.2F;

    Action OnClickDelegate;
    Action OnLongPressDelegate;
    Action OnLongPressEndDelegate;
    double lastPressStartTime = -1;
    bool pressBegan = false;
    bool dragged = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPress(Plinth::SceneObject* go, bool pressed);
    void OnDragStart(Plinth::SceneObject* /*go*/) { dragged = true; }
};

// Calls `callback` on each click and again every `delta` seconds while held, for steppers that repeat.
class CUILongPressButton final : public CUIVorbel, public Vellum::TouchHandler {
public:
    float delta = 0.33F;
    Callback<void(Plinth::SceneObject*)> callback;
    bool startInvoke = false;
    float elapsedTime = 0;
    bool enableLongPressAction = true;

    void OnClick() override;
    void OnPress(bool isPressed) override;

private:
    void OnUpdate() override;
};

} // namespace Quill::UI
