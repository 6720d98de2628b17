/*
 * Reduces a capsule to a line segment and a radius in the world, and answers the rest from that.
 * `WorldShape` makes this shape, `WorldBounds` and `Raycast` start from it, and `Touch` compares
 * two by the distance between their segments. `Raycast` uses the same distance, with a segment of
 * no length, to tell whether it starts inside.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Plinth {
namespace {

using V = Vector3;

// The squared distance between the closest points of two segments.
float SegmentsApartSquared(V p1, V q1, V p2, V q2) {
    // The points are p1 + d1 * s and p2 + d2 * t, with s and t kept from 0 to 1; a segment no
    // longer than a millionth counts as a point.
    const V d1 = q1 - p1;
    const V d2 = q2 - p2;
    const V r = p1 - p2;
    const float a = V::Dot(d1, d1);
    const float e = V::Dot(d2, d2);
    const float f = V::Dot(d2, r);
    float s = 0;
    float t = 0;
    constexpr float TINY = 1e-12F;
    if (a <= TINY && e <= TINY) {
        s = t = 0;
    } else if (a <= TINY) {
        t = std::clamp(f / e, 0.0F, 1.0F);
    } else {
        const float c = V::Dot(d1, r);
        if (e <= TINY) {
            s = std::clamp(-c / a, 0.0F, 1.0F);
        } else {
            const float b = V::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0. If the t that
            // belongs to s falls off the second segment, it moves to the end it passed and s is
            // found anew for that end.
            s = denominator > TINY ? std::clamp((b * f - c * e) / denominator, 0.0F, 1.0F) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0F, 1.0F);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0F, 1.0F);
            }
        }
    }
    const V apart = (p1 + d1 * s) - (p2 + d2 * t);
    return V::Dot(apart, apart);
}

// Where a ray of unit direction first enters a ball; nothing when it misses.
std::optional<float> EnterBall(V origin, V way, V middle, float radius) {
    const V from = origin - middle;
    // With a unit direction, t solves t * t + 2 * b * t + c = 0. From 5 away towards a ball of
    // radius 1, b is -5, c 24 and h 1, so the ray enters at 4; a negative t lies behind the start.
    const float b = V::Dot(way, from);
    const float c = V::Dot(from, from) - radius * radius;
    const float h = b * b - c;
    if (h < 0)
        return std::nullopt;
    const float t = -b - std::sqrt(h);
    return t >= 0 ? std::optional(t) : std::nullopt;
}

} // namespace

CapsuleCollider::Shape CapsuleCollider::WorldShape() const {
    const int axis = std::clamp(direction, 0, 2);
    V along;
    (axis == 0 ? along.x : axis == 1 ? along.y : along.z) = 1;
    // Height 2 and radius 0.5 leave ends 0.5 from the center; a height below two radii leaves a
    // ball.
    const float half = std::fmax(height / 2 - radius, 0.0F);
    const Matrix4& toWorld = Owner().LocalToWorld();
    const V scale = Owner().WorldScale();
    const float across = axis == 0   ? std::fmax(std::fabs(scale.y), std::fabs(scale.z))
                         : axis == 1 ? std::fmax(std::fabs(scale.x), std::fabs(scale.z))
                                     : std::fmax(std::fabs(scale.x), std::fabs(scale.y));
    return {toWorld.TransformPoint(center - along * half), toWorld.TransformPoint(center + along * half),
            std::fabs(radius) * across};
}

Bounds CapsuleCollider::WorldBounds() const {
    const auto [from, to, r] = WorldShape();
    const V ends[] = {from - V{r, r, r}, from + V{r, r, r}, to - V{r, r, r}, to + V{r, r, r}};
    return Bounds::Around(ends);
}

std::optional<float> CapsuleCollider::Raycast(V origin, V way) const {
    const float length = way.Length();
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    const V unit = way / length;
    const auto [from, to, r] = WorldShape();
    // A ray that starts inside meets no surface on its way in.
    if (SegmentsApartSquared(origin, origin, from, to) <= r * r)
        return std::nullopt;
    // The capsule is a cylinder and two balls; the ray enters it where it first enters one of them.
    std::optional<float> nearest;
    const auto consider = [&](std::optional<float> t) {
        if (t && (!nearest || *t < *nearest))
            nearest = t;
    };
    consider(EnterBall(origin, unit, from, r));
    consider(EnterBall(origin, unit, to, r));
    const V axis = to - from;
    const V offset = origin - from;
    const float axisSquared = V::Dot(axis, axis);
    const float axisAlong = V::Dot(axis, unit);
    const float axisOffset = V::Dot(axis, offset);
    // Near 0 when the ray runs along the axis, where it can enter through the round ends alone.
    const float a = axisSquared - axisAlong * axisAlong;
    if (axisSquared > 0 && a > 1e-9F * axisSquared) {
        const float b = axisSquared * V::Dot(unit, offset) - axisOffset * axisAlong;
        const float c = axisSquared * V::Dot(offset, offset) - axisOffset * axisOffset - r * r * axisSquared;
        const float h = b * b - a * c;
        if (h >= 0) {
            const float t = (-b - std::sqrt(h)) / a;
            // The place along the axis, scaled so that `from` is 0 and `to` is `axisSquared`; a
            // hit beyond either end is left to the balls.
            const float y = axisOffset + t * axisAlong;
            if (t >= 0 && y > 0 && y < axisSquared)
                consider(t);
        }
    }
    if (!nearest)
        return std::nullopt;
    // Back to units of `way`: 6 along a direction of length 2 is 3.
    return *nearest / length;
}

bool CapsuleCollider::Touch(const Shape& a, const Shape& b) {
    const float reach = a.radius + b.radius;
    // Squares are compared to spare the root; capsules that just meet count as touching.
    return SegmentsApartSquared(a.from, a.to, b.from, b.to) <= reach * reach;
}

} // namespace Plinth
