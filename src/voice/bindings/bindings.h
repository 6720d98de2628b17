#pragma once

namespace Quill::Voice {

// Declares the voice classes, and the floors below them, to scripts. Calling it again does nothing.
void BindVoice();

void BindVoiceService();
void BindVoiceMessages();
void BindVoicePlayback();

} // namespace Quill::Voice
