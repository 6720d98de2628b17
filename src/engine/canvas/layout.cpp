/*
 * Turns a chain of scene objects into nested rectangles and matrices, and those into pixel
 * placements for drawing and hit tests. A lookup climbs to the nearest canvas, takes its root
 * layout and applies one inner step per object on the way back down. A placement then splits the
 * finished matrix into scale, two directions and a whole-pixel origin.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/scene_object.h"

#include <cmath>

namespace Plinth {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// How far along `right` and along `up` an offset reaches.
Vector2 Decompose(Vector2 offset, Vector2 right, Vector2 up) {
    // Cramer's rule, so the two axes need not be perpendicular, only not parallel.
    return Vector2{Cross(offset, up), Cross(right, offset)} / Cross(right, up);
}

Vector2 Scaled(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace

Layout Layout::Of(SceneObject* object) {
    if (!object)
        return {};
    if (const Canvas* canvas = object->GetComponent<Canvas>())
        return canvas->RootLayout();
    return Of(object->Parent()).Inner(*object, object->GetComponent<CanvasRect>());
}

Layout Layout::Inner(const SceneObject& child, const CanvasRect* rect) const {
    Rect inner = area;
    Vector2 anchor;
    if (rect) {
        const Vector2 whole{area.width, area.height};
        // The size adds to what the anchors span: in a width of 200, anchors 0.25 and 0.75 with
        // size 10 give 100 + 10 = 110.
        const Vector2 span = Scaled(whole, rect->AnchorMax() - rect->AnchorMin());
        const Vector2 size = span + rect->Size();
        const Vector2 toPivot = Scaled(size, rect->Pivot());
        // The pivot is the zero of the child's units: width 110 with pivot 0.5 runs from -55 to
        // 55.
        inner = {-toPivot.x, -toPivot.y, size.x, size.y};
        anchor = Vector2{area.x, area.y} + Scaled(whole, rect->AnchorMin()) + Scaled(span, rect->Pivot());
    }
    const Vector3 position = child.LocalPosition() + Vector3{anchor.x, anchor.y, 0};
    return {inner, toScreen * Matrix4::Compose(position, child.LocalRotation(), child.LocalScale())};
}

Placement::Placement(const Layout& layout) {
    const auto& m = layout.toScreen.m;
    const Vector2 pivot{m[12], m[13]};
    scale = {Vector2{m[0], m[1]}.Length(), Vector2{m[4], m[5]}.Length()};
    right = Vector2{m[0], m[1]} / scale.x;
    up = Vector2{m[4], m[5]} / scale.y;
    origin = {std::round(pivot.x), std::round(pivot.y)};
    // What rounding took from the origin returns here, so a pivot at 10.3 gives origin 10 and,
    // unturned, a corner moved by 0.3.
    const Vector2 corner = Scaled({layout.area.x, layout.area.y}, scale) + Decompose(pivot - origin, right, up);
    area = {corner.x, corner.y, layout.area.width * scale.x, layout.area.height * scale.y};
}

bool Placement::Covers(Vector2 screenPoint) const {
    return area.Contains(Decompose(screenPoint - origin, right, up));
}

bool Placement::IsVisible() const {
    return std::isfinite(area.x + area.y + area.width + area.height);
}

} // namespace Plinth
