#pragma once

#include "engine/sound/sound_system.h"

namespace Quill::Audio {

// A playing sound as the game holds it: copied freely, and empty or dead once the sound layer has let it go. Every
// call on such a handle fails without effect.
using EventInstance = Handle<Plinth::SoundInstance>;
using Plinth::SoundGuid;

} // namespace Quill::Audio
