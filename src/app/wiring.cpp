#include "app/wiring.h"

#include "app/bindings/bindings.h"
#include "device/bindings/bindings.h"
#include "engine/bindings/bindings.h"
#include "game/bindings/bindings.h"

#include <utility>

namespace Quill {

void Wire() {
    if (static bool wired = false; std::exchange(wired, true))
        return;
    Plinth::BindEngine();
    BindDevice();
    Game::BindGame();
    Engine::BindMain();
}

} // namespace Quill
