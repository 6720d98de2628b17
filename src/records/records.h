/*
 * Declares the record classes by reading families.inc twice. The first pass only announces the
 * names, and the second turns each entry into a class with its fields and methods. The same list
 * also feeds the field tables in records.cpp, so a field is added in one place. Each object hands
 * the static `TYPE` of its class to the base, which is how shared code learns the fields.
 */
#pragma once

#include "data/properties/fields.h"
#include "data/properties/property_define.h"

// The classes of all records; families.inc says how they are declared.
namespace Quill::Records {

// Records are written in the serializer's vocabulary.
using Data::ArrayOf;
using Data::Binary;
using Data::Bits;
using Data::BITSET;
using Data::Dynamic;
using Data::f64;
using Data::i16;
using Data::i32;
using Data::i64;
using Data::i8;
using Data::MapOf;
using Data::Nested;
using Data::PropertyFieldInfo;
using Data::PropertySerializable;
using Data::RecordType;
using Data::text;
using Data::u16;
using Data::u32;
using Data::u64;
using Data::u8;
using Data::VARBINARY;

// Records hold one another in any order, and some hold their own kind.
#define RECORD(Name) class Name;
// In this pass only the names matter, so everything inside a record expands to nothing.
#define FIELD(...)
#define LOCAL(...)
#define OPERATION(...)
#define END
#include "records/families.inc"

// Opens a class that `END` closes, so each record in the list needs both. The class is final, and
// its fields are public.
#define RECORD(Name)                                                                                                   \
    class Name final : public PropertySerializable {                                                                   \
    public:                                                                                                            \
        static Data::RecordType TYPE;                                                                                  \
        static std::vector<Data::PropertyFieldInfo> GetPropertyFieldInfos() {                                          \
            return PropertyFieldInfo::AllOf(TYPE);                                                                     \
        }                                                                                                              \
        Name() noexcept : PropertySerializable(TYPE) {}
// The type comes last and is taken as `__VA_ARGS__`, so it may contain commas, as a template with
// two arguments does. The braces start numbers at zero and pointers at null.
#define FIELD(tag, Name, ...) __VA_ARGS__ Name{};
#define LOCAL(Name, ...) __VA_ARGS__ Name{};
// Only declares the method: its body has to be written by hand, as in operations.cpp.
#define OPERATION(...) __VA_ARGS__;
#define END                                                                                                            \
    }                                                                                                                  \
    ;
#include "records/families.inc"

} // namespace Quill::Records
