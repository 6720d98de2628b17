#pragma once

namespace Quill::Game {

// Declares the voice messages to scripts. Calling it again does nothing.
void BindVoice();

void BindVoiceMessages();

} // namespace Quill::Game
