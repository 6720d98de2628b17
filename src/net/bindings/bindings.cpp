/*
 * Declares the game's bindings first, then the network's own groups.
 */
#include "net/bindings/bindings.h"

#include "game/bindings/bindings.h"

#include <utility>

namespace Quill::Net {

void BindNet() {
    // The exchange returns the old value, false only on the first call, and leaves true behind.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Game::BindGame();
    BindBuffers();
    BindClients();
    BindCodecs();
    BindRpc();
    BindServerConnections();
}

} // namespace Quill::Net
