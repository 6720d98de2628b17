#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Plinth {

class BoxCollider;

struct ColliderHit {
    Handle<BoxCollider> collider;
    // Along the ray, in units of its direction.
    float distance = 0;
};

// A box in its owner's space that rays can hit while it runs: what the toolkit's UI camera finds under a touch.
class BoxCollider final : public Behaviour {
public:
    // In the order in which they were enabled. One that died unseen reads as null.
    static std::span<const Handle<BoxCollider>> Running() { return All(); }

    Vector3 center;
    Vector3 size;

    // How far along the ray, in units of `direction`, it first meets the box; nothing when it misses or starts past it.
    std::optional<float> Raycast(Vector3 origin, Vector3 direction) const;
    // Every running collider on a layer of `layerMask` that the ray meets within `maxDistance`, nearest first.
    static std::vector<ColliderHit> RaycastAll(Vector3 origin, Vector3 direction, int layerMask = -1,
                                               float maxDistance = INFINITY);

private:
    static std::vector<Handle<BoxCollider>>& All() {
        static auto& all = *new std::vector<Handle<BoxCollider>>;
        return all;
    }

    void OnEnable() override { All().push_back(this); }
    void OnDisable() override { std::erase(All(), this); }
};

} // namespace Plinth
