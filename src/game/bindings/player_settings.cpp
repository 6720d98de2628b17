/*
 * Binds the player's settings as static script properties.
 */
#include "game/player_settings.h"

#include "game/bindings/bindings.h"
#include "script/bind.h"

namespace Quill::Game {

void BindPlayerSettings() {
    Script::Class<PlayerSettings> settings("PlayerSettings");
// An entry named `X` pairs the getter `X` with the setter `SetX`.
#define SETTING(Type, Name, ...) settings.StaticProperty(#Name, &PlayerSettings::Name, &PlayerSettings::Set##Name);
#include "game/player_settings.inc"
#undef SETTING
    // This one has no setter.
    settings.StaticProperty("FPSLimit", &PlayerSettings::FPSLimit);
}

} // namespace Quill::Game
