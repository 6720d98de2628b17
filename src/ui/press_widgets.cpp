/*
 * Reacts to presses, holds and drags on UI objects: a hold-to-confirm button, a draggable button
 * that slides to a side, a shrinking press effect and two kinds of long-press button. Press and
 * drag events set flags or start tweens, and where a hold has to be timed, OnUpdate reads those
 * flags and advances the time. FloatButton, CButtonAnimation and UILongPressButton take their
 * handlers off the input relay again, and each removal must name the same method as its
 * registration.
 */
#include "ui/press_widgets.h"

#include "audio/banks/fmod_extension.h"
#include "audio/sound/sound_manager.h"
#include "engine/clock.h"
#include "engine/graphics/camera.h"
#include "engine/screen.h"
#include "toolkit/camera.h"
#include "toolkit/input_relay.h"
#include "toolkit/sprite.h"
#include "toolkit/tween.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <cmath>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

// Held time below this counts as an empty bar. Draining can overshoot to slightly under zero, so a
// test for exactly zero would miss it.
constexpr float NEVER_HELD = 0.00001F;

Plinth::PixelSize ScreenSize() {
    return {Plinth::Screen::width, Plinth::Screen::height};
}

} // namespace

void PressedBtn::OnStart() {
    Vellum::ToolkitInputRelay::Get(Owner())->onPress.Add({this, &PressedBtn::OnPress});
    if (Vellum::ToolkitSprite* bar = _progressBar.Get())
        bar->SetFillAmount(0);
    ShowProgress(false);
    if (Vellum::ToolkitSprite* finish = _finishImage.Get())
        finish->SetEnabled(false);
}

void PressedBtn::ShowProgress(bool shown) {
    for (const Handle<Vellum::ToolkitSprite>& part : {_pressedBg, _progressBarBg, _progressBar}) {
        if (Vellum::ToolkitSprite* sprite = part.Get())
            sprite->SetEnabled(shown);
    }
}

// Acts in two cases: a press before the finish starts the sound and shows the bar, and a release
// after the finish swaps the bar for the finish picture. An early release only clears the flag,
// which makes OnUpdate drain the bar.
void PressedBtn::OnPress(SceneObject* /*go*/, bool pressed) {
    _hasPressed = pressed;
    if (pressed && !_hasFinished) {
        if (Audio::SoundManager* sound = Audio::SoundManager::Inst(); sound && !PressedSound.empty())
            soundEventInstance = sound->PlayOneShot(PressedSound, {}, std::nullopt);
        ShowProgress(true);
    } else if (!pressed && _hasFinished) {
        if (!Audio::FMODExtension::IsFinished(soundEventInstance))
            Audio::FMODExtension::StopAndRelease(soundEventInstance);
        if (Vellum::ToolkitSprite* finish = _finishImage.Get())
            finish->SetEnabled(true);
        ShowProgress(false);
    }
}

void PressedBtn::OnUpdate() {
    if (_hasFinished)
        return;
    // Reached when the button is idle or has drained completely; the bar is hidden here rather
    // than at the release, so that the player sees it run down.
    if (!_hasPressed && _pressedTime < NEVER_HELD) {
        ShowProgress(false);
        return;
    }
    // Compared before time is added, so a hold that reaches 2.01 s in one update finishes in the
    // next, even if the player lets go in between.
    if (_pressedTime > PressedFinishTime) {
        // Must be set before the call below, since OnPress shows the finish picture only when it
        // finds this flag. The call stands in for a release, so the button completes while the
        // finger is still down.
        _hasFinished = true;
        OnPress(&Owner(), false);
        return;
    }
    // Drains as fast as it fills: after 1.5 s of holding, a release needs 1.5 s to empty the bar,
    // and pressing again meanwhile goes on from what is left.
    _pressedTime += _hasPressed ? Plinth::Clock::DeltaTime() : -Plinth::Clock::DeltaTime();
    if (Vellum::ToolkitSprite* bar = _progressBar.Get())
        bar->SetFillAmount(Pressed());
}

void FloatButton::OnStart() {
    if (Vellum::ToolkitCamera* ui = Vellum::ToolkitCamera::FindCameraForLayer(Owner().Layer()))
        guiCamera = ui->Owner().GetComponent<Plinth::Camera>();
    if (const Plinth::Camera* camera = guiCamera.Get()) {
        // Scales the half extents in place, from design units to the camera's size, so this must
        // run once only. FinalPosition relies on the scaled values.
        localContentHalfWidth *= camera->orthographicSize;
        localContentHalfHeight *= camera->orthographicSize;
    }
    if (const auto* widget = Owner().GetComponent<Vellum::ToolkitWidget>()) {
        localHalfWidth = static_cast<float>(widget->Width()) / 2;
        localHalfHeight = static_cast<float>(widget->Height()) / 2;
    }
    Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(Owner());
    relay->onPress.Add({this, &FloatButton::OnPress});
    relay->onDrag.Add({this, &FloatButton::OnDrag});
}

void FloatButton::OnDestroy() {
    if (auto* relay = Owner().GetComponent<Vellum::ToolkitInputRelay>()) {
        relay->onPress.Remove({this, &FloatButton::OnPress});
        relay->onDrag.Remove({this, &FloatButton::OnDrag});
    }
}

void FloatButton::OnDrag(SceneObject* /*go*/, Vector2 delta) {
    hasDraged = true;
    const Plinth::Camera* camera = guiCamera.Get();
    if (!camera)
        return;
    const Vector3 world = Owner().Position();
    // Adds the drag in pixels, so the position goes from world to clip space, where -1 to 1 spans
    // the screen, and then to pixels. At clip x 0 on a screen 1080 wide that is 540, and a drag of
    // 10 gives 550. The ray through that pixel leads back to the world.
    const Vector3 clip = camera->WorldToClip(ScreenSize()).TransformPoint(world);
    const Vector2 screen{(clip.x + 1) / 2 * static_cast<float>(Plinth::Screen::width) + delta.x,
                         (clip.y + 1) / 2 * static_cast<float>(Plinth::Screen::height) + delta.y};
    Vector3 moved = camera->ScreenPointToRay(screen, ScreenSize()).origin;
    // The drag moves it across the screen, never towards or away from the camera.
    moved.z = world.z;
    Owner().SetPosition(moved);
}

void FloatButton::OnPress(SceneObject* /*go*/, bool pressed) {
    if (pressed) {
        hasDraged = false;
        return;
    }
    // A plain tap leaves the button where it is; only a drag ends in a slide.
    if (!hasDraged)
        return;
    const Vector3 from = Owner().LocalPosition();
    // Removes an earlier slide at once, before its successor is added, so that two tweens never
    // pull on the same position.
    if (auto* older = Owner().GetComponent<Vellum::ToolkitTweenPosition>())
        older->DestroyImmediate();
    Vellum::ToolkitTweenPosition& tween = *Owner().AddComponent<Vellum::ToolkitTweenPosition>();
    tween.from = from;
    tween.to = FinalPosition(from);
    tween.duration = SLIDE_SECONDS;
    tween.method = Vellum::ToolkitTweener::Method::EaseInOut;
    tween.style = Vellum::ToolkitTweener::Style::Once;
    // Lets the slide run even while game time is slowed or stopped.
    tween.ignoreTimeScale = true;
    tween.ResetToBeginning();
    tween.PlayForward();
}

// Works in coordinates centred on the screen. With half widths of 540 and 50 the edge is 490, so x
// -120 goes to -490 and x 0 goes to 490. With half heights of 960 and 50, y 1000 is held at 910.
Vector3 FloatButton::FinalPosition(Vector3 local) const {
    const float edge = localContentHalfWidth - localHalfWidth;
    const float top = localContentHalfHeight - localHalfHeight;
    // A button taller than the screen keeps to the middle.
    return {local.x >= 0 ? edge : -edge, std::clamp(local.y, std::min(-top, top), std::max(-top, top)), local.z};
}

void CButtonAnimation::OnStart() {
    if (inited)
        return;
    // The collider is measured once, in its resting size; measuring again during a press would
    // take the widened size as normal.
    inited = true;
    if (Plinth::BoxCollider* box = Owner().GetComponent<Plinth::BoxCollider>()) {
        col = box;
        x = box->size.x;
        y = box->size.y;
    }
}

void CButtonAnimation::OnEnable() {
    // A button disabled while held gets no release, as OnDisable removes the handler, and would
    // come back shrunk with a wide collider. The reset waits for `inited`, because before that no
    // resting size is known.
    if (s_EnableResetScaleWhenOnEnable && inited) {
        Owner().SetLocalScale({1, 1, 1});
        if (Plinth::BoxCollider* box = col.Get())
            box->size = {x, y, 1};
    }
    Vellum::ToolkitInputRelay::Get(Owner())->onPress.Add({this, &CButtonAnimation::OnPress});
}

void CButtonAnimation::OnDisable() {
    if (auto* relay = Owner().GetComponent<Vellum::ToolkitInputRelay>())
        relay->onPress.Remove({this, &CButtonAnimation::OnPress});
}

void CButtonAnimation::OnPress(SceneObject* /*go*/, bool pressed) {
    // A scale of 0 or less falls back to 0.8, so a press can never shrink the button to nothing or
    // flip it.
    const float scale = pressed ? (animationScale <= 0 ? 0.8F : animationScale) : 1;
    Vellum::ToolkitTweenScale::Begin(Owner(), PRESS_SECONDS, Vector3{scale, scale, scale});
    if (Plinth::BoxCollider* box = col.Get()) {
        // Always computed from the resting size, so repeated presses do not add up. The growth
        // outweighs the shrinking: 0.9 x 1.25 = 1.125, and at 0.8 it comes to exactly 1.
        const float growth = pressed ? COLLIDER_GROWTH : 1;
        box->size = {x * growth, y * growth, 1};
    }
}

void UILongPressButton::OnStart() {
    Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(Owner());
    relay->onPress.Add({this, &UILongPressButton::OnPress});
    relay->onDragStart.Add({this, &UILongPressButton::OnDragStart});
}

void UILongPressButton::OnDestroy() {
    if (auto* relay = Owner().GetComponent<Vellum::ToolkitInputRelay>()) {
        relay->onPress.Remove({this, &UILongPressButton::OnPress});
        relay->onDragStart.Remove({this, &UILongPressButton::OnDragStart});
    }
}

void UILongPressButton::OnEnable() {
    // Drops a hold that was cut off by disabling, so it cannot fire as a long press once the
    // button is enabled again.
    pressBegan = false;
}

void UILongPressButton::OnPress(SceneObject* /*go*/, bool pressed) {
    const double now = Plinth::Clock::RealTime();
    if (pressed) {
        pressBegan = true;
        dragged = false;
        lastPressStartTime = now;
        return;
    }
    pressBegan = false;
    // Held from 10.0 s to 10.15 s is a click; held to 10.5 s it is the end of a long press. The
    // end can arrive without a start, after a drag or when the release comes before the next
    // update, so its handler must cope with that.
    if (now - lastPressStartTime > longPressDelta) {
        if (OnLongPressEndDelegate)
            OnLongPressEndDelegate();
    } else if (!dragged && OnClickDelegate) {
        OnClickDelegate();
    }
}

void UILongPressButton::OnUpdate() {
    if (!pressBegan || Plinth::Clock::RealTime() - lastPressStartTime <= longPressDelta)
        return;
    // Cleared before the delegate runs, so one hold reports a long press at most once.
    pressBegan = false;
    if (!dragged && OnLongPressDelegate)
        OnLongPressDelegate();
}

void CUILongPressButton::OnClick() {
    if (callback)
        callback(&Owner());
}

void CUILongPressButton::OnPress(bool isPressed) {
    // Press and release both restart the count, so the first repeat comes a full `delta` after the
    // press.
    startInvoke = isPressed;
    elapsedTime = 0;
}

void CUILongPressButton::OnUpdate() {
    // A `delta` of zero turns repeating off; without this test the callback would run on every
    // update.
    if (!enableLongPressAction || !startInvoke || delta == 0)
        return;
    elapsedTime += Plinth::Clock::DeltaTime();
    if (elapsedTime >= delta) {
        // Starts over from zero and drops the excess, so one update makes at most one call. With
        // 0.1 s updates and a `delta` of 0.33, calls come about every 0.4 s.
        elapsedTime = 0;
        if (callback)
            callback(&Owner());
    }
}

} // namespace Quill::UI
