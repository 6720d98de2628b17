#pragma once

#include "base/object.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace Quill {

// What a callback calls, whatever its signature.
class CallTarget : public Object {
public:
    virtual bool SameAs(const CallTarget& other) const { return this == &other; }
};

template <class Signature>
class Callback;

// A shared function that can be compared, so that a listener can be removed again. Copies are equal, and so are
// two callbacks made from the same plain function, the same method of the same object or the same script function.
// It may be replaced or dropped while it runs. Main thread only.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    class Target : public CallTarget {
    public:
        virtual R Invoke(Args... args) = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(Ref<Target> target) : m_Target(std::move(target)) {}

    template <class F>
        requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) : m_Target(New<FunctionTarget<F>>(std::move(function))) {}

    // Does not keep `object` alive, and does nothing once it is dead.
    template <class T, class Method>
        requires std::is_void_v<R> && std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method) : Callback(BoundMethod<T, Method>{object, method}) {}

    R operator()(Args... args) const {
        const Ref<Target> running = m_Target;
        if (!running)
            throw std::bad_function_call();
        return running->Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(m_Target); }
    Target* GetTarget() const { return m_Target.Get(); }

    bool operator==(const Callback& other) const {
        return m_Target == other.m_Target || (m_Target && other.m_Target && m_Target->SameAs(*other.m_Target));
    }

private:
    template <class T, class Method>
    struct BoundMethod {
        using Comparable = void;

        Handle<T> object;
        Method method;

        void operator()(Args... args) const {
            if (const Ref<T> alive = object.Lock())
                (alive.Get()->*method)(std::forward<Args>(args)...);
        }
        bool operator==(const BoundMethod& other) const {
            return object.Id() == other.object.Id() && method == other.method;
        }
    };

    template <class F>
    class FunctionTarget final : public Target {
    public:
        explicit FunctionTarget(F function) : m_Function(std::move(function)) {}

        R Invoke(Args... args) override { return static_cast<R>(m_Function(std::forward<Args>(args)...)); }

        bool SameAs(const CallTarget& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { typename F::Comparable; }) {
                const auto* peer = dynamic_cast<const FunctionTarget*>(&other);
                return peer && peer->m_Function == m_Function;
            } else {
                return this == &other;
            }
        }

    private:
        F m_Function;
    };

    Ref<Target> m_Target;
};

using Action = Callback<void()>;

// A list of listeners. Raising it calls those that were listed when it was raised, so a listener may change the
// list or destroy its owner. A listener that fails ends the round, and the error reaches whoever raised it.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        if (listener)
            Unshared().push_back(std::move(listener));
    }

    // Removes the latest addition of `listener`, if there is one.
    void Remove(const Listener& listener) {
        std::vector<Listener>& listeners = Unshared();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend())
            listeners.erase(std::next(found).base());
    }

    void Clear() { m_List = nullptr; }
    // Leaves `listener` as the only one.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }
    bool IsEmpty() const { return !m_List || m_List->listeners.empty(); }
    std::size_t Count() const { return m_List ? m_List->listeners.size() : 0; }

    void operator()(Args... args) const {
        if (const Ref<List> round = m_List) {
            for (const Listener& listener : round->listeners)
                listener(args...);
        }
    }
    // The same round, with each listener handed to `call`, which may guard it so that one failing costs the others
    // nothing.
    template <class Call>
    void Each(const Call& call) const {
        if (const Ref<List> round = m_List) {
            for (const Listener& listener : round->listeners)
                call(listener);
        }
    }

private:
    struct List : Object {
        std::vector<Listener> listeners;
    };

    std::vector<Listener>& Unshared() {
        if (!m_List)
            m_List = New<List>();
        else if (m_List->RefCount() > 1)
            m_List = New<List>(*m_List);
        return m_List->listeners;
    }

    Ref<List> m_List;
};

} // namespace Quill
