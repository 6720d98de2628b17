/*
 * Tests rays against boxes by moving the ray into the box's space and clipping it against three
 * pairs of parallel faces. RaycastAll applies this to the running colliders, filters by layer and
 * distance, and sorts the hits.
 */
#include "engine/box_collider.h"

#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Plinth {

std::optional<float> BoxCollider::Raycast(Vector3 origin, Vector3 direction) const {
    // In the box's own space it is axis-aligned, and distances along the ray keep their ratio.
    const Matrix4 toLocal = Owner().LocalToWorld().Inverse();
    const Vector3 start = toLocal.TransformPoint(origin);
    // Subtracting two transformed points cancels the translation. The result is not normalised,
    // which keeps distances in units of the caller's direction.
    const Vector3 way = toLocal.TransformPoint(origin + direction) - start;
    const float from[3] = {start.x, start.y, start.z};
    const float along[3] = {way.x, way.y, way.z};
    const float middle[3] = {center.x, center.y, center.z};
    // With a negative size, low and high would trade places and the parallel test below would
    // reject rays inside the box.
    const float half[3] = {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
    float enter = 0;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = middle[axis] - half[axis] - from[axis];
        const float high = middle[axis] + half[axis] - from[axis];
        // A ray parallel to these faces never crosses them, so it misses unless it starts between
        // them. Dividing would give infinities or NaN.
        if (along[axis] == 0) {
            if (low > 0 || high < 0)
                return std::nullopt;
            continue;
        }
        // With a box from -1 to 1, a start at -5 and a step of 2, low is 4 and high is 6, so the
        // ray is inside from 2 to 3.
        float near = low / along[axis];
        float far = high / along[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::fmax(enter, near);
        leave = std::fmin(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    // Still 0 when the ray starts inside the box.
    return enter;
}

std::vector<ColliderHit> BoxCollider::RaycastAll(Vector3 origin, Vector3 direction, int layerMask, float maxDistance) {
    std::vector<ColliderHit> hits;
    for (const Handle<BoxCollider>& each : Running()) {
        const BoxCollider* collider = each.Get();
        if (!collider)
            continue;
        const int layer = collider->Owner().Layer();
        // The range check keeps the shift defined. Layer 3 passes a mask of 8, as 8 >> 3 is 1.
        if (layer < 0 || layer >= 32 || (layerMask >> layer & 1) == 0)
            continue;
        if (const std::optional<float> distance = collider->Raycast(origin, direction);
            distance && *distance <= maxDistance)
            hits.push_back({each, *distance});
    }
    // Equal distances keep the order in which the colliders started to run.
    std::ranges::stable_sort(hits, {}, &ColliderHit::distance);
    return hits;
}

} // namespace Plinth
