#pragma once

#include "engine/math.h"

namespace Vellum {

// Touch tests against the user interface, for windows and scripts that ask outside the UI cameras' own events.
class VellumUtil {
public:
    // The layer named "UI" as a mask, looked up once; 0 when no layer has that name.
    static int UILayerMask();
    // Whether a collider on the UI layer lies under that screen point, within 100 units of the current UI camera;
    // false without one. Only x and y of `pos` count.
    static bool HasTouchOnUI(Plinth::Vector3 pos);
};

} // namespace Vellum
