#pragma once

#include "data/properties/bitset.h"
#include "data/properties/field_slot.h"
#include "data/properties/fixed_array.h"
#include "data/properties/property_map.h"
#include "data/properties/property_serializable.h"
#include "data/properties/serializable_var_type.h"

// The types that a record's fields are declared with. The templates are thin shells that give compiled code typed
// access; the serializer and the scripts work on the cores underneath.
namespace Quill::Data {

using i8 = std::int8_t;
using u8 = std::uint8_t;
using i16 = std::int16_t;
using u16 = std::uint16_t;
using i32 = std::int32_t;
using u32 = std::uint32_t;
using i64 = std::int64_t;
using u64 = std::uint64_t;
using f64 = double;
using text = std::string;

// A type that is none of these is a record, which may still be incomplete here.
template <class T>
inline constexpr Kind KIND_OF = std::is_same_v<T, i8>          ? Kind::I8
                                : std::is_same_v<T, u8>        ? Kind::U8
                                : std::is_same_v<T, i16>       ? Kind::I16
                                : std::is_same_v<T, u16>       ? Kind::U16
                                : std::is_same_v<T, i32>       ? Kind::I32
                                : std::is_same_v<T, u32>       ? Kind::U32
                                : std::is_same_v<T, i64>       ? Kind::I64
                                : std::is_same_v<T, u64>       ? Kind::U64
                                : std::is_same_v<T, f64>       ? Kind::F64
                                : std::is_same_v<T, text>      ? Kind::Text
                                : std::is_same_v<T, VARBINARY> ? Kind::Binary
                                                               : Kind::Record;

template <class Field>
constexpr DeclaredType DeclaredTypeOf() {
    if constexpr (std::is_base_of_v<FieldSlot, Field>)
        return Field::Declared();
    else
        return {KIND_OF<Field>};
}

// How compiled code passes an element: a number, a view of bytes, or a pointer to a record.
template <class T>
using Passed = std::conditional_t<IsNumber(KIND_OF<T>), T, std::conditional_t<IsByteString(KIND_OF<T>), ByteView, T*>>;

// A field that reads like a pointer to its content, and is never null.
template <class Content, Kind KIND, std::uint32_t SIZE = 0>
struct ObjectField : FieldSlot {
    static constexpr DeclaredType Declared() {
        if constexpr (KIND == Kind::Record)
            return {.kind = KIND, .record = &Content::TYPE};
        else
            return {.kind = KIND, .size = SIZE};
    }

    Content& operator*() const { return Get<Content>(Declared()); }
    Content* operator->() const { return &**this; }
};

template <std::uint32_t BOUND>
using Binary = ObjectField<VARBINARY, Kind::Binary, BOUND>;
template <std::uint32_t SIZE>
using Bits = ObjectField<BITSET, Kind::Bits, SIZE>;
template <class Record>
using Nested = ObjectField<Record, Kind::Record>;
using Dynamic = ObjectField<SerializableVarType, Kind::Dynamic>;

template <class T, std::uint32_t LENGTH>
struct ArrayOf : FieldSlot {
    static constexpr DeclaredType Declared() { return {.kind = Kind::Array, .element = KIND_OF<T>, .size = LENGTH}; }

    Passed<T> operator[](std::size_t position) const { return Core().Get(position).template As<Passed<T>>(); }
    void Set(std::size_t position, Passed<T> value) { Core().Put(position, Cell::Of(value)); }

private:
    FixedArray& Core() const { return Get<FixedArray>(Declared()); }
};

template <class Key, class Value>
struct MapOf : FieldSlot {
    static constexpr DeclaredType Declared() {
        if constexpr (KIND_OF<Value> == Kind::Record)
            return {.kind = Kind::Map, .key = KIND_OF<Key>, .element = Kind::Record, .record = &Value::TYPE};
        else
            return {.kind = Kind::Map, .key = KIND_OF<Key>, .element = KIND_OF<Value>};
    }

    std::size_t Size() const { return Entries().Size(); }

    // Zero, empty or null for a key that is not there.
    Passed<Value> operator[](Passed<Key> key) const {
        const Cell* value = Entries().Find(key);
        return value ? value->As<Passed<Value>>() : Passed<Value>();
    }

    void Set(Passed<Key> key, Passed<Value> value)
        requires(KIND_OF<Value> != Kind::Record)
    {
        Entries().Set(key, Cell::Of(value));
    }

    // Puts a new record under `key`.
    Value& Emplace(Passed<Key> key) {
        const Ref<Value> record = New<Value>();
        Entries().Set(key, Cell::Of(record));
        return *record;
    }

private:
    EntryTable& Entries() const { return Get<PropertyMap>(Declared()).Entries(); }
};

} // namespace Quill::Data
