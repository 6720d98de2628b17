/*
 * Binds the game and resource layers first, then the bank and sound classes, and last the
 * placeholder names.
 */
#include "audio/bindings/bindings.h"

#include "game/bindings/bindings.h"
#include "resources/bindings/bindings.h"
#include "script/placeholder.h"

#include <utility>

namespace Quill::Audio {
namespace {

constexpr std::string_view PLACEHOLDERS[] = {"CAudioPlayMgr"};

} // namespace

void BindAudio() {
    // The flag is set before any binding starts, so a repeated or nested call returns at once.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Game::BindGame();
    Resources::BindResources();
    BindAudioBanks();
    BindAudioSound();
    Script::DeclarePlaceholders("Quill.Game", PLACEHOLDERS);
}

} // namespace Quill::Audio
