/*
 * Passes a component's name and its change marks on to the scene object that owns it, and takes
 * the component out of that object when it is destroyed.
 */
#include "engine/component.h"

#include "engine/scene_object.h"

namespace Plinth {

SceneObject& Component::Owner() const {
    return *m_Owner;
}

const std::string& Component::Name() const {
    return m_Owner ? m_Owner->Name() : Entity::Name();
}

void Component::SetName(std::string name) {
    Owner().SetName(std::move(name));
}

void Component::MarkChanged() {
    if (SceneObject* owner = m_Owner.Get())
        owner->MarkChanged();
}

bool Component::OwnerIsActive() const {
    const SceneObject* owner = m_Owner.Get();
    return owner && owner->ActiveInHierarchy();
}

void Component::Dismantle() {
    // `Retire` and `MarkChanged` may need the owner, so both run before the handle is cleared.
    Retire();
    MarkChanged();
    if (SceneObject* owner = std::exchange(m_Owner, nullptr).Get())
        std::erase(owner->m_Components, this);
}

} // namespace Plinth
