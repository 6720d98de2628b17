#pragma once

#include <filesystem>

namespace Quill {

// Runs a Lua file as a coroutine that is resumed once per frame. The application quits with 0 when it returns, and
// with 1 when it fails.
void DriveWithScript(const std::filesystem::path& file);

} // namespace Quill
