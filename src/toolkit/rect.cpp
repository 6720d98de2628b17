/*
 * Keeps a rectangle's edges attached to other objects. Setters only record targets and mark the
 * anchors pending; OnUpdate, or a direct UpdateAnchors, then works out four edges in the parent's
 * space and passes them to the derived class through OnAnchor. Updates are switched off again when
 * neither the anchors nor the derived class need them.
 */
#include "toolkit/rect.h"

#include "base/numbers.h"
#include "script/hotfix.h"

#include <cmath>

namespace Vellum {
namespace {

// Indexes the array that GetSides fills, so the two orders must agree.
enum Side { LEFT, TOP, RIGHT, BOTTOM };

Vector3 Middle(Vector3 a, Vector3 b) {
    return (a + b) * 0.5F;
}

float Lerp(float from, float to, float at) {
    return from + (to - from) * at;
}

} // namespace

void ToolkitRect::AnchorPoint::Set(float toRelative, float toAbsolute) {
    relative = toRelative;
    // Rounds to the nearest whole number with halves going up: 2.5 gives 3 and -2.5 gives -2.
    absolute = Quill::Saturate<int>(std::floor(toAbsolute + 0.5F));
}

bool ToolkitRect::IsAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void ToolkitRect::SetAnchor(SceneObject* target) {
    HOTFIX(ToolkitRect, SetAnchor, target);
    for (AnchorPoint* anchor : {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor})
        anchor->target = target;
    // Letting go leaves the fractions and offsets as they were; without targets they have no
    // effect.
    if (target) {
        leftAnchor.Set(0, 0);
        bottomAnchor.Set(0, 0);
        rightAnchor.Set(1, 0);
        topAnchor.Set(1, 0);
    }
    ResetAnchors();
}

void ToolkitRect::SetAnchor(SceneObject* target, int left, int bottom, int right, int top) {
    HOTFIX(ToolkitRect, SetAnchor, target, left, bottom, right, top);
    for (AnchorPoint* anchor : {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor})
        anchor->target = target;
    // Offsets are added, so 10, 10, -10, -10 leaves a border of 10 inside the target.
    leftAnchor.Set(0, static_cast<float>(left));
    bottomAnchor.Set(0, static_cast<float>(bottom));
    rightAnchor.Set(1, static_cast<float>(right));
    topAnchor.Set(1, static_cast<float>(top));
    ResetAnchors();
}

void ToolkitRect::ResetAnchors() {
    HOTFIX(ToolkitRect, ResetAnchors);
    m_AnchorsPending = true;
    SetWantsUpdate(IsAnchored());
}

void ToolkitRect::ResetAndUpdateAnchors() {
    HOTFIX(ToolkitRect, ResetAndUpdateAnchors);
    ResetAnchors();
    UpdateAnchors();
}

void ToolkitRect::UpdateAnchors() {
    HOTFIX(ToolkitRect, UpdateAnchors);
    m_AnchorsPending = false;
    if (!IsAnchored())
        return;
    // An edge without a target stays where it is, so its current place is read in the same space
    // as the anchored ones.
    const Corners sides = GetSides(Owner().Parent());
    const float left = leftAnchor.target ? EdgeOf(leftAnchor, LEFT) : sides[LEFT].x;
    const float right = rightAnchor.target ? EdgeOf(rightAnchor, RIGHT) : sides[RIGHT].x;
    const float bottom = bottomAnchor.target ? EdgeOf(bottomAnchor, BOTTOM) : sides[BOTTOM].y;
    const float top = topAnchor.target ? EdgeOf(topAnchor, TOP) : sides[TOP].y;
    OnAnchor(left, bottom, right, top);
    onAnchor();
}

Corners ToolkitRect::GetSides(const SceneObject* relativeTo) const {
    const Corners corners = WorldCorners();
    // Neighbouring corners are paired so that the middles come out as left, top, right, bottom.
    Corners sides{Middle(corners[0], corners[1]), Middle(corners[1], corners[2]), Middle(corners[2], corners[3]),
                  Middle(corners[3], corners[0])};
    if (relativeTo) {
        const Plinth::Matrix4 toLocal = relativeTo->LocalToWorld().Inverse();
        for (Vector3& side : sides)
            side = toLocal.TransformPoint(side);
    }
    return sides;
}

// The anchor must have a live target, which UpdateAnchors checks first. For a target spanning 0 to
// 200, a fraction of 0.5 and an offset of -10 give 90.
float ToolkitRect::EdgeOf(const AnchorPoint& anchor, int side) const {
    SceneObject& target = *anchor.target;
    const SceneObject* parent = Owner().Parent();
    const bool horizontal = side == LEFT || side == RIGHT;
    if (const auto* rect = target.GetComponent<ToolkitRect>()) {
        const Corners sides = rect->GetSides(parent);
        const float low = horizontal ? sides[LEFT].x : sides[BOTTOM].y;
        const float high = horizontal ? sides[RIGHT].x : sides[TOP].y;
        return Lerp(low, high, anchor.relative) + static_cast<float>(anchor.absolute);
    }
    // A plain object has no extent, so the fraction is ignored and only the offset counts.
    Vector3 point = target.Position();
    if (parent)
        point = parent->InverseTransformPoint(point);
    return (horizontal ? point.x : point.y) + static_cast<float>(anchor.absolute);
}

void ToolkitRect::OnEnable() {
    // The other modes need no mark here: OnUpdate recomputes in every update, and OnStart is
    // marked when starting.
    if (updateAnchors == AnchorUpdate::OnEnable)
        m_AnchorsPending = true;
    SetWantsUpdate(IsAnchored());
}

void ToolkitRect::OnStart() {
    m_AnchorsPending = true;
}

void ToolkitRect::OnUpdate() {
    if (m_AnchorsPending || updateAnchors == AnchorUpdate::OnUpdate)
        UpdateAnchors();
    // One pass is enough for the other modes, so updates then go on only if the derived class
    // wants them. Targets are checked again because they can disappear.
    if (updateAnchors != AnchorUpdate::OnUpdate || !IsAnchored())
        SetWantsUpdate(WantsEveryUpdate());
    else
        SetWantsUpdate(true);
    // Comes after the anchors, so the frame's work sees the edges already moved.
    OnFrame();
}

} // namespace Vellum
