#pragma once

#include "base/bytes.h"
#include "script/value.h"

#include <bit>
#include <variant>
#include <vector>

namespace Quill {

// An argument of an RPC or an item of MessagePack, with the exact type that it has on the wire. Reading it as
// something that it is not raises. It may move between threads unless it holds a script table.
class TaggedValue {
public:
    enum class Kind : std::uint8_t {
        None,
        Bool,
        Int8,
        Int16,
        Int32,
        Int64,
        UInt8,
        UInt16,
        UInt32,
        UInt64,
        Float,
        Double,
        Text,
        ByteString,
        ByteList,
        List,
        Dictionary,
        Table,
    };

    using List = std::vector<TaggedValue>;
    // In order of insertion.
    using Dictionary = std::vector<std::pair<TaggedValue, TaggedValue>>;

    TaggedValue() = default;

    template <class T>
        requires std::is_arithmetic_v<T>
    TaggedValue(T number) : m_Kind(KindOf<T>()) {
        if constexpr (std::is_floating_point_v<T>)
            m_Content.emplace<std::uint64_t>(std::bit_cast<std::uint64_t>(double{number}));
        else
            m_Content.emplace<std::uint64_t>(static_cast<std::uint64_t>(number));
    }

    // `kind` is `Text`, `ByteString` or `ByteList`.
    TaggedValue(Kind kind, ByteView bytes) : m_Content(std::in_place_type<Bytes>, bytes), m_Kind(kind) {}
    explicit TaggedValue(List list) : m_Content(std::move(list)), m_Kind(Kind::List) {}
    explicit TaggedValue(Dictionary dictionary) : m_Content(std::move(dictionary)), m_Kind(Kind::Dictionary) {}
    explicit TaggedValue(Script::Table table) : m_Content(std::move(table)), m_Kind(Kind::Table) {}

    static TaggedValue Text(std::string_view text) { return {Kind::Text, text}; }
    static TaggedValue ByteString(ByteView bytes) { return {Kind::ByteString, bytes}; }

    Kind GetKind() const { return m_Kind; }
    bool IsInteger() const { return m_Kind >= Kind::Int8 && m_Kind <= Kind::UInt64; }
    bool IsFloating() const { return m_Kind == Kind::Float || m_Kind == Kind::Double; }
    bool HasBytes() const { return std::holds_alternative<Bytes>(m_Content); }

    // None is 0 and a bool is 0 or 1. An unsigned 64-bit integer gives its bit pattern.
    std::int64_t AsInteger() const;
    // Any number, bool or none.
    double AsDouble() const;
    const Bytes& AsBytes() const { return Expect<Bytes>("a string"); }
    const List& AsList() const { return Expect<List>("a list"); }
    const Dictionary& AsDictionary() const { return Expect<Dictionary>("a dictionary"); }
    const Script::Table& AsTable() const { return Expect<Script::Table>("a script table"); }

    // Values of different kinds are never equal, and floating ones are compared bit by bit.
    bool operator==(const TaggedValue& other) const;
    std::size_t Hash() const;

private:
    template <class T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, bool>) {
            return Kind::Bool;
        } else if constexpr (std::is_floating_point_v<T>) {
            return sizeof(T) == sizeof(float) ? Kind::Float : Kind::Double;
        } else {
            const Kind narrowest = std::is_signed_v<T> ? Kind::Int8 : Kind::UInt8;
            return static_cast<Kind>(static_cast<int>(narrowest) + std::countr_zero(sizeof(T)));
        }
    }

    template <class T>
    const T& Expect(const char* what) const {
        if (const T* content = std::get_if<T>(&m_Content))
            return *content;
        RaiseIsNot(what);
    }
    [[noreturn]] static void RaiseIsNot(const char* what);

    std::variant<std::uint64_t, Bytes, List, Dictionary, Script::Table> m_Content;
    Kind m_Kind = Kind::None;
};

using ValueList = TaggedValue::List;

// How a value crosses to scripts is in net/tagged_value_convert.h, which only the files that convert one include.
template <>
struct Script::Convert<TaggedValue>;

// Raises once values are nested deeper than anything from outside may be, as a cycle always ends up.
void CheckNesting(int depth);

} // namespace Quill

template <>
struct std::hash<Quill::TaggedValue> {
    std::size_t operator()(const Quill::TaggedValue& value) const { return value.Hash(); }
};
