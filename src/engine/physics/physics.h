#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <cmath>
#include <optional>
#include <vector>

// Ray casts into the scene's colliders, box and capsule alike, and the contacts of triggers, which are looked for once
// a frame after the behaviours' updates.
namespace Plinth::Physics {

struct RaycastHit {
    Handle<Component> collider;
    Vector3 point;
    // From the ray's origin, in world units.
    float distance = 0;
};

// The nearest collider on a layer of `layerMask` that the ray meets within `maxDistance`; a ray of no length meets
// none.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITY, int layerMask = -1);
// Every such collider, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = INFINITY, int layerMask = -1);

} // namespace Plinth::Physics
