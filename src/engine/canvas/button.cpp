/*
 * Turns one finger's events into press and click, and the mouse's into hover. The finger that goes
 * down first is kept in m_Finger until LetGo, which a release, a cancel or a disable calls.
 * ShownColor gives the tint for the state that results.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas.h"
#include "engine/pointer_dispatcher.h"
#include "engine/scene_object.h"

namespace Plinth {

Button* Button::At(Vector2 screenPoint) {
    const CanvasElement* element = Canvas::ElementAt(screenPoint);
    // Only the nearest button counts: if it is inactive the answer is null, whatever stands above
    // it.
    Button* button = element ? element->Owner().GetComponent<Button>(SceneObject::Reach::Parents) : nullptr;
    return button && button->IsActiveAndEnabled() ? button : nullptr;
}

void Button::OnPointer(const PointerEvent& event) {
    // The mouse's hover comes while no finger holds anything; it does not take the button.
    if (event.phase == PointerPhase::Entered || event.phase == PointerPhase::Exited)
        return Change(m_Hovered, event.phase == PointerPhase::Entered);
    if (event.phase == PointerPhase::Pressed && !m_Finger)
        m_Finger = event.finger;
    if (m_Finger != event.finger)
        return;
    const bool isOnIt = At(event.position) == this;
    switch (event.phase) {
    case PointerPhase::Pressed:
    case PointerPhase::Moved:
        return Change(m_Pressed, isOnIt);
    case PointerPhase::Released:
    case PointerPhase::Cancelled:
        // This comes before the click, so that the handlers find the button unpressed and free for
        // another finger.
        LetGo();
        if (event.phase == PointerPhase::Released && isOnIt)
            m_Clicked();
        return;
    default:
        return;
    }
}

void Button::OnDisable() {
    LetGo();
    Change(m_Hovered, false);
}

void Button::LetGo() {
    m_Finger.reset();
    Change(m_Pressed, false);
}

Color Button::ShownColor() const {
    const Plinth::Color color = Color();
    if (m_Pressed) {
        const Plinth::Color tint = m_PressedTint;
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    if (!m_Hovered)
        return color;
    // With a lift of 0.2 a channel of 0.5 becomes 0.5 + 0.5 * 0.2 = 0.6, and 1 stays 1.
    const auto lift = [this](float channel) { return channel + (1 - channel) * m_HoverLift; };
    return {lift(color.r), lift(color.g), lift(color.b), color.a};
}

} // namespace Plinth
