#pragma once

#include "script/value.h"

namespace Quill::Script {

// What a script sees of a compiled list: [] from 0, #, pairs, Count, Add, Insert, RemoveAt, Remove, Contains,
// IndexOf and Clear. Positions have been checked against `Count` when these are called.
class ListView : public Object {
public:
    // An array has a fixed length. The elements of an untyped list may be any values.
    enum class Form { Array, Typed, Untyped };

    virtual Form GetForm() const { return Form::Array; }
    virtual std::size_t Count() = 0;
    virtual void Push(Stack stack, std::size_t position) = 0;
    virtual void Set(std::size_t position, Stack stack, int value) = 0;
    // These raise unless overridden, which suits a list of fixed length.
    virtual void Insert(std::size_t position, Stack stack, int value);
    virtual void Erase(std::size_t position, std::size_t count);
};

// What a script sees of a compiled map or set: [], #, pairs, and removal by assigning nil. It has no methods, so
// no key is ever hidden. A walk sees the keys that were there at its start and have not been removed since.
class MapView : public Object {
public:
    // The names of the types of keys and values, where the map knows them: "int32", "string", a class's.
    using Types = std::pair<std::string_view, std::string_view>;
    static constexpr Types UNTYPED{"any", "any"};

    virtual Types GetTypes() const { return {}; }
    virtual std::size_t Count() = 0;
    // Pushes nil for a key that is not there.
    virtual void Push(Stack stack, int key) = 0;
    // Pushes every key in order, calling `afterEach` to take it off the stack.
    virtual void PushKeys(Stack stack, FunctionRef<void()> afterEach) = 0;
    virtual void Set(Stack stack, int key, int value) = 0;
    virtual void Erase(Stack stack, int key) = 0;
};

// What a script sees of an `Event`: Add, Remove and Clear.
class EventView : public Object {
public:
    virtual void Add(Stack stack, int listener) = 0;
    virtual void Remove(Stack stack, int listener) = 0;
    virtual void Set(Stack stack, int listener) = 0;
    virtual void Clear() = 0;
};

// A view's way to a container that is part of an object. It keeps the object from being collected, and raises
// once the object is dead.
template <class Container>
class Borrowed {
public:
    // `owner` is the stack index of the object or value, or 0 for a container that lives as long as the process. A
    // value lives inside its script value, which the anchor keeps; an object may be destroyed all the same.
    Borrowed(Container& container, Stack stack, int owner) : m_Container(&container) {
        if (owner != 0) {
            m_Anchor = New<Anchor>(stack, owner);
            m_Owner = stack.ObjectAt(owner);
            m_OfObject = m_Owner.Get() != nullptr;
        }
    }

    Container& Get() const {
        if (m_OfObject && !m_Owner)
            throw Error("the object that this belongs to has been destroyed");
        return *m_Container;
    }

private:
    Container* m_Container;
    Ref<Anchor> m_Anchor;
    Handle<Object> m_Owner;
    bool m_OfObject = false;
};

// A view's way to a container of its own.
template <class Container>
struct Owned {
    Container container;

    Container& Get() { return container; }
};

} // namespace Quill::Script
