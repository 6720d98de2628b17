#pragma once

#include "script/convert.h"
#include "script/signature.h"

#include <cstring>
#include <new>

// Turns compiled functions and fields into `Overload`s. The code is made once per signature, not per function.
namespace Quill::Script::Detail {

// The object that a method is called on. For a value type it is the script's own copy, which the method may change.
template <class T>
struct Self;

template <class P>
struct Argument : Parameter<P> {
    static constexpr bool IS_OUT = false;
    using Passed = P&&;
};

// A plain value taken by a reference that is not const is an out parameter: no argument, and one more result.
template <class T>
    requires(!std::is_const_v<T> && !ObjectType<T>)
struct Argument<T&> {
    static constexpr bool IS_OUT = true;
    using Stored = T;
    using Passed = T&;

    static T Get(Stack, int) { return T(); }
};

template <class T>
struct Argument<Self<T>> {
    static constexpr bool IS_OUT = false;
    using Stored = T&;
    using Passed = T&;

    static Fit Fits(Stack stack, int index) {
        if constexpr (ObjectType<T>)
            return Parameter<T&>::Fits(stack, index);
        else
            return ExactIf(stack.ValueAt(index, ValueClassOf<T>()) != nullptr);
    }
    static T& Get(Stack stack, int index) {
        if constexpr (ObjectType<T>)
            return GetInstance<T>(stack, index);
        else
            return Convert<T>::At(stack, index);
    }
};

template <class R, class... Parameters>
struct Signature {};

template <class R, class... P>
Signature<R, P...> SignatureOf(R (*)(P...));
template <class R, class C, class... P>
Signature<R, Self<C>, P...> SignatureOf(R (C::*)(P...));
template <class R, class C, class... P>
Signature<R, Self<C>, P...> SignatureOf(R (C::*)(P...) const);
template <class R, class C, class... P>
Signature<R, P...> SignatureOfLambda(R (C::*)(P...) const);
template <class F>
auto SignatureOf(F) -> decltype(SignatureOfLambda(&F::operator()));

// The first parameter of a function or lambda that is bound as a method is the object.
template <class R, class First, class... P>
Signature<R, Self<std::remove_cvref_t<First>>, P...> WithSelf(Signature<R, First, P...>);
template <class R, class C, class... P>
Signature<R, Self<C>, P...> WithSelf(Signature<R, Self<C>, P...>);

template <class T>
constexpr bool IS_EVENT = false;
template <class... Args>
constexpr bool IS_EVENT<Event<Args...>> = true;

template <class E>
class EventOf final : public EventView {
public:
    explicit EventOf(Borrowed<E> event) : m_Event(std::move(event)) {}

    void Add(Stack stack, int listener) override { m_Event.Get().Add(Get<typename E::Listener>(stack, listener)); }
    void Remove(Stack stack, int listener) override {
        m_Event.Get().Remove(Get<typename E::Listener>(stack, listener));
    }
    void Set(Stack stack, int listener) override { m_Event.Get().Set(Get<typename E::Listener>(stack, listener)); }
    void Clear() override { m_Event.Get().Clear(); }

private:
    Borrowed<E> m_Event;
};

// Pushes a field of the object at stack index `owner`, or with 0 a static one. Collections and events stay live.
template <class T>
int PushField(Stack stack, T& field, [[maybe_unused]] int owner) {
    using Plain = std::remove_const_t<T>;
    if constexpr (ListType<Plain>)
        return Push(stack, New<ListOf<Borrowed<T>>>(Borrowed<T>(field, stack, owner)));
    else if constexpr (MapType<Plain>)
        return Push(stack, New<MapOf<Borrowed<T>>>(Borrowed<T>(field, stack, owner)));
    else if constexpr (IS_EVENT<Plain>)
        return Push(stack, New<EventOf<T>>(Borrowed<T>(field, stack, owner)));
    else
        return Push(stack, field);
}

template <class F>
const F& TargetOf(const Overload& overload) {
    return *std::launder(reinterpret_cast<const F*>(overload.target));
}

template <class F>
Overload OverloadOf(F target, decltype(Overload::call) call, decltype(Overload::rank) rank = nullptr) {
    static_assert(sizeof(F) <= sizeof(Overload::target) && std::is_trivially_copyable_v<F>,
                  "a bound lambda may capture two pointers at most");
    Overload overload{call, rank};
    new (overload.target) F(target);
    return overload;
}

template <class R, class... P>
Overload Signed(Overload overload) {
    overload.signature = SignatureText<R, P...>;
    return overload;
}

// Adds up how well the arguments suit the parameters of one overload.
class Ranking {
public:
    explicit Ranking(Stack stack) : m_Stack(stack), m_Count(stack.Top()) {}

    template <class P>
    void Take() {
        if constexpr (IS_VARIADIC<std::remove_cvref_t<P>>) {
            m_Taken = std::max(m_Taken, m_Count);
            --m_Rank;
        } else if constexpr (!Argument<P>::IS_OUT) {
            const Fit fit = Argument<P>::Fits(m_Stack, ++m_Taken);
            m_Possible &= fit != Fit::No;
            m_Rank += m_Taken > m_Count ? -1 : fit == Fit::Exact ? 4 : 2;
        }
    }

    int Result() const { return m_Possible && m_Taken >= m_Count ? m_Rank : -1; }

private:
    Stack m_Stack;
    int m_Count;
    int m_Taken = 0;
    int m_Rank = 100;
    bool m_Possible = true;
};

template <class... P>
int Rank(Stack stack) {
    Ranking ranking(stack);
    (ranking.Take<P>(), ...);
    return ranking.Result();
}

// Holds one argument for the length of a call; lighter to compile than a tuple.
template <std::size_t I, class P>
struct Held {
    typename Argument<P>::Stored value;
};

template <class Indices, class... P>
struct Arguments;

template <std::size_t... I, class... P>
struct Arguments<std::index_sequence<I...>, P...> : Held<I, P>... {
    explicit Arguments([[maybe_unused]] Stack stack, [[maybe_unused]] int index = 0)
        : Held<I, P>{Argument<P>::Get(stack, Argument<P>::IS_OUT ? 0 : ++index)}... {}

    template <class F>
    decltype(auto) Apply(const F& function) {
        return std::invoke(function, static_cast<typename Argument<P>::Passed>(Held<I, P>::value)...);
    }

    int PushOuts([[maybe_unused]] Stack stack) {
        int count = 0;
        ((count += PushIfOut<P>(stack, Held<I, P>::value)), ...);
        return count;
    }

private:
    template <class Q, class T>
    static int PushIfOut([[maybe_unused]] Stack stack, [[maybe_unused]] const T& value) {
        if constexpr (Argument<Q>::IS_OUT)
            return Push(stack, value);
        else
            return 0;
    }
};

template <bool IS_GETTER, class F, class R, class... P>
int Call(Stack stack, const Overload& overload) {
    Arguments<std::index_sequence_for<P...>, P...> arguments(stack);
    int results = 0;
    if constexpr (std::is_void_v<R>)
        arguments.Apply(TargetOf<F>(overload));
    else if constexpr (IS_GETTER && std::is_lvalue_reference_v<R>)
        results = PushField(stack, arguments.Apply(TargetOf<F>(overload)), sizeof...(P));
    else
        results = Push(stack, arguments.Apply(TargetOf<F>(overload)));
    return results + arguments.PushOuts(stack);
}

template <class P>
struct Crossed {
    static void Cross() { Detail::Cross<P>(); }
};
template <class T>
struct Crossed<Self<T>> {
    static void Cross() {}
};

template <bool IS_GETTER, class F, class R, class... P>
Overload Bind(F function, Signature<R, P...>) {
    Cross<R>();
    (Crossed<P>::Cross(), ...);
    return Signed<R, P...>(OverloadOf(function, Call<IS_GETTER, F, R, P...>, IS_GETTER ? nullptr : Rank<P...>));
}

// A function of the form int(Stack) handles the stack itself; views and other conversions need that.
template <bool IS_GETTER, class F>
Overload Bind(F function, Signature<int, Stack>) {
    return OverloadOf(function, [](Stack stack, const Overload& overload) { return TargetOf<F>(overload)(stack); });
}

template <bool IS_GETTER = false, class F>
Overload BindFunction(F function) {
    return Bind<IS_GETTER>(function, decltype(SignatureOf(function))());
}

template <bool IS_GETTER = false, class F>
Overload BindMethod(F function) {
    if constexpr (std::is_same_v<decltype(SignatureOf(function)), Signature<int, Stack>>)
        return BindFunction(function);
    else
        return Bind<IS_GETTER>(function, decltype(WithSelf(SignatureOf(function)))());
}

template <class T>
constexpr bool IS_ASSIGNABLE =
    !std::is_const_v<T> && !IS_EVENT<T> && !ObjectType<T> && !std::is_same_v<T, std::string_view>;

template <class C, class T>
int GetField(Stack stack, const Overload& overload) {
    return PushField(stack, Argument<Self<C>>::Get(stack, 1).*TargetOf<T C::*>(overload), 1);
}

template <class C, class T>
int SetField(Stack stack, const Overload& overload) {
    Argument<Self<C>>::Get(stack, 1).*TargetOf<T C::*>(overload) = Get<T>(stack, 2);
    return 0;
}

template <class T>
int GetStaticField(Stack stack, const Overload& overload) {
    return PushField(stack, *TargetOf<T*>(overload), 0);
}

template <class T>
int SetStaticField(Stack stack, const Overload& overload) {
    *TargetOf<T*>(overload) = Get<T>(stack, 1);
    return 0;
}

} // namespace Quill::Script::Detail
