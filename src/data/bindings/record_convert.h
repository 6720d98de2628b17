#pragma once

#include "data/properties/record_type.h"
#include "script/convert.h"

namespace Quill::Script {

// A record type is given as its class or as the name of that.
template <>
struct Convert<Data::RecordType*> : Convert<const ClassInfo*> {
    static Data::RecordType* Get(Stack stack, int index);
    static void Push(Stack stack, const Data::RecordType* type);
};

// A record type, `VARBINARY`, or one of the names "int8" to "uint64", "double" and "string". Any other class or
// name is a type that the format cannot carry.
template <>
struct Convert<Data::ElementType> : Convert<const ClassInfo*> {
    static Data::ElementType Get(Stack stack, int index);
    static void Push(Stack stack, Data::ElementType type);
};

} // namespace Quill::Script
