#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Quill {

namespace Script {
class ClassInfo;
struct Peer;
} // namespace Script

// The root of everything that scripts can hold or that is reached through a handle.
//
// Memory and life are separate. `Ref` counts keep the memory, so code that runs on a referenced object is safe
// whatever its callbacks do. Life ends with `Invalidate` or with the memory: from then on every `Handle` reads as
// null and every use by a script is an error. An object that is a local, a member or a singleton starts with a
// count that nobody releases, so it may be lent out like one made by `New` while a call lasts; a `Ref` to it that
// outlives it, or that releases it, stops a debug build at once.
//
// Counts and handles are not synchronised: an object belongs to one thread at a time, handles to the main thread.
class Object {
public:
    Object() = default;
    // A copy has an identity of its own.
    Object(const Object&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): there is nothing to assign, to oneself or from another.
    Object& operator=(const Object&) noexcept { return *this; }
    // Most objects never had a handle or a script side, and they go without a call.
    virtual ~Object() {
#ifndef QUILL_DEBUG
        if (m_Slot == NO_SLOT && !m_ScriptPointer)
            return;
#endif
        Forget();
    }

    bool IsAlive() const { return m_Slot != DEAD; }
    std::uint32_t RefCount() const { return m_RefCount; }

    void AddRef() const { ++m_RefCount; }
    void DropRef() const {
        if (--m_RefCount == 0) {
#ifdef QUILL_DEBUG
            if (!m_Counted)
                FailUncounted("was released by a count it never had");
#endif
            delete this;
        }
    }

    // Overridden where one C++ type stands for many script classes; null means the class bound to the C++ type.
    virtual const Script::ClassInfo* ScriptClass() const { return nullptr; }

protected:
    void Invalidate();

private:
    friend class HandleBase;
    friend struct Script::Peer;
    template <class T>
    friend class Ref;

    void Forget();
#ifdef QUILL_DEBUG
    [[noreturn]] void FailUncounted(const char* what) const;
#endif

    static constexpr std::uint32_t NO_SLOT = 0;
    static constexpr std::uint32_t DEAD = UINT32_MAX;

    mutable std::uint32_t m_RefCount = 1;
    mutable std::uint32_t m_Slot = NO_SLOT;
    // The script machine's pointer to this object, cleared when the memory goes.
    Object** m_ScriptPointer = nullptr;
#ifdef QUILL_DEBUG
    // Whether its count owns its memory: it was made by `New` or handed to `Ref::Adopt`.
    mutable bool m_Counted = false;
#endif
};

[[noreturn]] void RaiseNullObject();

// A counted reference: keeps the object's memory. It does not turn null when the object dies; `Handle` does.
// Reaching through a null one raises.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object) {
        if (m_Object)
            m_Object->AddRef();
    }
    Ref(const Ref& other) : Ref(other.m_Object) {}
    Ref(Ref&& other) noexcept : m_Object(other.Detach()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(Ref<U> other) : m_Object(other.Detach()) {}
    ~Ref() {
        if (m_Object)
            m_Object->DropRef();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    // Takes over a count that the caller already holds.
    static Ref Adopt(T* object) {
        Ref adopted;
        adopted.m_Object = object;
#ifdef QUILL_DEBUG
        if (object)
            static_cast<const Object*>(object)->m_Counted = true;
#endif
        return adopted;
    }
    // Hands the count to the caller.
    T* Detach() { return std::exchange(m_Object, nullptr); }

    T* Get() const { return m_Object; }
    T* operator->() const {
        if (!m_Object)
            RaiseNullObject();
        return m_Object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_Object != nullptr; }

    // The same object as a `U`, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_Object);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_Object == other.Get();
    }
    bool operator==(const T* other) const { return m_Object == other; }

private:
    T* m_Object = nullptr;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

namespace Detail {
// One slot of the table that handles resolve through: the object that holds it, and how many objects held it before.
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
};
// The slots of that table. Slot 0 is never handed out, so a null handle resolves like any other, also before the
// first object takes a slot.
extern HandleSlot* g_HandleSlots;
} // namespace Detail

class HandleBase {
public:
    bool operator==(const HandleBase&) const = default;

    // Never shared by two objects; 0 for a handle that was made null.
    std::uint64_t Id() const { return std::uint64_t{m_Generation} << 32 | m_Slot; }

protected:
    HandleBase() = default;
    explicit HandleBase(const Object* object);
    // Inline: every reach through a handle asks it.
    Object* Resolve() const {
        const Detail::HandleSlot& slot = Detail::g_HandleSlots[m_Slot];
        // With no count left the object is inside its destructor, and must not be picked up again.
        return slot.generation == m_Generation && slot.object && slot.object->m_RefCount != 0 ? slot.object : nullptr;
    }
    Object& ResolveOrThrow() const {
        if (Object* object = Resolve())
            return *object;
        RaiseNullObject();
    }

private:
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

// A generation-checked reference that keeps nothing alive and reads as null once its object is dead.
// Reaching through a null one raises.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Ref<U>& object) : HandleBase(object.Get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : HandleBase(other) {}

    T* Get() const { return Downcast(Resolve()); }
    Ref<T> Lock() const { return Get(); }
    T* operator->() const { return Downcast(&ResolveOrThrow()); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Resolve() != nullptr; }

    bool operator==(const Handle& other) const { return Resolve() == other.Resolve(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static T* Downcast(Object* object) {
        if constexpr (requires { static_cast<T*>(object); })
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }
};

} // namespace Quill

template <class T>
struct std::hash<Quill::Ref<T>> {
    std::size_t operator()(const Quill::Ref<T>& ref) const noexcept { return std::hash<T*>()(ref.Get()); }
};
