#pragma once

#include <filesystem>

namespace Quill::App {

// Runs a Lua file as a coroutine that is resumed once per frame, from the end of the launch on, or at once in a game
// that has no launcher or when `duringLaunch` is set. The application quits with 0 when it returns, and with 1 when it
// fails, or when the launch stops at a question that a script running during the launch would have answered.
void DriveWithScript(const std::filesystem::path& file, bool duringLaunch);

} // namespace Quill::App
