#pragma once

#include "engine/entity.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>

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

namespace Detail {

// What casting a component to `T` gives, learned per concrete class of component: a concrete class fixes where its
// `T` part lies from the start of the whole object, or that it has none, so the search through the class hierarchy,
// which compares mangled names, runs once per class instead of at every lookup. Each thread learns its own.
template <class T>
struct CastTable {
    static constexpr std::ptrdiff_t NONE = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr unsigned SIZE = 8;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = NONE;
    };
    Entry entries[SIZE];
    unsigned next = 0;
};

template <class T>
inline thread_local CastTable<T> t_CastTable;

} // namespace Detail

// `dynamic_cast<T*>(component)`, without the hierarchy search once the component's class has been seen.
template <class T>
T* ComponentCast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Plain, Component>) {
        return component;
    } else {
        if (!component)
            return nullptr;
        using Table = Detail::CastTable<Plain>;
        Table& table = Detail::t_CastTable<Plain>;
        const std::type_info* type = &typeid(*component);
        char* whole = static_cast<char*>(dynamic_cast<void*>(component));
        for (const typename Table::Entry& entry : table.entries) {
            if (entry.type == type)
                return entry.offset == Table::NONE ? nullptr : reinterpret_cast<Plain*>(whole + entry.offset);
        }
        Plain* found = dynamic_cast<Plain*>(component);
        typename Table::Entry& learned = table.entries[table.next++ % Table::SIZE];
        learned.type = type;
        learned.offset = found ? reinterpret_cast<char*>(found) - whole : Table::NONE;
        return found;
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

} // namespace Plinth
