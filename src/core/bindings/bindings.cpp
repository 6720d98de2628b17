#include "core/bindings/bindings.h"

#include <utility>

namespace Quill::Engine {

void BindCore() {
    static bool bound = false;
    if (std::exchange(bound, true))
        return;
    BindEvents();
    BindGlobals();
    BindLog();
    BindScheduling();
    BindSwitches();
    BindValues();
}

} // namespace Quill::Engine
