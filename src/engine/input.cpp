#include "engine/input.h"

#include "engine/frame.h"

#include <algorithm>
#include <utility>

namespace Plinth {
namespace {

std::vector<Touch> g_Injected;
std::vector<Touch> g_ThisFrame;
std::vector<Touch> g_Down;
bool g_BackKeyInjected = false;
bool g_BackKeyPressed = false;

} // namespace

const std::vector<Touch>& Input::Touches() {
    return g_ThisFrame;
}

bool Input::BackKeyPressed() {
    return g_BackKeyPressed;
}

void Input::InjectTouch(Touch touch) {
    g_Injected.push_back(touch);
}

void Input::InjectBackKey() {
    g_BackKeyInjected = true;
}

void Frame::LatchInput() {
    g_BackKeyPressed = std::exchange(g_BackKeyInjected, false);
    g_ThisFrame.swap(g_Injected);
    g_Injected.clear();

    for (const Touch& touch : g_ThisFrame) {
        std::erase_if(g_Down, [&](const Touch& down) { return down.finger == touch.finger; });
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled)
            g_Down.push_back({touch.finger, TouchPhase::Stationary, touch.position});
    }
    for (const Touch& down : g_Down) {
        if (std::ranges::find(g_ThisFrame, down.finger, &Touch::finger) == g_ThisFrame.end())
            g_ThisFrame.push_back(down);
    }
}

} // namespace Plinth
