#pragma once

#include "engine/math.h"
#include "engine/scene_object.h"

#include <span>
#include <string>

namespace Vellum {

using Plinth::SceneObject;
using Plinth::Vector2;
using Plinth::Vector3;

class ToolkitPanel;

// A box by its centre and its size, as the bounds functions answer it.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5F, max - min}; }
    Vector3 Min() const { return center - size * 0.5F; }
    Vector3 Max() const { return center + size * 0.5F; }

    bool operator==(const Bounds&) const = default;
};

// The arithmetic of layouts and of scrolling: where widgets lie, how far content must move to stay within an area, and
// how far something eases towards a target in one frame, whatever the frame rate.
class VellumMath {
public:
    // The world box around the four corners of every enabled widget on `trans` and its active descendants, but for
    // the widgets whose own object's name is in `exclude`; widgets below such an object still count. With no widget,
    // an empty box at `trans`'s place.
    static Bounds CalculateAbsoluteWidgetBounds(const SceneObject* trans, std::span<const std::string> exclude = {});

    // The box, in `relativeTo`'s space, around the enabled widgets of `content` and below it. A panel that clips
    // below the root counts as its clip's corners and hides what is inside it; a disabled one hides everything
    // below it. Without `considerChildren` a widget on `content` hides its children. A child whose name is in
    // `exclude` is skipped with everything below it. Nothing found is an empty box at the origin.
    static Bounds CalculateRelativeWidgetBounds(const SceneObject* relativeTo, const SceneObject* content,
                                                bool considerInactive = false, bool considerChildren = true,
                                                std::span<const std::string> exclude = {});

    // How far a rectangle must move to stay within an area; one larger than the area on an axis only has to cover it.
    static Vector2 ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea);
    // How far the rectangle from `min` to `max`, in the panel's space, must move to stay within what the panel shows,
    // inside its soft edges.
    static Vector3 CalculateConstrainOffset(const ToolkitPanel& panel, Vector2 min, Vector2 max);

    // The world distance that a move of so many screen pixels makes for a UI camera at the root above `object`.
    static Vector3 ScreenDeltaToWorld(const SceneObject* object, Vector2 pixels);

    static float Lerp(float from, float to, float factor);
    // The fraction of the way to its target that something springing with `strength` covers in `deltaTime`, so
    // that many short frames go as far as a few long ones.
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime);
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
};

} // namespace Vellum
