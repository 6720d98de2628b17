/*
 * Runs the engine's binding and then the toolkit's own, once per process.
 */
#include "toolkit/bindings/bindings.h"

#include "engine/bindings/bindings.h"

#include <utility>

namespace Vellum {

void BindToolkit() {
    // The flag is set before the work starts, so a nested call returns at once.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Plinth::BindEngine();
    BindWidgets();
    BindSprites();
    BindText();
    BindLabel();
    BindInput();
    BindEvents();
    BindLayout();
    BindAnimatedProperties();
}

} // namespace Vellum
