#pragma once

#include "engine/graphics/picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quill::Testing {

// What a test needs of an X server that it started itself, kept apart from the X headers, whose macros clash with
// ours. `display` is a name such as ":3".

// Whether the server takes a connection.
bool DisplayAnswers(const std::string& display);

// Puts each character on a key of its own, on keys that have nothing, as a keyboard layout that has them does. A tool
// that types a character that no key has binds a spare key to it for the moment; since a key event names only the key,
// a client that reads its events once a frame would read several such events through the last binding.
void PutOnKeys(const std::string& display, std::u32string_view characters);

// What the server shows of a window, as it stands on the screen; nothing once the window has gone. Like every picture
// it counts from the bottom left.
std::optional<Plinth::Picture> Grab(const std::string& display, unsigned long window);

} // namespace Quill::Testing
