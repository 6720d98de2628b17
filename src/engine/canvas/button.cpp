#include "engine/canvas/button.h"

#include "engine/canvas/canvas.h"
#include "engine/pointer_dispatcher.h"
#include "engine/scene_object.h"

namespace Plinth {

Button* Button::At(Vector2 screenPoint) {
    const CanvasElement* element = Canvas::ElementAt(screenPoint);
    Button* button = element ? element->Owner().GetComponent<Button>(SceneObject::Reach::Parents) : nullptr;
    return button && button->IsActiveAndEnabled() ? button : nullptr;
}

void Button::OnPointer(const PointerEvent& event) {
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
        LetGo();
        if (event.phase == PointerPhase::Released && isOnIt)
            m_Clicked();
        return;
    default:
        return;
    }
}

void Button::LetGo() {
    m_Finger.reset();
    Change(m_Pressed, false);
}

Color Button::ShownColor() const {
    const Plinth::Color color = Color();
    const Plinth::Color tint = m_Pressed ? m_PressedTint : Plinth::Color{};
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace Plinth
