#pragma once

#include "app/program.h"

namespace Quill::App {

// Opens the window, or draws off screen, and arranges the screenshot. Raises when a window is wanted and there is none.
void OpenDisplay(const Options& options);

} // namespace Quill::App
