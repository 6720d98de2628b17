#pragma once

#include <optional>

union SDL_Event;

// Turns a window's events into input: its left mouse button is a finger and its mouse hovers, the wheel turns, keys
// go down and up and repeat, Escape and the phone's back key are the back key, and an input method composes text.
namespace Plinth::WindowInput {

// The window is `width` by `height` of the desktop's points, and the screen has as many pixels as it has.
void Take(const SDL_Event& event, int width, int height);
// Starts and stops the system's text input as `Input` asks, once a frame.
void Follow(int width, int height);

} // namespace Plinth::WindowInput
