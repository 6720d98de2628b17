#pragma once

#include <filesystem>

namespace Quill {

// Runs a Lua file as a coroutine that is resumed once per frame, from the end of the launch on, or at once in a game
// that has no launcher. The application quits with 0 when it returns, and with 1 when it or the launch fails.
void DriveWithScript(const std::filesystem::path& file);

} // namespace Quill
