#pragma once

#include "base/callback.h"
#include "base/text.h"
#include "script/conversion.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <variant>

// The bridge to the app's Java side, where everything is reached by name:
//
//     JavaClass::CurrentActivity()->Call<bool>("hasPermission", "android.permission.CAMERA");
//
// A desktop has no Java, so there the members are defined in C++, and a test may define them again. Main thread only.
namespace Plinth {

class JavaObject;

// A class, a method or a field is missing or unavailable, a value has the wrong type, or the Java side failed.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Null, which is also what a void method answers, or a value of one of the types of `JavaType`, in that order.
using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, float, std::string, Quill::Ref<JavaObject>, Quill::Action, double>;

enum class JavaType { Void, Boolean, Int, Float, String, Object, Runnable, Double };

struct JavaSignature {
    JavaType result;
    std::vector<JavaType> parameters;
};

namespace Detail {

// An optional text, which crosses as a Java String that may be null.
template <class T>
constexpr bool IS_OPTIONAL_TEXT = false;
template <class T>
constexpr bool IS_OPTIONAL_TEXT<std::optional<T>> = std::is_convertible_v<T, std::string_view>;

template <class T>
constexpr JavaType JavaTypeOf() {
    if constexpr (std::is_void_v<T> || std::is_null_pointer_v<T>)
        return JavaType::Void;
    else if constexpr (IS_OPTIONAL_TEXT<T> || std::is_convertible_v<T, std::string_view>)
        return JavaType::String;
    else if constexpr (std::is_same_v<T, bool>)
        return JavaType::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return JavaType::Int;
    else if constexpr (std::is_same_v<T, float>)
        return JavaType::Float;
    else if constexpr (std::is_same_v<T, double>)
        return JavaType::Double;
    else if constexpr (std::is_same_v<T, Quill::Ref<JavaObject>>)
        return JavaType::Object;
    else {
        static_assert(std::is_invocable_v<T>, "this type cannot cross to Java");
        return JavaType::Runnable;
    }
}

template <class T>
constexpr std::size_t JAVA_INDEX = static_cast<std::size_t>(JavaTypeOf<std::decay_t<T>>());

// Widens an int to a float or a double and a float to a double, and lets null stand for an object or a String. Any
// other change of type raises.
JavaValue Coerce(JavaValue value, JavaType type);

template <class T>
JavaValue ToJava(const T& value) {
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else if constexpr (IS_OPTIONAL_TEXT<T>)
        return value ? JavaValue(std::in_place_index<JAVA_INDEX<std::string>>, *value) : JavaValue();
    else
        return JavaValue(std::in_place_index<JAVA_INDEX<const T&>>, value);
}

// A null String, as a C++ type that has no null.
[[noreturn]] void RaiseNullText();

// A value as C++ takes it, from a value of its Java type: a null String only as an optional text. A text is a view
// of `value`'s.
template <class T>
decltype(auto) TakeFromJava(JavaValue& value) {
    if constexpr (IS_OPTIONAL_TEXT<T>) {
        return std::holds_alternative<std::monostate>(value) ? T() : T(std::get<std::string>(value));
    } else {
        if constexpr (JavaTypeOf<T>() == JavaType::String) {
            if (std::holds_alternative<std::monostate>(value))
                RaiseNullText();
        }
        return std::get<JAVA_INDEX<T>>(std::move(value));
    }
}

template <class T>
T FromJava([[maybe_unused]] JavaValue value) {
    static_assert(!IS_OPTIONAL_TEXT<T> || std::is_same_v<T, Quill::NullableText>, "a result is held, not viewed");
    if constexpr (!std::is_void_v<T>) {
        JavaValue coerced = Coerce(std::move(value), JavaTypeOf<T>());
        return TakeFromJava<T>(coerced);
    }
}

} // namespace Detail

// An object of the Java side. A method is chosen by its name and the types of the arguments.
class JavaObject : public Quill::Object {
public:
    explicit JavaObject(std::string className);
    ~JavaObject() override;

    const std::string& ClassName() const { return m_ClassName; }

    template <class R = void, class... Args>
    R Call(std::string_view method, const Args&... args) {
        return Detail::FromJava<R>(Invoke(method, {Detail::ToJava(args)...}));
    }
    template <class T>
    T Get(std::string_view field) {
        return Detail::FromJava<T>(Read(field));
    }
    template <class T>
    void Set(std::string_view field, const T& value) {
        Write(field, Detail::ToJava(value));
    }

    // Sees every call before it is made, with the arguments as they were given: for tests that check what the game
    // asks of the Java side.
    using CallObserver = Quill::Callback<void(const JavaObject&, std::string_view, std::span<const JavaValue>)>;
    static inline CallObserver s_CallObserver;

    JavaValue Invoke(std::string_view method, std::vector<JavaValue> arguments);
    JavaValue Read(std::string_view field);
    void Write(std::string_view field, JavaValue value);

    // Announces a method, which raises that it is unavailable until it is defined.
    JavaObject& Declare(std::string_view method, JavaSignature signature);
    // Gives a method its body, or a new one. Once a name is declared, only its declared forms can be defined.
    template <class F>
    JavaObject& Define(std::string_view method, F body) {
        return DefineTyped(method, body, static_cast<decltype(std::function(body))*>(nullptr));
    }
    template <class T>
    JavaObject& DefineField(std::string_view field, const T& value) {
        m_Fields.insert_or_assign(std::string(field), Detail::ToJava(value));
        return *this;
    }

private:
    using Body = Quill::Callback<JavaValue(std::span<JavaValue>)>;

    struct Method {
        JavaSignature signature;
        Body body;
        bool declared = false;
    };

    template <class F, class R, class... P>
    JavaObject& DefineTyped(std::string_view method, F body, std::function<R(P...)>*) {
        const auto call = [body]<std::size_t... I>([[maybe_unused]] std::span<JavaValue> arguments,
                                                   std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) {
                body(Detail::TakeFromJava<std::decay_t<P>>(arguments[I])...);
                return JavaValue();
            } else {
                return Detail::ToJava(body(Detail::TakeFromJava<std::decay_t<P>>(arguments[I])...));
            }
        };
        return DefineErased(method, {Detail::JavaTypeOf<R>(), {Detail::JavaTypeOf<std::decay_t<P>>()...}},
                            [call](std::span<JavaValue> all) { return call(all, std::index_sequence_for<P...>()); });
    }
    JavaObject& DefineErased(std::string_view method, JavaSignature signature, Body body);
    const Method& Choose(std::string_view method, std::span<const JavaValue> arguments) const;
    JavaValue& Field(std::string_view field);

    std::string m_ClassName;
    Quill::TextMap<std::vector<Method>> m_Methods;
    Quill::TextMap<JavaValue> m_Fields;
};

// As in "com.example.Tools.Get(String, int)".
std::string DescribeCall(const JavaObject& owner, std::string_view method, std::span<const JavaValue> arguments);

// A class, as the object whose members are the static ones. Classes live as long as the process.
class JavaClass final : public JavaObject {
public:
    // The engine's own class: the static field "currentActivity", and "sendMessage" (object path, method, text),
    // by which the Java side reaches a behaviour in the next frame.
    static constexpr std::string_view PLAYER = "plinth.Player";
    // The app's tools class.
    static constexpr std::string_view TOOLS = "com.velmora.tools.Utility";
    // The name under which constructors are defined.
    static constexpr std::string_view CONSTRUCTOR = "<init>";

    using JavaObject::JavaObject;

    // Raises when there is no such class.
    static JavaClass& Find(std::string_view name);
    // The class of that name, made if there is none.
    static JavaClass& Add(std::string_view name);
    static Quill::Ref<JavaObject> CurrentActivity();

    template <class... Args>
    Quill::Ref<JavaObject> New(const Args&... args) {
        return Call<Quill::Ref<JavaObject>>(CONSTRUCTOR, args...);
    }
};

} // namespace Plinth

// How a value crosses to scripts is in engine/bindings/java_convert.h, which only the files that convert one include.
template <>
struct Quill::Script::Convert<Plinth::JavaValue>;
