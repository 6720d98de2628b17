#pragma once

#include "base/callback.h"

#include <string>

namespace Quill::Game {

// The player's choices on this device, listed in game/player_settings.inc. Nothing is cached: every read and write
// goes to the engine's preferences. Volumes are clamped to the range from 0 to 1 when written. Main thread only.
class PlayerSettings {
public:
#define SETTING(Type, Name, ...)                                                                                       \
    static Type Name();                                                                                                \
    static void Set##Name(Type value);
#include "game/player_settings.inc"
#undef SETTING

    // The frame rate that `HighFrameRateEnabled` selects.
    static int FPSLimit();

    // For the sound manager: raised after one of the four sound switches, or of the four volumes, is written.
    static Event<>& SoundSettingChanged();
    static Event<>& VolumeSettingChanged();
};

} // namespace Quill::Game
