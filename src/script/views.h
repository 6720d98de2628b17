#pragma once

#include "script/value.h"

#include <functional>
#include <typeinfo>

namespace Quill::Script {

// What a script sees of a compiled list: [] from 0, #, pairs, Count, Add, Insert, RemoveAt, Remove, Contains,
// IndexOf and Clear. Positions have been checked against `Count` when these are called, and are checked again
// where a conversion or a getter may have run script code since.
class ListView : public Object {
public:
    // An array has a fixed length. The elements of an untyped list may be any values.
    enum class Form { Array, Typed, Untyped };

    virtual Form GetForm() const { return Form::Array; }
    // The list itself, when it is a `type` that may be changed; null otherwise.
    virtual void* Changeable(const std::type_info&) { return nullptr; }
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
    // The map itself, when it is a `type` that may be changed; null otherwise.
    virtual void* Changeable(const std::type_info&) { return nullptr; }
    virtual std::size_t Count() = 0;
    // Pushes nil for a key that is not there.
    virtual void Push(Stack stack, int key) = 0;
    // Pushes every key in order, calling `afterEach` to take it off the stack.
    virtual void PushKeys(Stack stack, FunctionRef<void()> afterEach) = 0;
    virtual void Set(Stack stack, int key, int value) = 0;
    virtual void Erase(Stack stack, int key) = 0;
};

// A value's memory goes with the machine.
void RaiseIfMachineDisposed();

// What a script sees of an `Event`: Add, Remove and Clear.
class EventView : public Object {
public:
    virtual void Add(Stack stack, int listener) = 0;
    virtual void Remove(Stack stack, int listener) = 0;
    virtual void Set(Stack stack, int listener) = 0;
    virtual void Clear() = 0;
};

// What a view keeps of the object or the value that its container belongs to. An object may be destroyed while the
// view lives, and then a use raises; a value lives inside its script value, which the anchor keeps.
template <class C>
class OwnerOf {
public:
    OwnerOf(C& self, Stack stack, int index) : m_Self(&self), m_Anchor(New<Anchor>(stack, index)) {
        if constexpr (std::is_base_of_v<Object, C>)
            m_Alive = &self;
    }

    C& Get() const {
        if constexpr (std::is_base_of_v<Object, C>) {
            if (!m_Alive)
                throw Error("the object that this belongs to has been destroyed");
        } else {
            RaiseIfMachineDisposed();
        }
        return *m_Self;
    }

private:
    C* m_Self;
    Ref<Anchor> m_Anchor;
    Handle<Object> m_Alive;
};

// A view's way to a container that a field holds. The field stays where it is for as long as its owner lives.
template <class C, class T>
class FieldAccess {
public:
    FieldAccess(OwnerOf<C> owner, T C::*field) : m_Owner(std::move(owner)), m_Field(field) {}

    T& Get() const { return m_Owner.Get().*m_Field; }

private:
    OwnerOf<C> m_Owner;
    T C::*m_Field;
};

// A static variable lives as long as the process.
template <class T>
class StaticAccess {
public:
    explicit StaticAccess(T* variable) : m_Variable(variable) {}

    T& Get() const { return *m_Variable; }

private:
    T* m_Variable;
};

// A view's way to a container that a getter of its owner gives. The getter is asked again at each use: what it
// gave once may since have been replaced or freed, and its owner may have gone.
template <class F, class C>
class GetterAccess {
public:
    GetterAccess(F getter, OwnerOf<C> owner) : m_Getter(getter), m_Owner(std::move(owner)) {}

    decltype(auto) Get() const { return std::invoke(m_Getter, m_Owner.Get()); }

private:
    F m_Getter;
    OwnerOf<C> m_Owner;
};

// The same for a static getter.
template <class F>
class GetterAccess<F, void> {
public:
    explicit GetterAccess(F getter) : m_Getter(getter) {}

    decltype(auto) Get() const { return std::invoke(m_Getter); }

private:
    F m_Getter;
};

// A view's way to a container of its own.
template <class Container>
struct Owned {
    Container container;

    Container& Get() { return container; }
};

} // namespace Quill::Script
