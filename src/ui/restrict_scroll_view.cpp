/*
 * Corrects where scroll view content rests, working in the space of the panel's clip.
 * RestrictWithinBounds is the entry: it takes the content's bounds, has CalculateConstrainOffset
 * and ConstrainRect work out the offset, drops the axes the caller excludes, then jumps or springs
 * there. ConstrainRect compares lengths on each axis separately, so content may be too long one
 * way and short the other. AlignToEnd goes its own way and uses only the clip area and the bounds.
 */
#include "ui/restrict_scroll_view.h"

#include "base/numbers.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"
#include "toolkit/spring_panel.h"

namespace Quill::UI {
namespace {

using Plinth::Vector2;
using Plinth::Vector3;

// Offsets shorter than this, squared, leave the content where it is.
constexpr float RESTRICT_MIN = 1;

struct Area {
    Vector2 min;
    Vector2 max;
};

// The clip holds a centre in x and y and a size in z and w: (0, 0, 200, 100) becomes -100..100 by
// -50..50. A soft clip loses its faded border on both sides, so that content rests inside the
// fully drawn part.
Area ConstraintArea(const Vellum::ToolkitPanel& panel) {
    const Plinth::Vector4 clip = panel.FinalClipRegion();
    Area area{{clip.x - clip.z / 2, clip.y - clip.w / 2}, {clip.x + clip.z / 2, clip.y + clip.w / 2}};
    if (panel.Clipping() == Vellum::Clipping::SoftClip) {
        area.min = area.min + panel.ClipSoftness();
        area.max = area.max - panel.ClipSoftness();
    }
    return area;
}

// The toolkit's rule for content longer than the area: it may slide as far as it still covers it.
float CoverArea(float low, float high, float areaLow, float areaHigh) {
    // With an area of 0..100 and content at -250..50, the excess is 200, the lowest start allowed
    // is -200 and the offset is 50, leaving the content at -200..100. With a positive excess at
    // most one of the two tests can hold.
    const float excess = (high - low) - (areaHigh - areaLow);
    float offset = 0;
    if (low < areaLow - excess)
        offset += (areaLow - excess) - low;
    if (high > areaHigh + excess)
        offset -= high - (areaHigh + excess);
    return offset;
}

float Centre(float low, float high, float areaLow, float areaHigh) {
    return (areaLow + areaHigh) / 2 - (low + high) / 2;
}

Vector3 Scaled(Vector3 v, Vector3 scale) {
    return {v.x * scale.x, v.y * scale.y, v.z * scale.z};
}

} // namespace

Vector3 CUIRestrictScrollView::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    HOTFIX(CUIRestrictScrollView, CalculateConstrainOffset, min, max);
    const Vellum::ToolkitPanel* panel = Panel();
    if (!panel)
        return {};
    const Area area = ConstraintArea(*panel);
    const Vector2 offset = ConstrainRect(min, max, area.min, area.max);
    return {offset.x, offset.y, 0};
}

Vector2 CUIRestrictScrollView::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) const {
    HOTFIX(CUIRestrictScrollView, ConstrainRect, minRect, maxRect, minArea, maxArea);
    const bool longerX = maxRect.x - minRect.x > maxArea.x - minArea.x;
    const bool longerY = maxRect.y - minRect.y > maxArea.y - minArea.y;
    const float coverX = longerX ? CoverArea(minRect.x, maxRect.x, minArea.x, maxArea.x) : 0;
    const float coverY = longerY ? CoverArea(minRect.y, maxRect.y, minArea.y, maxArea.y) : 0;
    // An edge restricts its own axis only; the centre restricts both.
    switch (restrictDirection) {
    // The y axis grows upwards, so the top edge is the maximum: content at 20..80 in an area of
    // -100..100 moves up by 20.
    case RestrictDirection::Top:
        return {0, longerY ? coverY : maxArea.y - maxRect.y};
    case RestrictDirection::Left:
        return {longerX ? coverX : minArea.x - minRect.x, 0};
    case RestrictDirection::Right:
        return {longerX ? coverX : maxArea.x - maxRect.x, 0};
    case RestrictDirection::Center:
        return {longerX ? coverX : Centre(minRect.x, maxRect.x, minArea.x, maxArea.x),
                longerY ? coverY : Centre(minRect.y, maxRect.y, minArea.y, maxArea.y)};
    }
    return {};
}

bool CUIRestrictScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    HOTFIX(CUIRestrictScrollView, RestrictWithinBounds, instant, horizontal, vertical);
    const Vellum::Bounds& bounds = GetBounds();
    Vector3 offset = CalculateConstrainOffset({bounds.Min().x, bounds.Min().y}, {bounds.Max().x, bounds.Max().y});
    if (!horizontal)
        offset.x = 0;
    if (!vertical)
        offset.y = 0;
    // An offset of (0.6, 0.8) has a squared length of 1 and still counts as in place. The excluded
    // axes are zeroed before this test, so an error on them alone reports false.
    if (offset.x * offset.x + offset.y * offset.y <= RESTRICT_MIN)
        return false;
    Plinth::SceneObject& object = Owner();
    // The offset is measured in the content's space, while the object moves in its parent's, hence
    // the scale.
    const Vector3 relative = Scaled(offset, object.LocalScale());
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(relative);
    } else {
        const Vector3 target = object.LocalPosition() + relative;
        // The spring's target is rounded to whole units in x and y, so that the content comes to
        // rest on them; z is passed on as it is.
        Vellum::ToolkitSpringPanel::Begin(&object,
                                          {static_cast<float>(RoundHalfToEven<int>(target.x)),
                                           static_cast<float>(RoundHalfToEven<int>(target.y)), target.z},
                                          SPRING_STRENGTH);
        SetWantsUpdate(true);
    }
    // A glide left running would push against the spring.
    currentMomentum = {};
    scrollAmount = 0;
    return true;
}

void CUIRestrictScrollView::AlignToEnd() {
    HOTFIX(CUIRestrictScrollView, AlignToEnd);
    ResetPosition();
    const Vellum::ToolkitPanel* panel = Panel();
    if (!panel)
        return;
    const Vellum::Bounds& bounds = GetBounds();
    Area area = ConstraintArea(*panel);
    const float excess = bounds.size.y - (area.max.y - area.min.y);
    // Stretching the area by the excess makes one top alignment serve both cases. With an area of
    // -100..100 and content 500 tall, the excess is 300 and the content's top goes to 400, which
    // puts its bottom at -100. Shorter content has its top put at 100.
    if (excess > 0) {
        area.max.y += excess;
        area.min.y -= excess;
    }
    MoveRelative({0, -(bounds.Max().y - area.max.y), 0});
}

} // namespace Quill::UI
