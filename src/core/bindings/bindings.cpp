/*
 * Runs the binding functions once per process, the engine's before the core's.
 */
#include "core/bindings/bindings.h"

#include "engine/bindings/bindings.h"

#include <utility>

namespace Quill::Core {

void BindCore() {
    // The flag is set before the work starts, so a nested call returns at once.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Plinth::BindEngine();
    BindEvents();
    BindExtensions();
    BindGlobals();
    BindLog();
    BindScheduling();
    BindScriptHost();
    BindSwitches();
    BindUtility();
    BindValues();
}

} // namespace Quill::Core
