#pragma once

#include "base/scope_exit.h"
#include "script/crossing.h"
#include "script/value.h"

#include <new>
#include <tuple>
#include <utility>
#include <vector>

// A hot-fix slot lets a script function stand in for a method, for compiled callers too. It is the first line of
// the method, and names the class, the method and the parameters:
//
//     void Door::Open(float speed) {
//         HOTFIX(Door, Open, speed);
//
// The replacement gets the object and the arguments, and its result is returned. Overloads share the replacement.
// Wrap an out parameter as `Script::Out(name)`: it takes the replacement's next result. Main thread only.
#define HOTFIX(Class, Method, ...)                                                                                     \
    HOTFIX_AS(decltype(this->Method(__VA_ARGS__)), Class, #Method, this __VA_OPT__(, ) __VA_ARGS__)
#define HOTFIX_STATIC(Class, Method, ...) HOTFIX_AS(decltype(Class::Method(__VA_ARGS__)), Class, #Method, __VA_ARGS__)
#define HOTFIX_CTOR(Class, ...)                                                                                        \
    if (auto& slot_ = ::Quill::Script::Detail::g_Slot<Class, "ctor">; slot_.IsSet()) [[unlikely]] {                    \
        slot_.template Call<void>(this __VA_OPT__(, ) __VA_ARGS__);                                                    \
        return;                                                                                                        \
    } else                                                                                                             \
        static_cast<void>(0)

// In a method that is a coroutine: the replacement runs as the routine, and may yield.
#define HOTFIX_ROUTINE(Class, Method, ...) HOTFIX_STATIC_ROUTINE(Class, Method, this __VA_OPT__(, ) __VA_ARGS__)
#define HOTFIX_STATIC_ROUTINE(Class, Method, ...)                                                                      \
    if (auto& slot_ = ::Quill::Script::Detail::g_Slot<Class, #Method>; slot_.IsSet()) [[unlikely]] {                   \
        for (const ::Quill::Routine routine_ = slot_.AsRoutine(__VA_ARGS__); routine_.Step();)                         \
            co_yield routine_.Current();                                                                               \
        co_return;                                                                                                     \
    } else                                                                                                             \
        static_cast<void>(0)

// The general form, for templates and for arguments that are passed differently than they are declared.
#define HOTFIX_AS(Result, Class, name, ...)                                                                            \
    if (auto& slot_ = ::Quill::Script::Detail::g_Slot<Class, name>; slot_.IsSet()) [[unlikely]]                        \
        return slot_.template Call<Result>(__VA_ARGS__);                                                               \
    else                                                                                                               \
        static_cast<void>(0)

namespace Quill::Script {

template <class T>
struct Out {
    explicit Out(T& target) : target(target) {}
    operator T&() const { return target; }

    T& target;
};

template <class T>
constexpr bool IS_OUT = false;
template <class T>
constexpr bool IS_OUT<Out<T>> = true;

namespace Detail {

// Reads a replacement's result through its crossing; a wrong value raises as a wrong result.
void GetResultThrough(const Crossing* crossing, const std::type_info& type, Stack stack, int index, void* into);
void PushArgumentThrough(const Crossing* crossing, const std::type_info& type, Stack stack, const void* value);

// Notes at start-up each type that a slot converts through its crossing, so that a test can prove every one has it.
bool RecordSlotType(const std::type_info& type, const Crossing* const& crossing);
template <class T>
inline const bool g_SlotType = RecordSlotType(typeid(T), g_Crossing<T>);

template <class T>
concept TextType = std::same_as<T, std::string> || std::same_as<T, std::string_view> || std::same_as<T, const char*>;

template <class T>
concept ObjectLink = requires(const T& link) {
    { link.Get() } -> std::convertible_to<const Object*>;
};

template <class T>
void PushArgument(Stack stack, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        stack.PushBool(value);
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        stack.PushInteger(static_cast<std::int64_t>(value));
    else if constexpr (std::is_floating_point_v<T>)
        stack.PushNumber(value);
    else if constexpr (TextType<T>)
        stack.PushText(value);
    else if constexpr (std::is_null_pointer_v<T>)
        stack.PushNil();
    else if constexpr (std::is_same_v<T, const ClassInfo*>)
        value ? stack.PushClass(*value) : stack.PushNil();
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cvref_t<std::remove_pointer_t<T>>>)
        stack.PushObject(value);
    else if constexpr (std::is_base_of_v<Object, T>)
        stack.PushObject(&value);
    else if constexpr (ObjectLink<T>)
        stack.PushObject(value.Get());
    else {
        [[maybe_unused]] const bool recorded = g_SlotType<T>;
        PushArgumentThrough(g_Crossing<T>, typeid(T), stack, &value);
    }
}

template <class T>
T GetResult(Stack stack, int index) {
    [[maybe_unused]] const bool recorded = g_SlotType<T>;
    alignas(T) std::byte storage[sizeof(T)];
    GetResultThrough(g_Crossing<T>, typeid(T), stack, index, storage);
    T* const result = std::launder(reinterpret_cast<T*>(storage));
    const ScopeExit destroy([result] { result->~T(); });
    return std::move(*result);
}

template <class T>
constexpr bool IS_TUPLE = false;
template <class... T>
constexpr bool IS_TUPLE<std::tuple<T...>> = true;
template <class A, class B>
constexpr bool IS_TUPLE<std::pair<A, B>> = true;

template <class R>
constexpr int SLOT_RESULTS = [] {
    if constexpr (std::is_void_v<R>)
        return 0;
    else if constexpr (IS_TUPLE<R>)
        return static_cast<int>(std::tuple_size_v<R>);
    else if constexpr (requires { typename R::value_type; }) {
        if constexpr (std::is_same_v<R, Variadic<typename R::value_type>>)
            return Scope::ALL_RESULTS;
        else
            return 1;
    } else
        return 1;
}();

} // namespace Detail

// Holds the replacement of one method. Slots live as long as the process.
class HotfixSlot {
public:
    HotfixSlot(const std::type_info& owner, const char* method);
    // For a class that has no C++ type of its own.
    HotfixSlot(const ClassInfo& owner, const char* method);
    HotfixSlot(const HotfixSlot&) = delete;

    bool IsSet() const { return m_Replacement != nullptr; }

    // Scalars go on by value, so that a method with an empty slot can keep its arguments in registers.
    template <class R, class... Args>
    [[gnu::always_inline]] R Call(const Args&... args) const {
        return CallReplacement<R, std::conditional_t<std::is_scalar_v<Args>, Args, const Args&>...>(args...);
    }

    template <class... Args>
    [[gnu::cold, gnu::noinline]] Routine AsRoutine(const Args&... args) const {
        const Scope scope;
        m_Replacement->Push(scope.stack);
        (Detail::PushArgument(scope.stack, args), ...);
        return RoutineOf(scope);
    }

private:
    friend class Hotfixes;
    friend std::vector<std::pair<std::string, std::string>> HotfixSlotNames();

    template <class R, class... Args>
    [[gnu::cold, gnu::noinline]] R CallReplacement(Args... args) const {
        using Plain = std::remove_cvref_t<R>;
        const Scope scope;
        m_Replacement->Push(scope.stack);
        (PushUnlessOut(scope.stack, args), ...);
        scope.Call(Detail::SLOT_RESULTS<Plain> + (0 + ... + IS_OUT<std::remove_cvref_t<Args>>));
        [[maybe_unused]] int next = scope.First() + Detail::SLOT_RESULTS<Plain>;
        (TakeIfOut(scope.stack, next, args), ...);

        // A result that is a reference or a view is kept here until the next call of this form.
        if constexpr (std::is_base_of_v<Object, Plain> && std::is_reference_v<R>) {
            static auto& kept = *new Ref<Plain>;
            kept = Detail::GetResult<Ref<Plain>>(scope.stack, scope.First());
            return *kept;
        } else if constexpr (std::is_reference_v<R> || std::is_same_v<R, std::string_view>) {
            using Kept = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
            static auto& kept = *new Kept;
            return kept = Detail::GetResult<Kept>(scope.stack, scope.First());
        } else if constexpr (std::is_same_v<R, bool>) {
            // A replacement may return nothing for false.
            return scope.stack.TypeAt(scope.First()) != Type::Nil &&
                   Detail::GetResult<bool>(scope.stack, scope.First());
        } else if constexpr (!std::is_void_v<R>) {
            return Detail::GetResult<Plain>(scope.stack, scope.First());
        }
    }

    template <class T>
    static void PushUnlessOut([[maybe_unused]] Stack stack, [[maybe_unused]] const T& argument) {
        if constexpr (!IS_OUT<T>)
            Detail::PushArgument(stack, argument);
    }

    template <class T>
    static void TakeIfOut([[maybe_unused]] Stack stack, [[maybe_unused]] int& next,
                          [[maybe_unused]] const T& argument) {
        if constexpr (IS_OUT<T>)
            argument.target = Detail::GetResult<std::remove_reference_t<decltype(argument.target)>>(stack, next++);
    }

    Routine RoutineOf(const Scope& scope) const;

    Anchor* m_Replacement = nullptr;
    const std::type_info* m_Type = nullptr;
    const ClassInfo* m_Class = nullptr;
    const char* m_Method;
    bool m_Recorded = false;
    HotfixSlot* m_Next;
};

// The types that some slot converts and no declaration has made crossable, by name. Once every floor has declared
// its classes this is empty; a type that only a slot uses is made crossable with `CrossTypes` in the floor's bindings.
std::vector<std::string> UncrossedSlotTypes();

// Every slot as the script name of its class and the name of its method, for the reference. Classes that no binding
// declares have an empty name.
std::vector<std::pair<std::string, std::string>> HotfixSlotNames();

// Empties the slots that scripts filled one by one. Those filled from a table stay until the machine goes.
void ReleaseAllHotFix();

namespace Detail {

template <std::size_t N>
struct SlotName {
    constexpr SlotName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
    char text[N];
};

// Made before main, so that a method can be replaced before it has ever run.
template <class Owner, SlotName NAME>
inline HotfixSlot g_Slot{typeid(Owner), NAME.text};

} // namespace Detail
} // namespace Quill::Script
