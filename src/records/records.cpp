/*
 * Builds the runtime description of each record by reading families.inc twice with different
 * macros. The first pass makes a table of fields, and the second defines the static `TYPE` that
 * points to it. Because records.h reads the same list, the classes and their tables cannot drift
 * apart.
 */
#include "records/records.h"

#include <cstddef>

// Records have one base and no virtual ones, so every compiler gives their fields fixed offsets.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace Quill::Records {

// Each record has a namespace of its own, so all the tables can be called `FIELDS`, and `Self`
// lets `FIELD` name the class it is in.
#define RECORD(Name)                                                                                                   \
    namespace FieldsOf##Name {                                                                                         \
        using Self = Name;                                                                                             \
        constexpr Data::FieldAccessor FIELDS[] = {
#define FIELD(tag, Name, ...) {#Name, tag, offsetof(Self, Name), Data::DeclaredTypeOf<__VA_ARGS__>()},
// A local field is listed with tag 0.
#define LOCAL(...) FIELD(0, __VA_ARGS__)
#define OPERATION(...)
#define END                                                                                                            \
    }                                                                                                                  \
    ;                                                                                                                  \
    }
#include "records/families.inc"

// `constinit` makes the compiler refuse a description that needs work at startup, so other static
// initialisers can rely on it.
#define RECORD(Name)                                                                                                   \
    constinit RecordType Name::TYPE{#Name, typeid(Name), []() -> PropertySerializable* { return new Name; },           \
                                    FieldsOf##Name::FIELDS};
#define FIELD(...)
#define LOCAL(...)
#define OPERATION(...)
#define END
#include "records/families.inc"

} // namespace Quill::Records
