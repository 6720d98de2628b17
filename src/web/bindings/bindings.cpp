#include "web/bindings/bindings.h"

#include "game/bindings/bindings.h"

#include <utility>

namespace Quill::Game {

void BindWeb() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindGame();
    BindHttp();
}

} // namespace Quill::Game
