/*
 * Lets scripts use the capsule collider, the result of a ray hit and the ray queries by
 * registering each with the binding layer under a "Plinth." name.
 */
#include "engine/physics/physics.h"

#include "engine/bindings/bindings.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene_object.h"
#include "script/bind.h"

namespace Plinth {

using namespace Quill::Script;

void BindPhysics() {
    Class<CapsuleCollider, Behaviour>("Plinth.CapsuleCollider")
        .Stored("center", &CapsuleCollider::center)
        .Stored("radius", &CapsuleCollider::radius)
        .Stored("height", &CapsuleCollider::height)
        .Stored("direction", &CapsuleCollider::direction)
        .Stored("isTrigger", &CapsuleCollider::isTrigger)
        .Method("Raycast", &CapsuleCollider::Raycast)
        .Property("bounds", &CapsuleCollider::WorldBounds);

    // The lambdas take the hit by const reference and return their member by value, and no setter
    // goes with them, so a hit is bound for reading only.
    Class<Physics::RaycastHit>("Plinth.RaycastHit")
        .Property("collider", [](const Physics::RaycastHit& self) { return self.collider; })
        .Property("point", [](const Physics::RaycastHit& self) { return self.point; })
        .Property("distance", [](const Physics::RaycastHit& self) { return self.distance; });

    // A function pointer carries no default arguments, so each shorter call form is registered as
    // a lambda in which C++ fills in what the script left out.
    Module("Plinth.Physics")
        .Static("Raycast", Physics::Raycast)
        .Static("Raycast", [](Vector3 origin, Vector3 direction) { return Physics::Raycast(origin, direction); })
        .Static("Raycast", [](Vector3 origin, Vector3 direction,
                              float maxDistance) { return Physics::Raycast(origin, direction, maxDistance); })
        .Static("RaycastAll", Physics::RaycastAll)
        .Static("RaycastAll", [](Vector3 origin, Vector3 direction) { return Physics::RaycastAll(origin, direction); });
}

} // namespace Plinth
