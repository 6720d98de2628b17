#pragma once

namespace Quill::Audio {

// Declares the sound classes, and the floors below them, to scripts and templates.
void BindAudio();

void BindAudioBanks();
void BindAudioSound();

} // namespace Quill::Audio
