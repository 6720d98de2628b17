#pragma once

#include <string>

// Where frames go. One of the two is called once, before the first frame; it lasts until the application has shut
// down. Both start from the size that `Screen` has, and keep it true and turned as its orientation asks.
namespace Plinth::Window {

// A resizable window that shows every frame. Its mouse, keys and input methods are input; it reports the focus, and
// closing it quits. Raises when there is no display or no OpenGL ES 3.
void Open(const std::string& title);

// Needs no display, and draws only what may be read: target textures, and the screen when it is captured.
// The driver is not loaded before then.
void OpenOffScreen();

} // namespace Plinth::Window
