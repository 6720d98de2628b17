/*
 * Runs the binding functions of the core and then of each game area.
 */
#include "game/bindings/bindings.h"

#include "core/bindings/bindings.h"

#include <utility>

namespace Quill::Game {

void BindGame() {
    // The exchange returns the old flag, so only the first call goes on.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Core::BindCore();
    BindCommonDefs();
    BindDefinitions();
    BindMessages();
    BindMessageDisplay();
    BindMisc();
    BindPlaceholders();
    BindPlayerSettings();
    BindServerTime();
}

} // namespace Quill::Game
