#pragma once

#include "engine/canvas/raw_image.h"

#include <optional>

namespace Plinth {

struct PointerEvent;

// An image that is clicked by a finger going down and up again on it. Its caption is a child. It heeds one finger at
// a time: the first that goes down on it, until that one comes up. It darkens while it is pressed and, where a mouse
// is the pointer, lightens while the mouse is over it.
class Button final : public RawImage {
public:
    // The active button that takes a touch at that pixel, if one does.
    static Button* At(Vector2 screenPoint);

    Event<>& Clicked() { return m_Clicked; }

    // Whether a finger holds it, and is on it.
    bool IsPressed() const { return m_Pressed; }
    // Multiplies its colour while it is pressed.
    Plinth::Color PressedTint() const { return m_PressedTint; }
    void SetPressedTint(Plinth::Color tint) { Change(m_PressedTint, tint); }
    // Whether the mouse is over it with its button up, or held down on it.
    bool IsHovered() const { return m_Hovered; }
    // The share of the way to white that its colour goes while the mouse is over it and it is not pressed.
    float HoverLift() const { return m_HoverLift; }
    void SetHoverLift(float lift) { Change(m_HoverLift, lift); }

    // A finger that went down on it, from the canvases' pointer tester.
    void OnPointer(const PointerEvent& event);

private:
    void LetGo();

    Plinth::Color ShownColor() const override;
    void OnDisable() override;

    Event<> m_Clicked;
    Plinth::Color m_PressedTint{0.78F, 0.78F, 0.78F, 1};
    float m_HoverLift = 0.2F;
    std::optional<int> m_Finger;
    bool m_Pressed = false;
    bool m_Hovered = false;
};

} // namespace Plinth
