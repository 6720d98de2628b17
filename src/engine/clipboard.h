#pragma once

#include <string>
#include <string_view>

// The system's clipboard. Without a display it is the process's own. Main thread only.
namespace Plinth::Clipboard {

std::string Text();
void SetText(std::string_view text);

} // namespace Plinth::Clipboard
