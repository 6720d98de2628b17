#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/geometry.h"
#include "engine/math.h"

#include <optional>
#include <span>

namespace Plinth {

// A cylinder with round ends in its owner's space, along one of its axes (0 X, 1 Y, 2 Z), `height` from end to end.
// Rays hit it while it runs; a trigger tells the components of its object, and those of the other's, when another
// collider begins or stops touching it: each that shows scripts the method `OnTriggerEnter` or `OnTriggerExit` is
// called with the other collider.
class CapsuleCollider final : public Behaviour {
public:
    // In the order in which they were enabled. One that died unseen reads as null.
    static std::span<const Handle<CapsuleCollider>> Running() { return All(); }

    Vector3 center;
    float radius = 0.5F;
    float height = 2;
    int direction = 1;
    bool isTrigger = false;

    // The middle line's ends and the radius in the world. The owner's largest scale across the line scales the radius.
    struct Shape {
        Vector3 from;
        Vector3 to;
        float radius;
    };
    Shape WorldShape() const;
    // The box along the world's axes around it.
    Bounds WorldBounds() const;
    // How far along the ray, in units of `direction`, it first meets the capsule; nothing when it misses or starts
    // inside it.
    std::optional<float> Raycast(Vector3 origin, Vector3 direction) const;
    // Whether the two capsules touch.
    static bool Touch(const Shape& a, const Shape& b);

private:
    static std::vector<Handle<CapsuleCollider>>& All() {
        static auto& all = *new std::vector<Handle<CapsuleCollider>>;
        return all;
    }

    void OnEnable() override { All().push_back(this); }
    void OnDisable() override { std::erase(All(), this); }
};

} // namespace Plinth
