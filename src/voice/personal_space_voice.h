#pragma once

namespace Quill::Voice {

// Joins the voice messages and the personal space: the space plays its voices through the voice player (for the
// personal-space panel, silencing the game's sound, and only when the address names a file of the voice cache), and
// a voice recorded on the space's panel takes its upload token from the space and becomes the signature voice.
void InstallPersonalSpaceVoice();

} // namespace Quill::Voice
