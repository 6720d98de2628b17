#pragma once

#include "script/convert.h"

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
    Routine AsRoutine(const Args&... args) const {
        return Function(Ref<Anchor>(m_Replacement)).AsRoutine(args...);
    }

private:
    friend class Hotfixes;

    template <class R, class... Args>
    [[gnu::cold, gnu::noinline]] R CallReplacement(Args... args) const {
        using Plain = std::remove_cvref_t<R>;
        const Scope scope;
        m_Replacement->Push(scope.stack);
        (PushUnlessOut(scope.stack, args), ...);
        scope.Call(RESULT_COUNT<Plain> + (0 + ... + IS_OUT<std::remove_cvref_t<Args>>));
        [[maybe_unused]] int next = scope.First() + RESULT_COUNT<Plain>;
        (TakeIfOut(scope.stack, next, args), ...);

        // A result that is a reference or a view is kept here until the next call of this form.
        if constexpr (ObjectType<Plain> && std::is_reference_v<R>) {
            static auto& kept = *new Ref<Plain>;
            kept = GetResult<Ref<Plain>>(scope.stack, scope.First());
            return *kept;
        } else if constexpr (std::is_reference_v<R> || std::is_same_v<R, std::string_view>) {
            using Kept = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
            static auto& kept = *new Kept;
            return kept = GetResult<Kept>(scope.stack, scope.First());
        } else if constexpr (std::is_same_v<R, bool>) {
            // A replacement may return nothing for false.
            return scope.stack.TypeAt(scope.First()) != Type::Nil && GetResult<bool>(scope.stack, scope.First());
        } else {
            return GetResult<Plain>(scope.stack, scope.First());
        }
    }

    template <class T>
    static void PushUnlessOut([[maybe_unused]] Stack stack, [[maybe_unused]] const T& argument) {
        if constexpr (!IS_OUT<T>)
            Push(stack, argument);
    }

    template <class T>
    static void TakeIfOut([[maybe_unused]] Stack stack, [[maybe_unused]] int& next,
                          [[maybe_unused]] const T& argument) {
        if constexpr (IS_OUT<T>)
            argument.target = GetResult<std::remove_reference_t<decltype(argument.target)>>(stack, next++);
    }

    Anchor* m_Replacement = nullptr;
    const std::type_info* m_Type = nullptr;
    const ClassInfo* m_Class = nullptr;
    const char* m_Method;
    bool m_Recorded = false;
    HotfixSlot* m_Next;
};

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
