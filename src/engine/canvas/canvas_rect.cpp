/*
 * Lays the rectangle out anew in its parent's layout at each call and keeps no result;
 * ScreenCenter takes the middle through that layout's transform.
 */
#include "engine/canvas/canvas_rect.h"

#include "engine/canvas/layout.h"
#include "engine/scene_object.h"

namespace Plinth {

Rect CanvasRect::Area() const {
    return Layout::Of(Owner().Parent()).Inner(Owner(), this).area;
}

Vector2 CanvasRect::ScreenCenter() const {
    const auto [area, toScreen] = Layout::Of(Owner().Parent()).Inner(Owner(), this);
    const Vector3 center = toScreen.TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
    return {center.x, center.y};
}

} // namespace Plinth
