#pragma once

#include "engine/canvas/raw_image.h"
#include "engine/input.h"

namespace Plinth {

// An image that is clicked by a finger going down and up again on it. Its caption is a child.
class Button final : public RawImage {
public:
    // Gives this frame's touches to the buttons of every canvas. Further calls in one frame do nothing.
    static void RouteTouches();

    Event<>& Clicked() { return m_Clicked; }

    // Whether a finger holds it, and is on it.
    bool IsPressed() const { return m_Pressed; }
    // Multiplies its colour while it is pressed.
    Plinth::Color PressedTint() const { return m_PressedTint; }
    void SetPressedTint(Plinth::Color tint) { Change(m_PressedTint, tint); }

private:
    static void Route(const Touch& touch);
    void LetGo();

    Plinth::Color ShownColor() const override;
    void OnDisable() override { LetGo(); }

    Event<> m_Clicked;
    Plinth::Color m_PressedTint{0.78F, 0.78F, 0.78F, 1};
    bool m_Pressed = false;
};

} // namespace Plinth
