#include "engine/bindings/bindings.h"

#include <utility>

namespace Plinth {

void BindEngine() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindMath();
    BindScene();
    BindAssets();
    BindServices();
    BindOutside();
    BindGraphics();
    BindCanvas();
    BindSound();
    BindAnimation();
    BindPhysics();
    BindAnimator();
}

} // namespace Plinth
