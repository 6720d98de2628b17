#pragma once

#include "engine/math.h"

namespace Vellum {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The fraction of the width and of the height at which a pivot lies, from the bottom left.
Plinth::Vector2 PivotOffset(Pivot pivot);

} // namespace Vellum
