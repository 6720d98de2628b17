#pragma once

#include "engine/math.h"

namespace Plinth {

class CanvasRect;
class SceneObject;

// A rectangle in its object's own units, and the way from those to the screen's pixels.
struct Layout {
    // What the children of `object` are laid out in. Empty outside a canvas.
    static Layout Of(SceneObject* object);

    // The layout of a child's rectangle, or of a child that has none.
    Layout Inner(const SceneObject& child, const CanvasRect* rect) const;

    bool operator==(const Layout&) const = default;

    Rect area;
    Matrix4 toScreen;
};

// A layout as an element draws in it: in pixels, but turned with the element. Unless it is turned, whole coordinates
// fall between the screen's pixels, so that rounding them gives sharp edges.
struct Placement {
    Placement() = default;
    explicit Placement(const Layout& layout);

    Vector2 ToScreen(Vector2 point) const { return origin + right * point.x + up * point.y; }
    bool Covers(Vector2 screenPoint) const;
    // False for one that is scaled to nothing, or by what is no number.
    bool IsVisible() const;

    bool operator==(const Placement&) const = default;

    Rect area;
    // Pixels per unit.
    Vector2 scale;
    Vector2 origin;
    Vector2 right;
    Vector2 up;
};

} // namespace Plinth
