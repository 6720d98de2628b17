/*
 * Turns the pointer events a button receives into looks: a tint, a scale, or a picture chosen by
 * name. The tinting handlers end in the virtual `SetState`, so `ToolkitButton` adds its picture to
 * the tint by overriding that one method. Each class captures the untouched look of its target
 * once, before its first change, and derives or restores from that capture. `m_Hovered` is kept
 * apart from the shown state, so that a release or a re-enable can return to the hover look.
 */
#include "toolkit/button.h"

#include "script/hotfix.h"
#include "toolkit/widget.h"

namespace Vellum {
namespace {

Vector3 Times(Vector3 one, Vector3 other) {
    return {one.x * other.x, one.y * other.y, one.z * other.z};
}

} // namespace

SceneObject* ToolkitButtonColor::Target() const {
    SceneObject* target = tweenTarget.Get();
    return target ? target : &Owner();
}

// The first call wins. It has to come before any tween, or a state's tint would be taken for the
// normal colour. A target without a widget gets a default-made `Color`.
void ToolkitButtonColor::Capture() {
    if (std::exchange(m_Captured, true))
        return;
    const auto* widget = Target()->GetComponent<ToolkitWidget>();
    m_DefaultColor = widget ? widget->Color() : Color{};
}

Color ToolkitButtonColor::DefaultColor() {
    Capture();
    return m_DefaultColor;
}

// Counts as the capture, so a later `Capture` can't overwrite it. The widget isn't repainted here;
// the colour shows at the next change to Normal.
void ToolkitButtonColor::SetDefaultColor(Color color) {
    m_Captured = true;
    m_DefaultColor = color;
}

Color ToolkitButtonColor::ColorOf(State state) {
    switch (state) {
    case State::Hover:
        return hover;
    case State::Pressed:
        return pressed;
    case State::Disabled:
        return disabledColor;
    case State::Normal:
        break;
    }
    return DefaultColor();
}

void ToolkitButtonColor::SetState(State state, bool instant) {
    HOTFIX(ToolkitButtonColor, SetState, state, instant);
    Capture();
    m_State = state;
    ToolkitTweenColor::Begin(*Target(), instant ? 0 : duration, ColorOf(state));
}

// `OnHover` goes on recording while the button is disabled, so enabling it under a resting pointer
// shows Hover at once.
void ToolkitButtonColor::SetIsEnabled(bool enabled) {
    m_Disabled = !enabled;
    SetState(enabled ? (m_Hovered ? State::Hover : State::Normal) : State::Disabled, true);
}

void ToolkitButtonColor::OnStart() {
    Capture();
}

// Without a capture no state has been shown yet, so there is nothing to undo.
void ToolkitButtonColor::OnEnable() {
    if (m_Captured && !m_Disabled)
        SetState(State::Normal, true);
}

// Resets the look here only when the component alone is switched off. When the whole object goes
// inactive, `OnEnable` does it on return.
void ToolkitButtonColor::OnDisable() {
    m_Hovered = false;
    if (m_Captured && !m_Disabled && Owner().ActiveInHierarchy())
        SetState(State::Normal, true);
}

void ToolkitButtonColor::OnHover(bool isOver) {
    m_Hovered = isOver;
    if (!m_Disabled)
        SetState(isOver ? State::Hover : State::Normal, false);
}

void ToolkitButtonColor::OnPress(bool isPressed) {
    if (!m_Disabled)
        SetState(isPressed ? State::Pressed : (m_Hovered ? State::Hover : State::Normal), false);
}

void ToolkitButtonColor::OnDragOver(SceneObject* /*dragged*/) {
    if (!m_Disabled)
        SetState(State::Pressed, false);
}

void ToolkitButtonColor::OnDragOut(SceneObject* /*dragged*/) {
    if (!m_Disabled)
        SetState(m_Hovered ? State::Hover : State::Normal, false);
}

void ToolkitButtonColor::OnSelect(bool selected) {
    // A key that moves the selection lights what it lands on.
    if (!m_Disabled && !Plinth::Input::MousePosition())
        SetState(selected ? State::Hover : State::Normal, false);
}

SceneObject* ToolkitButtonScale::Target() const {
    SceneObject* target = tweenTarget.Get();
    return target ? target : &Owner();
}

void ToolkitButtonScale::OnStart() {
    if (!std::exchange(m_Captured, true))
        m_Scale = Target()->LocalScale();
}

void ToolkitButtonScale::OnDisable() {
    m_Hovered = false;
    if (m_Captured && Owner().ActiveInHierarchy())
        ToolkitTweenScale::Begin(*Target(), 0, m_Scale);
}

// Multiplies the captured scale and not the current one, so factors never pile up: with a captured
// 2, hover 1.1 gives 2.2 and a press at 1.05 then gives 2.1, not 2.31.
void ToolkitButtonScale::Scale(Vector3 factor) {
    OnStart();
    ToolkitTweenScale::Begin(*Target(), duration, Times(m_Scale, factor));
}

void ToolkitButtonScale::OnHover(bool isOver) {
    m_Hovered = isOver;
    Scale(isOver ? hover : Vector3{1, 1, 1});
}

void ToolkitButtonScale::OnPress(bool isPressed) {
    Scale(isPressed ? pressed : (m_Hovered ? hover : Vector3{1, 1, 1}));
}

void ToolkitButtonScale::OnSelect(bool selected) {
    if (!Plinth::Input::MousePosition())
        Scale(selected ? hover : Vector3{1, 1, 1});
}

SpriteNamed* ToolkitButton::Sprite() const {
    for (const Ref<Plinth::Component>& each : Target()->Components()) {
        if (auto* sprite = dynamic_cast<SpriteNamed*>(each.Get()))
            return sprite;
    }
    return nullptr;
}

void ToolkitButton::OnStart() {
    ToolkitButtonColor::OnStart();
    NormalSprite();
}

// Captures once, even when the target has no named sprite; the name then stays empty until
// `SetNormalSprite`.
const std::string& ToolkitButton::NormalSprite() {
    if (!std::exchange(m_SpriteCaptured, true)) {
        if (const SpriteNamed* sprite = Sprite())
            m_NormalSprite = sprite->SpriteName();
    }
    return m_NormalSprite;
}

void ToolkitButton::SetNormalSprite(std::string name) {
    m_SpriteCaptured = true;
    m_NormalSprite = std::move(name);
    if (m_State == State::Normal) {
        if (SpriteNamed* sprite = Sprite())
            sprite->SetSpriteName(m_NormalSprite);
    }
}

void ToolkitButton::SetState(State state, bool instant) {
    HOTFIX(ToolkitButton, SetState, state, instant);
    // Read before any other picture is shown, or a hover picture could be captured as the normal
    // one.
    const std::string normal = NormalSprite();
    ToolkitButtonColor::SetState(state, instant);
    // The order must match `State`: Pressed is 2 and picks `pressedSprite`, or `normal` if that is
    // empty.
    const std::string* names[] = {&normal, &hoverSprite, &pressedSprite, &disabledSprite};
    const std::string& name = *names[static_cast<int>(state)];
    if (SpriteNamed* sprite = Sprite()) {
        sprite->SetSpriteName(name.empty() ? normal : name);
        if (pixelSnap)
            sprite->MakePixelPerfect();
    }
}

void ToolkitButton::OnDragOver(SceneObject* dragged) {
    if (dragHighlight)
        ToolkitButtonColor::OnDragOver(dragged);
}

void ToolkitButton::OnDragOut(SceneObject* dragged) {
    if (dragHighlight)
        ToolkitButtonColor::OnDragOut(dragged);
}

} // namespace Vellum
