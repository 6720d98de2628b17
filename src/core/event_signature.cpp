#include "core/event_signature.h"

#include "script/convert.h"

namespace Quill::Core {
namespace {

using Script::Stack;
using Script::Type;
using Script::Value;

// What a kind travels as, and how it is read from a script value. A value of another kind raises `Script::Error`.
struct Conversion {
    std::size_t alternative;
    EventArgument (*read)(Stack, int index);
};

template <class T>
constexpr Conversion SCALAR = {EventParameter<T>::ALTERNATIVE, [](Stack stack, int index) {
                                   return EventParameter<T>::Pack(Script::Get<T>(stack, index));
                               }};

constexpr Conversion TEXT = {EventParameter<std::string>::ALTERNATIVE, [](Stack stack, int index) -> EventArgument {
                                 return Script::Get<std::optional<std::string_view>>(stack, index);
                             }};

// With no type listed, any will do.
template <Type... ACCEPTED>
constexpr Conversion REFERENCE = {EventParameter<Value>::ALTERNATIVE, [](Stack stack, int index) -> EventArgument {
                                      const Value value(stack, index);
                                      if (sizeof...(ACCEPTED) > 0 && !value.IsNil() &&
                                          ((value.GetType() != ACCEPTED) && ...))
                                          throw Script::Error("another kind of value expected");
                                      return value;
                                  }};

Conversion ConversionOf(EventSignature::Kind kind) {
    using enum EventSignature::Kind;
    switch (kind) {
    case Bool:
        return SCALAR<bool>;
    case Int:
    case Enumeration:
        return SCALAR<std::int32_t>;
    case UInt:
        return SCALAR<std::uint32_t>;
    case Long:
        return SCALAR<std::int64_t>;
    case ULong:
        return SCALAR<std::uint64_t>;
    case Float:
        return SCALAR<float>;
    case Double:
        return SCALAR<double>;
    case Text:
    case ByteArray:
        return TEXT;
    case VarBinary:
        return REFERENCE<Type::Object, Type::String>;
    case SceneObject:
        return REFERENCE<Type::Object>;
    case List:
    case Map:
        return REFERENCE<Type::Object, Type::Table>;
    case Table:
        return REFERENCE<Type::Table>;
    case Any:
        break;
    }
    return REFERENCE<>;
}

} // namespace

EventSignature::EventSignature(std::initializer_list<Kind> kinds) : m_Kinds(kinds) {
    for (const Kind kind : kinds)
        m_Shape = Extended(m_Shape, ConversionOf(kind).alternative);
}

std::vector<std::optional<EventSignature>> EventSignature::BuiltIn() {
    using enum Kind;
    struct Row {
        bool defined;
        std::initializer_list<Kind> kinds;
    };
    static const Row ROWS[] = {
#define EVENT(name, ...) {true, {__VA_ARGS__}},
#define RESERVED(name) {false, {}},
#include "core/event_types.inc"
#undef EVENT
#undef RESERVED
    };

    std::vector<std::optional<EventSignature>> signatures;
    for (const Row& row : ROWS)
        signatures.push_back(row.defined ? std::optional(EventSignature(row.kinds)) : std::nullopt);
    return signatures;
}

std::optional<std::vector<EventArgument>> EventSignature::Convert(const Script::Scope& scope,
                                                                  std::span<const Value> values) const try {
    // A script event's table may be left out.
    if (values.empty() && m_Kinds.size() == 1 && m_Kinds.front() == Kind::Table)
        return std::vector<EventArgument>{Value()};
    if (values.size() != m_Kinds.size())
        return std::nullopt;
    std::vector<EventArgument> arguments;
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i].Push(scope.stack);
        arguments.push_back(ConversionOf(m_Kinds[i]).read(scope.stack, scope.stack.Top()));
    }
    return arguments;
} catch (const Script::Error&) {
    return std::nullopt;
}

} // namespace Quill::Core
