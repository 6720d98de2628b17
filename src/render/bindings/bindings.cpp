#include "render/bindings/bindings.h"

#include "core/bindings/bindings.h"

#include <utility>

namespace Quill::Game {

void BindRender() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Engine::BindCore();
    BindModelAnimators();
}

} // namespace Quill::Game
