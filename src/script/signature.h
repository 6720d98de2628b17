#pragma once

#include "script/convert.h"

#include <string>
#include <utility>

// The text of a bound function's signature, in the annotation form that Lua language servers read:
// "fun(self: Quill.UI.CUIModule, arg1: integer, arg2: string|nil): boolean|nil". It is made only when asked for, from
// the types that the binding saw, so a call costs nothing for it. Parameters have no names in a binding, so they are
// numbered.
namespace Quill::Script::Detail {

template <class P>
struct Self;

template <class T>
struct TypeText {
    static std::string Of() {
        using Plain = std::remove_cvref_t<T>;
        // A parameter taken by reference reads as its type, whose own form may be one of those below.
        if constexpr (!std::is_same_v<Plain, T>)
            return TypeText<Plain>::Of();
        else if constexpr (std::is_void_v<Plain>)
            return "nil";
        else if constexpr (std::is_same_v<Plain, bool>)
            return "boolean";
        else if constexpr (std::is_enum_v<Plain>)
            return Declared(typeid(Plain), "integer");
        else if constexpr (std::is_integral_v<Plain>)
            return "integer";
        else if constexpr (std::is_floating_point_v<Plain>)
            return "number";
        else if constexpr (std::is_convertible_v<Plain, std::string_view> ||
                           std::is_same_v<Plain, std::filesystem::path>)
            return "string";
        else if constexpr (std::is_same_v<Plain, Value>)
            return "any"; // NOLINT(bugprone-branch-clone): several kinds of type read as any, each for its own reason
        else if constexpr (std::is_same_v<Plain, Table>)
            return "table|nil";
        else if constexpr (std::is_same_v<Plain, Function> || std::is_same_v<Plain, Routine>)
            return "function|nil";
        else if constexpr (std::is_same_v<Plain, const ClassInfo*>)
            return "table";
        else if constexpr (ObjectType<Plain>)
            return Declared(typeid(Plain), "userdata");
        else if constexpr (IS_VARIADIC<Plain>)
            return "any";
        else if constexpr (ListType<Plain>) {
            // T|nil[] would read as T or a list of nil.
            const std::string element = TypeText<typename Plain::value_type>::Of();
            return element.find('|') == std::string::npos ? element + "[]" : "(" + element + ")[]";
        } else if constexpr (MapType<Plain>) {
            if constexpr (requires { typename Plain::mapped_type; })
                return std::string("table<")
                    .append(TypeText<typename Plain::key_type>::Of())
                    .append(", ")
                    .append(TypeText<typename Plain::mapped_type>::Of())
                    .append(">");
            else
                return std::string("table<").append(TypeText<typename Plain::key_type>::Of()).append(", boolean>");
        } else if constexpr (std::is_class_v<Plain>)
            return Declared(typeid(Boxed<Plain>), "table");
        else
            return "any";
    }

    // The script name of a declared class, else `otherwise`.
    static std::string Declared(const std::type_info& type, std::string_view otherwise) {
        const std::string& name = ClassInfo::OfType(type).Name();
        return name.empty() ? std::string(otherwise) : name;
    }
};

template <class T>
struct TypeText<std::optional<T>> {
    static std::string Of() { return TypeText<T>::Of().append("|nil"); }
};

template <ObjectType T>
struct TypeText<T*> {
    static std::string Of() { return TypeText<T>::Of().append("|nil"); }
};
template <class T>
struct TypeText<Ref<T>> : TypeText<T*> {};
template <class T>
struct TypeText<Handle<T>> : TypeText<T*> {};

// The type of a script function that compiled code calls.
template <class R, class... Args>
std::string FunctionText() {
    std::string text = "fun(";
    int number = 0;
    [[maybe_unused]] const auto parameter = [&](const std::string& type) {
        ++number;
        text.append(number > 1 ? ", arg" : "arg").append(std::to_string(number)).append(": ").append(type);
    };
    (parameter(TypeText<Args>::Of()), ...);
    text.append(")");
    if constexpr (!std::is_void_v<R>)
        text.append(": ").append(TypeText<R>::Of());
    return text;
}

// An event reads as the event class with the type of its listeners, as Quill.Event<fun(arg1: boolean)>. The event
// class's own annotations name that type by this parameter.
inline constexpr std::string_view EVENT_LISTENER = "F";

template <class... Args>
struct TypeText<Event<Args...>> {
    static std::string Of() { return "Quill.Event<" + FunctionText<void, Args...>() + ">"; }
};

template <class R, class... Args>
struct TypeText<Callback<R(Args...)>> {
    static std::string Of() { return "(" + FunctionText<R, Args...>() + ")|nil"; }
};

template <class R>
std::string ResultsText() {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (TupleType<Plain>) {
        return []<std::size_t... I>(std::index_sequence<I...>) {
            std::string text;
            ((text.append(I ? ", " : "").append(TypeText<std::tuple_element_t<I, Plain>>::Of())), ...);
            return text;
        }(std::make_index_sequence<std::tuple_size_v<Plain>>());
    } else {
        return TypeText<R>::Of();
    }
}

template <class P>
struct ParameterText {
    // Out parameters are results, not parameters.
    static constexpr bool IS_OUT = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
                                   !ObjectType<std::remove_cvref_t<P>>;
    static constexpr bool IS_SELF = false;
    static std::string Of(int number) {
        if constexpr (IS_VARIADIC<std::remove_cvref_t<P>>)
            return "...";
        else
            return std::string("arg").append(std::to_string(number)).append(": ").append(TypeText<P>::Of());
    }
};

template <class C>
struct ParameterText<Self<C>> {
    static constexpr bool IS_OUT = false;
    static constexpr bool IS_SELF = true;
    static std::string Of(int) { return "self"; }
};

template <class R, class... P>
std::string SignatureText() {
    std::string text = "fun(";
    bool first = true;
    int number = 0;
    [[maybe_unused]] const auto parameter = [&]<class Q>() {
        if constexpr (!ParameterText<Q>::IS_OUT) {
            if (!std::exchange(first, false))
                text.append(", ");
            if constexpr (!ParameterText<Q>::IS_SELF)
                ++number;
            text.append(ParameterText<Q>::Of(number));
        }
    };
    (parameter.template operator()<P>(), ...);
    text.append(")");
    std::string results;
    if constexpr (!std::is_void_v<R>)
        results = ResultsText<R>();
    [[maybe_unused]] const auto out = [&]<class Q>() {
        if constexpr (ParameterText<Q>::IS_OUT) {
            if (!results.empty())
                results.append(", ");
            results.append(TypeText<Q>::Of());
        }
    };
    (out.template operator()<P>(), ...);
    if (!results.empty())
        text.append(": ").append(results);
    return text;
}

} // namespace Quill::Script::Detail
