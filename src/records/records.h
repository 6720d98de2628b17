#pragma once

#include "data/properties/fields.h"
#include "data/properties/property_define.h"

// The classes of all records; families.inc says how they are declared.
namespace Quill::Game::Properties {

// Records hold one another in any order, and some hold their own kind.
#define RECORD(Name) class Name;
#define FIELD(...)
#define LOCAL(...)
#define OPERATION(...)
#define END
#include "records/families.inc"

#define RECORD(Name)                                                                                                   \
    class Name final : public PropertySerializable {                                                                   \
    public:                                                                                                            \
        static RecordType TYPE;                                                                                        \
        static std::vector<PropertyFieldInfo> GetPropertyFieldInfos() {                                                \
            return PropertyFieldInfo::AllOf(TYPE);                                                                     \
        }                                                                                                              \
        Name() noexcept : PropertySerializable(TYPE) {}
#define FIELD(tag, Name, ...) __VA_ARGS__ Name{};
#define LOCAL(Name, ...) __VA_ARGS__ Name{};
#define OPERATION(...) __VA_ARGS__;
#define END                                                                                                            \
    }                                                                                                                  \
    ;
#include "records/families.inc"

} // namespace Quill::Game::Properties
