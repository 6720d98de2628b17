#pragma once

#include "engine/entity.h"
#include "engine/learned_cast.h"

namespace Plinth {

class SceneObject;

// A part of a scene object, which owns it. One whose class is declared to scripts with a default constructor can be
// named in templates and is cloned with its stored fields.
class Component : public Entity {
public:
    // Raises before the component is attached and after it is destroyed.
    SceneObject& Owner() const;

    // Its owner's.
    const std::string& Name() const override;
    void SetName(std::string name) override;

protected:
    // Tells whatever is derived from the owner's tree that it is out of date; see `SceneObject::Revision`.
    void MarkChanged();
    bool OwnerIsActive() const;

private:
    friend class SceneObject;

    void Dismantle() final;
    // The component was attached, or its owner's activity may have changed.
    virtual void Refresh() {}
    // The component or its owner is being destroyed. It may be told more than once.
    virtual void Retire() {}

    Handle<SceneObject> m_Owner;
};

// `dynamic_cast<T*>(component)`, without the hierarchy search once the component's class has been seen.
template <class T>
T* ComponentCast(Component* component) {
    return LearnedCast<T>(component);
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

} // namespace Plinth
