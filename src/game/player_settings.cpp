/*
 * Generates a getter and a setter for each setting in the shared list and stores the values in the
 * engine's preferences. Each entry picks an encoding, which turns the value into a stored integer,
 * float or string and back, and a concern, which picks the event raised after a write. The
 * frame-rate limit is derived from one of these settings and has no key of its own.
 */
#include "game/player_settings.h"

#include "core/setting.h"
#include "engine/preferences.h"
#include "script/hotfix.h"

namespace Quill::Game {
namespace {

namespace Preferences = Plinth::Preferences;
using Key = std::string_view;

// Kept as an integer, 1 for on and 0 for off. Reading counts any positive number as on, so a
// negative one is off.
struct Switch {
    static bool Read(Key key, bool fallback) { return Preferences::GetInt(key, fallback) > 0; }
    static void Write(Key key, bool on) { Preferences::SetInt(key, on); }
};

// For a key whose stored sense is the opposite of the setting's. The fallback is inverted on the
// way in and the result on the way out, so a missing key still yields the fallback: true goes in
// as false, comes back as false and is returned as true.
struct InvertedSwitch {
    static bool Read(Key key, bool fallback) { return !Switch::Read(key, !fallback); }
    static void Write(Key key, bool on) { Switch::Write(key, !on); }
};

// Only writing clamps: 1.5 is stored as 1 and -0.2 as 0, while reading returns whatever number is
// stored.
struct Fraction {
    static float Read(Key key, float fallback) { return Preferences::GetFloat(key, fallback); }
    // Written so that NaN is stored as 0.
    static void Write(Key key, float value) { Preferences::SetFloat(key, value > 0 ? std::min(value, 1.0f) : 0); }
};

struct Text {
    static std::string Read(Key key, std::string_view fallback) { return Preferences::GetString(key, fallback); }
    static void Write(Key key, std::string_view text) { Preferences::SetString(key, text); }
};

enum class Concern { Nobody, Sound, Volume };

// The first pair of parentheses fetches the event, the second raises it. `Nobody` falls through
// without raising anything.
void Notify(Concern concern) {
    if (concern == Concern::Sound)
        PlayerSettings::SoundSettingChanged()();
    else if (concern == Concern::Volume)
        PlayerSettings::VolumeSettingChanged()();
}

} // namespace

// The header expands the same list into the declarations, so a new entry needs no code here unless
// it brings a new encoding or concern. The setter writes before it notifies, so that a listener
// reading the setting back gets the new value. It notifies even when the value is unchanged.
#define SETTING(Type, Name, Encoding, key, fallback, concern)                                                          \
    Type PlayerSettings::Name() {                                                                                      \
        HOTFIX_STATIC(PlayerSettings, Name);                                                                           \
        return Encoding::Read(key, fallback);                                                                          \
    }                                                                                                                  \
    void PlayerSettings::Set##Name(Type value) {                                                                       \
        HOTFIX_STATIC(PlayerSettings, Set##Name, value);                                                               \
        Encoding::Write(key, value);                                                                                   \
        Notify(Concern::concern);                                                                                      \
    }
#include "game/player_settings.inc"
#undef SETTING

int PlayerSettings::FPSLimit() {
    HOTFIX_STATIC(PlayerSettings, FPSLimit);
    return HighFrameRateEnabled() ? Core::Setting::eDefaultFPS : Core::Setting::eLowFPS;
}

// The event is created on first use and not destroyed, so subscribing and raising work at any
// time, even during shutdown. The volume event is kept in the same way.
Event<>& PlayerSettings::SoundSettingChanged() {
    static auto& event = *new Event<>;
    return event;
}

Event<>& PlayerSettings::VolumeSettingChanged() {
    static auto& event = *new Event<>;
    return event;
}

} // namespace Quill::Game
