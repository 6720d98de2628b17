#include "engine/physics/physics.h"

#include "engine/box_collider.h"
#include "engine/frame.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Plinth {
namespace {

bool OnLayers(const Component& collider, int layerMask) {
    const int layer = collider.Owner().Layer();
    return layer >= 0 && layer < Layers::COUNT && (layerMask >> layer & 1) != 0;
}

struct Contact {
    Handle<CapsuleCollider> first;
    Handle<CapsuleCollider> second;
    // The places of the two among the running colliders when the pair was found, the earlier one high: the order in
    // which a step tells of its contacts.
    std::uint64_t order = 0;
};

// The pairs of one step by the ids of their handles, which no two objects share: a handle of a collider that died
// never matches a living one. Open addressing over a table that is kept, so that a steady step does not allocate.
class PairSet {
public:
    void Reset(std::size_t count) {
        if (count == 0 && m_Slots.empty())
            return;
        std::size_t size = 16;
        while (size < count * 2)
            size *= 2;
        if (size > m_Slots.size()) {
            m_Slots.assign(size, {});
            m_Stamp = 0;
        }
        if (++m_Stamp == 0) {
            std::ranges::fill(m_Slots, Slot{});
            m_Stamp = 1;
        }
    }

    void Insert(const Contact& contact) {
        const std::uint64_t first = contact.first.Id();
        const std::uint64_t second = contact.second.Id();
        for (std::size_t at = Start(first, second);; at = (at + 1) & (m_Slots.size() - 1)) {
            Slot& slot = m_Slots[at];
            if (slot.stamp != m_Stamp) {
                slot = {first, second, m_Stamp};
                return;
            }
            if (slot.first == first && slot.second == second)
                return;
        }
    }

    bool Contains(const Contact& contact) const {
        if (m_Slots.empty())
            return false;
        const std::uint64_t first = contact.first.Id();
        const std::uint64_t second = contact.second.Id();
        for (std::size_t at = Start(first, second);; at = (at + 1) & (m_Slots.size() - 1)) {
            const Slot& slot = m_Slots[at];
            if (slot.stamp != m_Stamp)
                return false;
            if (slot.first == first && slot.second == second)
                return true;
        }
    }

private:
    struct Slot {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        std::uint32_t stamp = 0;
    };

    std::size_t Start(std::uint64_t first, std::uint64_t second) const {
        std::uint64_t mixed = (first * 0x9E3779B97F4A7C15ULL) ^ (second + 0x632BE59BD9B4E019ULL + (first << 6));
        mixed ^= mixed >> 29;
        mixed *= 0xBF58476D1CE4E5B9ULL;
        mixed ^= mixed >> 32;
        return static_cast<std::size_t>(mixed) & (m_Slots.size() - 1);
    }

    std::vector<Slot> m_Slots;
    std::uint32_t m_Stamp = 0;
};

// The box along the world's axes around a capsule, a little larger than its shape so that rounding never keeps out
// a pair that the exact test would let touch. A shape that is not a number anywhere is tested against every other.
struct Extent {
    std::array<float, 3> low;
    std::array<float, 3> high;

    static Extent Around(const CapsuleCollider::Shape& shape) {
        const float from[3] = {shape.from.x, shape.from.y, shape.from.z};
        const float to[3] = {shape.to.x, shape.to.y, shape.to.z};
        Extent extent;
        float largest = shape.radius;
        for (int axis = 0; axis < 3; ++axis) {
            extent.low[axis] = std::fmin(from[axis], to[axis]) - shape.radius;
            extent.high[axis] = std::fmax(from[axis], to[axis]) + shape.radius;
            largest = std::fmax(largest, std::fmax(std::fabs(from[axis]), std::fabs(to[axis])));
        }
        const float slack = largest * 1e-4F + 1e-6F;
        for (int axis = 0; axis < 3; ++axis) {
            extent.low[axis] -= slack;
            extent.high[axis] += slack;
            if (std::isnan(extent.low[axis]) || std::isnan(extent.high[axis]) || std::isnan(slack)) {
                extent.low.fill(-INFINITY);
                extent.high.fill(INFINITY);
                break;
            }
        }
        return extent;
    }

    bool MeetsAcross(const Extent& other) const {
        return low[1] <= other.high[1] && other.low[1] <= high[1] && low[2] <= other.high[2] && other.low[2] <= high[2];
    }
};

struct Touching {
    std::vector<Contact> contacts;
    PairSet pairs;
};

Touching& Touched() {
    static auto& touching = *new Touching;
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
    std::vector<Extent> extents;
    // Resolved once: nothing that runs while pairs are sought can destroy one.
    std::vector<const CapsuleCollider*> colliders;
    // The running colliders by the low x of their boxes.
    std::vector<std::uint32_t> sweep;
    Touching now;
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

// Pairs are found anew each frame, by sweeping the colliders' boxes along x; a contact begins when a pair appears and
// ends when it goes while both are there. The calls go out once the pairs are known, in the order of the colliders'
// places among the running ones, since a callback may move, disable or destroy any of them.
void Frame::StepContacts() {
    Touching& touching = Touched();
    ContactScratch& scratch = Scratch();
    std::vector<Handle<CapsuleCollider>>& running = scratch.running;
    running.clear();
    for (const Handle<CapsuleCollider>& each : CapsuleCollider::Running()) {
        if (each)
            running.push_back(each);
    }
    std::vector<CapsuleCollider::Shape>& shapes = scratch.shapes;
    std::vector<Extent>& extents = scratch.extents;
    std::vector<const CapsuleCollider*>& colliders = scratch.colliders;
    shapes.clear();
    extents.clear();
    colliders.clear();
    for (const Handle<CapsuleCollider>& each : running) {
        colliders.push_back(each.Get());
        shapes.push_back(each->WorldShape());
        extents.push_back(Extent::Around(shapes.back()));
    }
    std::vector<std::uint32_t>& sweep = scratch.sweep;
    sweep.resize(running.size());
    for (std::uint32_t i = 0; i < sweep.size(); ++i)
        sweep[i] = i;
    std::ranges::sort(sweep, {}, [&](std::uint32_t i) { return extents[i].low[0]; });

    std::vector<Contact>& now = scratch.now.contacts;
    now.clear();
    for (std::size_t at = 0; at < sweep.size(); ++at) {
        const Extent& extent = extents[sweep[at]];
        for (std::size_t next = at + 1; next < sweep.size() && extents[sweep[next]].low[0] <= extent.high[0]; ++next) {
            if (!extent.MeetsAcross(extents[sweep[next]]))
                continue;
            const std::uint32_t i = std::min(sweep[at], sweep[next]);
            const std::uint32_t j = std::max(sweep[at], sweep[next]);
            const CapsuleCollider& a = *colliders[i];
            const CapsuleCollider& b = *colliders[j];
            if ((a.isTrigger || b.isTrigger) && &a.Owner() != &b.Owner() &&
                CapsuleCollider::Touch(shapes[i], shapes[j]))
                now.push_back({running[i], running[j], std::uint64_t{i} << 32 | j});
        }
    }
    PairSet& nowPairs = scratch.now.pairs;
    nowPairs.Reset(now.size());
    for (const Contact& contact : now)
        nowPairs.Insert(contact);
    // Copied out, since what the calls below do may step again.
    std::vector<Contact> begun;
    std::vector<Contact> ended;
    for (const Contact& contact : now) {
        if (!touching.pairs.Contains(contact))
            begun.push_back(contact);
    }
    for (const Contact& contact : touching.contacts) {
        if (contact.first && contact.second && !nowPairs.Contains(contact))
            ended.push_back(contact);
    }
    // The old ones become the next step's room.
    std::swap(touching, scratch.now);
    std::ranges::sort(begun, {}, &Contact::order);
    std::ranges::sort(ended, {}, &Contact::order);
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
