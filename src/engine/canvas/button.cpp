#include "engine/canvas/button.h"

#include "engine/canvas/canvas.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/scene_object.h"

#include <algorithm>

namespace Plinth {
namespace {

struct Hold {
    int finger;
    Button* button;
};

// A button that stops running takes itself off this list.
std::vector<Hold>& Holds() {
    static auto& holds = *new std::vector<Hold>;
    return holds;
}

Button* HeldBy(int finger) {
    const auto hold = std::ranges::find(Holds(), finger, &Hold::finger);
    return hold != Holds().end() ? hold->button : nullptr;
}

Button* ButtonAt(Vector2 point) {
    const CanvasElement* element = Canvas::ElementAt(point);
    Button* button = element ? element->Owner().GetComponent<Button>(SceneObject::Reach::Parents) : nullptr;
    return button && button->IsActiveAndEnabled() ? button : nullptr;
}

} // namespace

void Button::RouteTouches() {
    static std::optional<std::uint64_t> routedFrame;
    if (std::exchange(routedFrame, Clock::FrameCount()) == Clock::FrameCount())
        return;
    for (const Touch& touch : Input::Touches())
        Frame::Guard([&] { Route(touch); });
}

void Button::Route(const Touch& touch) {
    Ref<Button> held = HeldBy(touch.finger);
    if (touch.phase == TouchPhase::Began) {
        if (held)
            held->LetGo();
        held = ButtonAt(touch.position);
        if (!held || std::ranges::count(Holds(), held.Get(), &Hold::button) > 0)
            return;
        Holds().push_back({touch.finger, held.Get()});
    }
    if (!held)
        return;

    const bool isOnIt = held == ButtonAt(touch.position);
    held->Change(held->m_Pressed, isOnIt);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
        held->LetGo();
    if (touch.phase == TouchPhase::Ended && isOnIt)
        held->m_Clicked();
}

void Button::LetGo() {
    std::erase_if(Holds(), [this](const Hold& hold) { return hold.button == this; });
    Change(m_Pressed, false);
}

Color Button::ShownColor() const {
    const Plinth::Color color = Color();
    const Plinth::Color tint = m_Pressed ? m_PressedTint : Plinth::Color{};
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace Plinth
