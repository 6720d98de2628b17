#pragma once

#include "script/convert.h"
#include "script/signature.h"

#include <array>
#include <cstring>
#include <new>

// Turns compiled functions and fields into `Overload`s. The code is made once per signature, not per function.
namespace Quill::Script::Detail {

// The object that a method is called on. For a value type it is the script's own copy, which the method may change.
template <class T>
struct Self;

// How a parameter is served: whether it takes the argument at an index, and whether it gives a result after the call.
template <class P>
struct Argument : Parameter<P> {
    static bool Takes(Stack, int) { return true; }
    // Whether it never reads an argument, whatever the call is given.
    static constexpr bool TAKES_NONE = false;
    static constexpr bool GIVES = false;
    using Passed = P&&;
};

// A plain value taken by a reference that is not const is an out parameter: no argument, and one more result.
template <class T>
    requires(!std::is_const_v<T> && !ObjectType<T> && !ListType<T> && !MapType<T>)
struct Argument<T&> {
    static bool Takes(Stack, int) { return false; }
    static constexpr bool TAKES_NONE = true;
    static constexpr bool GIVES = true;
    using Stored = T;
    using Passed = T&;

    static Fit Fits(Stack, int) { return Fit::No; }
    static T Get(Stack, int) { return T(); }
    static int Give(Stack stack, const T& value) { return Push(stack, value); }
};

// What a call fills of a collection that the script handed in, and where that came from: 0 for none.
template <class T>
struct Filled {
    T content;
    int index;

    operator T&() { return content; }
};

// A list or a map taken by a reference that is not const is filled in place: a view of a compiled container of
// the same type is changed, a table is refilled, and either is given back as one more result after the call. Where
// the argument is not a table, a list or map view or nil, it belongs to the next parameter: the collection was left
// out, as an out parameter is, and a new one is given back. The call fills a copy, since whatever it calls may
// replace or free the container meanwhile; the view is asked for it again once the call is over.
template <class T>
    requires(!std::is_const_v<T> && (ListType<T> || MapType<T>))
struct Argument<T&> {
    static constexpr bool TAKES_NONE = false;
    static constexpr bool GIVES = true;
    using Stored = Filled<T>;
    using Passed = T&;

    static bool Takes(Stack stack, int index) {
        if (index > stack.Top())
            return false;
        switch (stack.TypeAt(index)) {
        case Type::Nil:
        case Type::Table:
            return true;
        default:
            if constexpr (ListType<T>)
                return dynamic_cast<ListView*>(stack.ObjectAt(index)) != nullptr;
            else
                return dynamic_cast<MapView*>(stack.ObjectAt(index)) != nullptr;
        }
    }

    static Fit Fits(Stack stack, int index) {
        switch (stack.TypeAt(index)) {
        case Type::Nil:
        case Type::Table:
            return Fit::Loose;
        default:
            return ExactIf(Changeable(stack, index) != nullptr);
        }
    }
    static Filled<T> Get(Stack stack, int index) {
        const Type type = index != 0 ? stack.TypeAt(index) : Type::Nil;
        if (type == Type::Nil)
            return {T(), 0};
        if (type != Type::Table) {
            if (T* container = Changeable(stack, index))
                return {*container, index};
            stack.Reject(index, ListType<T> ? "table or a list of this type that can be changed"
                                            : "table or a map of this type that can be changed");
        }
        return {Convert<T>::Get(stack, index), index};
    }
    static int Give(Stack stack, Filled<T>& filled) {
        if (filled.index == 0)
            return Push(stack, filled.content);
        if (stack.TypeAt(filled.index) != Type::Table) {
            T* container = Changeable(stack, filled.index);
            if (!container)
                throw Error("the collection that was handed in can no longer be changed");
            *container = std::move(filled.content);
        } else {
            stack.EmptyTable(filled.index);
            Refill(stack, filled.index, filled.content);
        }
        stack.PushCopy(filled.index);
        return 1;
    }

private:
    static T* Changeable(Stack stack, int index) {
        Object* object = stack.ObjectAt(index);
        void* container = nullptr;
        if constexpr (ListType<T>) {
            if (auto* view = dynamic_cast<ListView*>(object))
                container = view->Changeable(typeid(T));
        } else if (auto* view = dynamic_cast<MapView*>(object)) {
            container = view->Changeable(typeid(T));
        }
        return static_cast<T*>(container);
    }

    // Raw writes, so that no script code runs while the table is filled.
    static void Refill(Stack stack, int table, const T& content) {
        if constexpr (ListType<T>) {
            std::int64_t position = 0;
            for (const auto& element : content) {
                stack.PushInteger(++position);
                Push(stack, typename T::value_type(element));
                stack.RawSet(table);
            }
        } else {
            for (const auto& entry : content) {
                if constexpr (IS_SET<T>) {
                    Push(stack, entry);
                    stack.PushBool(true);
                } else {
                    Push(stack, entry.first);
                    Push(stack, entry.second);
                }
                stack.RawSet(table);
            }
        }
    }
};

template <class T>
struct Argument<Self<T>> {
    static bool Takes(Stack, int) { return true; }
    static constexpr bool TAKES_NONE = false;
    static constexpr bool GIVES = false;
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

template <class Access>
class EventOf final : public EventView {
    using Held = std::remove_reference_t<decltype(std::declval<Access&>().Get())>;
    using Listener = typename Held::Listener;

public:
    explicit EventOf(Access access) : m_Access(std::move(access)) {}

    void Add(Stack stack, int listener) override {
        Listener added = Get<Listener>(stack, listener);
        m_Access.Get().Add(std::move(added));
    }
    void Remove(Stack stack, int listener) override {
        const Listener removed = Get<Listener>(stack, listener);
        m_Access.Get().Remove(removed);
    }
    void Set(Stack stack, int listener) override {
        Listener only = Get<Listener>(stack, listener);
        m_Access.Get().Set(std::move(only));
    }
    void Clear() override { m_Access.Get().Clear(); }

private:
    Access m_Access;
};

// Collections and events that belong to an object, a value or the process are handed to scripts as live views.
template <class T>
constexpr bool IS_VIEWED = ListType<T> || MapType<T> || IS_EVENT<T>;

// Pushes a live view of what `access` reaches.
template <class Access>
int PushView(Stack stack, Access access) {
    using Plain = std::remove_cvref_t<decltype(access.Get())>;
    if constexpr (ListType<Plain>)
        return Push(stack, New<ListOf<Access>>(std::move(access)));
    else if constexpr (MapType<Plain>)
        return Push(stack, New<MapOf<Access>>(std::move(access)));
    else
        return Push(stack, New<EventOf<Access>>(std::move(access)));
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
        } else if (Argument<P>::Takes(m_Stack, m_Taken + 1)) {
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
        : Held<I, P>{Argument<P>::Get(stack, Argument<P>::Takes(stack, index + 1) ? ++index : 0)}... {}

    template <class F>
    decltype(auto) Apply(const F& function) {
        return std::invoke(function, static_cast<typename Argument<P>::Passed>(Held<I, P>::value)...);
    }

    // Gives the results of the out parameters, in order.
    int Give([[maybe_unused]] Stack stack) {
        int count = 0;
        ((count += GiveIfOut<P>(stack, Held<I, P>::value)), ...);
        return count;
    }

private:
    template <class Q, class T>
    static int GiveIfOut([[maybe_unused]] Stack stack, [[maybe_unused]] T& value) {
        if constexpr (Argument<Q>::GIVES)
            return Argument<Q>::Give(stack, value);
        else
            return 0;
    }
};

template <class F, class... P>
struct GetterView {
    static constexpr bool LIVE = false;
};
template <class F>
struct GetterView<F> {
    static constexpr bool LIVE = true;

    static int Push(Stack stack, const F& getter) {
        GetterAccess<F, void> access(getter);
        access.Get();
        return PushView(stack, std::move(access));
    }
};
template <class F, class C>
struct GetterView<F, Self<C>> {
    static constexpr bool LIVE = true;

    static int Push(Stack stack, const F& getter) {
        GetterAccess<F, C> access(getter, OwnerOf<C>(Argument<Self<C>>::Get(stack, 1), stack, 1));
        // Asked once now, so that a getter that fails does so where it is read.
        access.Get();
        return PushView(stack, std::move(access));
    }
};

// A getter that gives a reference to a collection or an event, of its object or of none, gives a live view.
template <bool IS_GETTER, class F, class R, class... P>
constexpr bool GIVES_VIEW =
    IS_GETTER && std::is_lvalue_reference_v<R> && IS_VIEWED<std::remove_cvref_t<R>> && GetterView<F, P...>::LIVE;

template <bool IS_GETTER, class F, class R, class... P>
int Call(Stack stack, const Overload& overload) {
    if constexpr (GIVES_VIEW<IS_GETTER, F, R, P...>) {
        return GetterView<F, P...>::Push(stack, TargetOf<F>(overload));
    } else {
        Arguments<std::index_sequence_for<P...>, P...> arguments(stack);
        int results = 0;
        if constexpr (std::is_void_v<R>)
            arguments.Apply(TargetOf<F>(overload));
        else
            results = Push(stack, arguments.Apply(TargetOf<F>(overload)));
        return results + arguments.Give(stack);
    }
}

template <class P>
struct Crossed {
    static void Cross() { Detail::Cross<P>(); }
};
template <class T>
struct Crossed<Self<T>> {
    static void Cross() {}
};

template <class... P>
constexpr int ARGUMENT_COUNT =
    (IS_VARIADIC<std::remove_cvref_t<P>> || ...) ? Overload::ANY_ARGUMENTS
                                                 : (0 + ... + (Argument<P>::TAKES_NONE ? 0 : 1));

template <class P>
int FitOf(Stack stack, int index) {
    return static_cast<int>(Argument<P>::Fits(stack, index));
}

template <class P, std::size_t N>
constexpr void AddFit(std::array<int (*)(Stack, int), N>& fits, std::size_t& next) {
    if constexpr (!Argument<P>::TAKES_NONE)
        fits[next++] = &FitOf<P>;
}

// One entry more than the arguments, so that a function of none has an array too.
template <class... P>
constexpr auto FITS = [] {
    std::array<int (*)(Stack, int), ARGUMENT_COUNT<P...> + 1> fits{};
    [[maybe_unused]] std::size_t next = 0;
    (AddFit<P>(fits, next), ...);
    return fits;
}();

template <bool IS_GETTER, class F, class R, class... P>
Overload Bind(F function, Signature<R, P...>) {
    Cross<R>();
    (Crossed<P>::Cross(), ...);
    Overload overload =
        Signed<R, P...>(OverloadOf(function, Call<IS_GETTER, F, R, P...>, IS_GETTER ? nullptr : Rank<P...>));
    overload.arguments = ARGUMENT_COUNT<P...>;
    if constexpr (ARGUMENT_COUNT<P...> != Overload::ANY_ARGUMENTS)
        overload.fits = FITS<P...>.data();
    return overload;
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
    C& self = Argument<Self<C>>::Get(stack, 1);
    if constexpr (IS_VIEWED<std::remove_const_t<T>>)
        return PushView(stack, FieldAccess<C, T>(OwnerOf<C>(self, stack, 1), TargetOf<T C::*>(overload)));
    else
        return Push(stack, self.*TargetOf<T C::*>(overload));
}

template <class C, class T>
int SetField(Stack stack, const Overload& overload) {
    Argument<Self<C>>::Get(stack, 1).*TargetOf<T C::*>(overload) = Get<T>(stack, 2);
    return 0;
}

template <class T>
int GetStaticField(Stack stack, const Overload& overload) {
    if constexpr (IS_VIEWED<std::remove_const_t<T>>)
        return PushView(stack, StaticAccess<T>(TargetOf<T*>(overload)));
    else
        return Push(stack, *TargetOf<T*>(overload));
}

template <class T>
int SetStaticField(Stack stack, const Overload& overload) {
    *TargetOf<T*>(overload) = Get<T>(stack, 1);
    return 0;
}

} // namespace Quill::Script::Detail
