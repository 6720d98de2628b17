#include "engine/physics/physics.h"

#include "engine/box_collider.h"
#include "engine/frame.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene.h"

#include <algorithm>

namespace Plinth {
namespace {

bool OnLayers(const Component& collider, int layerMask) {
    const int layer = collider.Owner().Layer();
    return layer >= 0 && layer < Layers::COUNT && (layerMask >> layer & 1) != 0;
}

struct Contact {
    Handle<CapsuleCollider> first;
    Handle<CapsuleCollider> second;

    bool operator==(const Contact& other) const {
        return first.Get() == other.first.Get() && second.Get() == other.second.Get();
    }
};

std::vector<Contact>& Touching() {
    static auto& touching = *new std::vector<Contact>;
    return touching;
}

void Tell(const Handle<CapsuleCollider>& to, const Handle<CapsuleCollider>& about, std::string_view method) {
    if (to && about)
        Scene::SendMessageNow(to->Owner(), method, Handle<Component>(about.Get()));
}

// What one step finds, kept from frame to frame so that a steady scene steps its contacts without allocating.
struct ContactScratch {
    std::vector<Handle<CapsuleCollider>> running;
    std::vector<CapsuleCollider::Shape> shapes;
    std::vector<Contact> now;
};

ContactScratch& Scratch() {
    static auto& scratch = *new ContactScratch;
    return scratch;
}

} // namespace

std::vector<Physics::RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                     int layerMask) {
    std::vector<RaycastHit> hits;
    const Vector3 way = direction.Normalized();
    if (way == Vector3{})
        return hits;
    for (const ColliderHit& hit : BoxCollider::RaycastAll(origin, way, layerMask, maxDistance))
        hits.push_back({Handle<Component>(hit.collider.Get()), origin + way * hit.distance, hit.distance});
    for (const Handle<CapsuleCollider>& each : CapsuleCollider::Running()) {
        const CapsuleCollider* capsule = each.Get();
        if (!capsule || !OnLayers(*capsule, layerMask))
            continue;
        if (const std::optional<float> distance = capsule->Raycast(origin, way); distance && *distance <= maxDistance)
            hits.push_back({Handle<Component>(each.Get()), origin + way * *distance, *distance});
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<Physics::RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                    int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

// Pairs are found anew each frame; a contact begins when a pair appears and ends when it goes while both are there.
// The calls go out once the pairs are known, since a callback may move, disable or destroy any of them.
void Frame::StepContacts() {
    std::vector<Contact>& touching = Touching();
    ContactScratch& scratch = Scratch();
    std::vector<Handle<CapsuleCollider>>& running = scratch.running;
    running.clear();
    for (const Handle<CapsuleCollider>& each : CapsuleCollider::Running()) {
        if (each)
            running.push_back(each);
    }
    std::vector<CapsuleCollider::Shape>& shapes = scratch.shapes;
    shapes.clear();
    for (const Handle<CapsuleCollider>& each : running)
        shapes.push_back(each->WorldShape());

    std::vector<Contact>& now = scratch.now;
    now.clear();
    for (std::size_t i = 0; i < running.size(); ++i) {
        for (std::size_t j = i + 1; j < running.size(); ++j) {
            const CapsuleCollider& a = *running[i];
            const CapsuleCollider& b = *running[j];
            if ((a.isTrigger || b.isTrigger) && &a.Owner() != &b.Owner() &&
                CapsuleCollider::Touch(shapes[i], shapes[j]))
                now.push_back({running[i], running[j]});
        }
    }
    // Copied out, since what the calls below do may step again.
    std::vector<Contact> begun;
    std::vector<Contact> ended;
    for (const Contact& contact : now) {
        if (std::ranges::find(touching, contact) == touching.end())
            begun.push_back(contact);
    }
    for (const Contact& contact : touching) {
        if (contact.first && contact.second && std::ranges::find(now, contact) == now.end())
            ended.push_back(contact);
    }
    // The old list becomes the next step's room.
    touching.swap(now);
    for (const Contact& contact : begun) {
        Tell(contact.first, contact.second, "OnTriggerEnter");
        Tell(contact.second, contact.first, "OnTriggerEnter");
    }
    for (const Contact& contact : ended) {
        Tell(contact.first, contact.second, "OnTriggerExit");
        Tell(contact.second, contact.first, "OnTriggerExit");
    }
}

} // namespace Plinth
