#pragma once

#include <string>

namespace Quill::UI {

// Plays a one-shot sound event of the interface, when the sound manager is there; an empty name plays nothing.
void PlayUISound(const std::string& eventName);

} // namespace Quill::UI
