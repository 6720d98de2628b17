#pragma once

#include "base/object.h"
#include "data/properties/wire_format.h"
#include "script/conversion.h"

#include <span>
#include <string_view>
#include <typeinfo>

// The static description of records, from which one reader, one writer and one script binding serve them all.
namespace Quill::Data {

class PropertyDefine;
class PropertySerializable;
struct RecordType;

// `None` is any type that the format cannot carry.
enum class Kind : std::uint8_t {
    None,
    I8,
    U8,
    I16,
    U16,
    I32,
    U32,
    I64,
    U64,
    F64,
    Text,
    Binary,
    Bits,
    Array,
    Map,
    Record,
    Dynamic,
};

constexpr bool IsNumber(Kind kind) {
    return kind >= Kind::I8 && kind <= Kind::F64;
}

constexpr bool IsByteString(Kind kind) {
    return kind == Kind::Text || kind == Kind::Binary;
}

// Calls `visit` with a zero of the type that `kind`, a kind of number, stands for.
template <class F>
[[gnu::always_inline]] inline decltype(auto) VisitNumber(Kind kind, F visit) {
    switch (kind) {
    case Kind::I8:
        return visit(std::int8_t{});
    case Kind::U8:
        return visit(std::uint8_t{});
    case Kind::I16:
        return visit(std::int16_t{});
    case Kind::U16:
        return visit(std::uint16_t{});
    case Kind::I32:
        return visit(std::int32_t{});
    case Kind::U32:
        return visit(std::uint32_t{});
    case Kind::I64:
        return visit(std::int64_t{});
    case Kind::U64:
        return visit(std::uint64_t{});
    default:
        return visit(double{});
    }
}

constexpr WireType WireTypeOf(Kind kind) {
    switch (kind) {
    case Kind::None:
        return PROPERTIES_SERIALIZABLE_TYPE_EMPTY;
    case Kind::F64:
        return PROPERTIES_SERIALIZABLE_TYPE_FIXED64;
    case Kind::Text:
    case Kind::Binary:
    case Kind::Bits:
        return PROPERTIES_SERIALIZABLE_TYPE_BYTES;
    case Kind::Array:
        return PROPERTIES_SERIALIZABLE_TYPE_ARRAY;
    case Kind::Map:
        return PROPERTIES_SERIALIZABLE_TYPE_MAP;
    case Kind::Record:
        return PROPERTIES_SERIALIZABLE_TYPE_OBJECT;
    case Kind::Dynamic:
        return PROPERTIES_SERIALIZABLE_TYPE_EXTEND;
    default:
        return PROPERTIES_SERIALIZABLE_TYPE_VARINT;
    }
}

// The type of an array's elements, or of a map's keys or values.
struct ElementType {
    bool operator==(const ElementType&) const = default;

    Kind kind = Kind::None;
    RecordType* record = nullptr;
};

struct DeclaredType {
    ElementType Element() const { return {element, record}; }

    Kind kind = Kind::None;
    Kind key = Kind::None;
    Kind element = Kind::None;
    // The length of an array, the bound of a byte string or the size of a bit set.
    std::uint32_t size = 0;
    // The type of a nested record, or of a map's values.
    RecordType* record = nullptr;
};

// Where one field lies in its record, and what it is.
struct FieldAccessor {
    // `T` is the field's number type, `std::string` for text, and `FieldSlot` for every other kind.
    template <class T>
    T& In(PropertySerializable& record) const {
        return *reinterpret_cast<T*>(reinterpret_cast<char*>(&record) + offset);
    }

    const char* name;
    // Zero for a field that is never serialized.
    std::uint32_t tag;
    std::uint32_t offset;
    DeclaredType type;
};

// One class of records. Its address is its identity.
struct RecordType {
    // Null for an unknown name.
    const FieldAccessor* FindField(std::string_view fieldName) const;

    const char* name;
    const std::type_info& compiledType;
    PropertySerializable* (*create)();
    std::span<const FieldAccessor> fields;

    // Null until the type is registered with the serializer.
    const PropertyDefine* define = nullptr;
    // Null until the type is declared to scripts.
    Script::ClassInfo* scriptClass = nullptr;
    bool scriptFieldsDeclared = false;
};

} // namespace Quill::Data

// How a record type crosses to scripts is in data/bindings/record_convert.h, which only the files that convert one
// include.
template <>
struct Quill::Script::Convert<Quill::Data::RecordType*>;
template <>
struct Quill::Script::Convert<Quill::Data::ElementType>;
