#pragma once

#include "engine/math.h"

#include <vector>

namespace Plinth {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    // In pixels from the bottom left corner of the screen.
    Vector2 position;
};

// What the player did, frame by frame. The window, a test or a script injects it, and it counts from the next frame.
namespace Input {

// What happened to each finger in this frame, in order; a finger that rests is listed as stationary.
const std::vector<Touch>& Touches();
bool BackKeyPressed();

void InjectTouch(Touch touch);
void InjectBackKey();

} // namespace Input
} // namespace Plinth
