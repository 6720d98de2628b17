/*
 * Measures the boxes around widgets, the offsets that keep a rectangle inside an area, and the
 * part of a way that a spring covers in a frame. Both bounds functions gather widget corners in an
 * Extent and make a Bounds of it only when a corner was added; one takes a list of widgets in
 * world space, the other walks the tree with RelativeWalk. CalculateConstrainOffset turns a
 * panel's clip into an area for ConstrainRect. The vector springs share the fraction that the
 * first SpringLerp works out, and nothing is kept between calls.
 */
#include "toolkit/vellum_math.h"

#include "toolkit/panel.h"
#include "toolkit/root.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellum {
namespace {

constexpr float FAR = std::numeric_limits<float>::max();

// Compares whole names, case included.
bool Listed(std::span<const std::string> names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Widens a box, kept as its two extremes, by points.
struct Extent {
    // Starts with the extremes crossed, so that the first point sets both. They mean nothing until
    // `any` is true.
    Vector3 min{FAR, FAR, FAR};
    Vector3 max{-FAR, -FAR, -FAR};
    bool any = false;

    void Add(Vector3 point) {
        min = {std::fmin(min.x, point.x), std::fmin(min.y, point.y), std::fmin(min.z, point.z)};
        max = {std::fmax(max.x, point.x), std::fmax(max.y, point.y), std::fmax(max.z, point.z)};
        any = true;
    }
    // Moves the corners one at a time, so a widget that is turned in the target space gets the
    // upright box around its turned corners.
    void Add(const Corners& corners, const Plinth::Matrix4& toSpace) {
        for (const Vector3& corner : corners)
            Add(toSpace.TransformPoint(corner));
    }
};

// What one walk carries down the tree. `root` is the content that the walk starts from, not the
// object whose space is measured in.
struct RelativeWalk {
    const SceneObject* root;
    Plinth::Matrix4 toSpace;
    bool considerInactive;
    std::span<const std::string> exclude;
    Extent extent;

    // `considerChildren` matters for the starting node alone, since the recursion passes true.
    void Visit(const SceneObject& node, bool considerChildren) {
        // Leaves out the whole branch, not just this node.
        if (!considerInactive && !node.ActiveInHierarchy())
            return;
        auto& object = const_cast<SceneObject&>(node);
        // The starting node's own panel is not asked, so a scrolling panel given as content is
        // measured by its widgets and not by its clip.
        if (&node != root) {
            if (const auto* panel = object.GetComponent<ToolkitPanel>()) {
                if (!panel->Enabled())
                    return;
                if (panel->HasClipping()) {
                    extent.Add(panel->WorldCorners(), toSpace);
                    return;
                }
            }
        }
        // A disabled widget neither counts nor stops the walk, even without `considerChildren`.
        if (const auto* widget = object.GetComponent<ToolkitWidget>(); widget && widget->Enabled()) {
            extent.Add(widget->WorldCorners(), toSpace);
            if (!considerChildren)
                return;
        }
        for (const Ref<SceneObject>& child : node.Children()) {
            // Names are tested on the way down, so the starting node counts even when its own name
            // is listed.
            if (!Listed(exclude, child->Name()))
                Visit(*child, true);
        }
    }
};

} // namespace

Bounds VellumMath::CalculateAbsoluteWidgetBounds(const SceneObject* trans, std::span<const std::string> exclude) {
    if (!trans)
        return {};
    auto& object = const_cast<SceneObject&>(*trans);
    const std::vector<Ref<ToolkitWidget>> widgets =
        object.GetComponents<ToolkitWidget>(SceneObject::Reach::ActiveChildren);
    if (widgets.empty())
        return {trans->Position(), {}};
    Extent extent;
    for (const Ref<ToolkitWidget>& widget : widgets) {
        // The corners are in world space already, hence the default matrix.
        if (widget->Enabled() && !Listed(exclude, widget->Owner().Name()))
            extent.Add(widget->WorldCorners(), Plinth::Matrix4{});
    }
    // With every widget left out the extremes would stay crossed, a box that no area can hold.
    if (!extent.any)
        return {trans->Position(), {}};
    return Bounds::FromMinMax(extent.min, extent.max);
}

Bounds VellumMath::CalculateRelativeWidgetBounds(const SceneObject* relativeTo, const SceneObject* content,
                                                 bool considerInactive, bool considerChildren,
                                                 std::span<const std::string> exclude) {
    if (!relativeTo || !content)
        return {};
    // The inverse takes world points into `relativeTo`'s space, and is worked out once for the
    // whole walk.
    RelativeWalk walk{content, relativeTo->LocalToWorld().Inverse(), considerInactive, exclude, {}};
    walk.Visit(*content, considerChildren);
    if (!walk.extent.any)
        return {};
    return Bounds::FromMinMax(walk.extent.min, walk.extent.max);
}

Vector2 VellumMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    const auto axis = [](float low, float high, float areaLow, float areaHigh) {
        // Content longer than the area may slide as far as it still covers the area.
        const float excess = (high - low) - (areaHigh - areaLow);
        // With content from 2 to 14 and an area from 0 to 10 the excess is 2 and the limits become
        // -2 and 12. The offset is then -2, and the content, now from 0 to 12, still covers the
        // area.
        if (excess > 0) {
            areaLow -= excess;
            areaHigh += excess;
        }
        float offset = 0;
        // At most one of the two corrections applies, because the area is by now at least as long
        // as the content.
        if (low < areaLow)
            offset += areaLow - low;
        if (high > areaHigh)
            offset -= high - areaHigh;
        return offset;
    };
    return {axis(minRect.x, maxRect.x, minArea.x, maxArea.x), axis(minRect.y, maxRect.y, minArea.y, maxArea.y)};
}

Vector3 VellumMath::CalculateConstrainOffset(const ToolkitPanel& panel, Vector2 min, Vector2 max) {
    const Plinth::Vector4 clip = panel.FinalClipRegion();
    // The clip region holds its centre in x and y and its size in z and w: a centre of 0 and a
    // width of 200 give -100 to 100. A softness of 10 narrows that to -90 to 90.
    Vector2 minArea{clip.x - clip.z / 2, clip.y - clip.w / 2};
    Vector2 maxArea{clip.x + clip.z / 2, clip.y + clip.w / 2};
    if (panel.Clipping() == Clipping::SoftClip) {
        minArea = minArea + panel.ClipSoftness();
        maxArea = maxArea - panel.ClipSoftness();
    }
    const Vector2 offset = ConstrainRect(min, max, minArea, maxArea);
    return {offset.x, offset.y, 0};
}

Vector3 VellumMath::ScreenDeltaToWorld(const SceneObject* object, Vector2 pixels) {
    const ToolkitRoot* root = object ? ToolkitRoot::Find(*object) : nullptr;
    // With no object or no root above it, a pixel counts as one world unit.
    if (!root)
        return {pixels.x, pixels.y, 0};
    // The root counts a screen pixel as so many of its units, and its scale turns those into the world's.
    const Vector3 scale = root->Owner().WorldScale();
    const float units = root->PixelSizeAdjustment();
    // With 1.5 units to a pixel and a root scale of 0.01, ten pixels make 0.15.
    return {pixels.x * units * scale.x, pixels.y * units * scale.y, 0};
}

float VellumMath::Lerp(float from, float to, float factor) {
    return from + (to - from) * std::clamp(factor, 0.0F, 1.0F);
}

float VellumMath::SpringLerp(float strength, float deltaTime) {
    // A constant pull over time decays the distance exponentially; the product of the frames' factors depends on
    // their total length alone.
    return 1 - std::exp(-std::fmax(strength, 0.0F) * std::fmax(deltaTime, 0.0F));
}

float VellumMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    return Lerp(from, to, SpringLerp(strength, deltaTime));
}

// One fraction serves all the axes, so the point moves straight towards its target and does not
// pass it.
Vector2 VellumMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

Vector3 VellumMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

} // namespace Vellum
