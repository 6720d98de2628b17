#pragma once

#include "data/properties/record_type.h"

namespace Quill::Records {

struct PropertiesRegister {
    // Every record type, in order of registration.
    static std::span<Data::RecordType* const> Types();
    // Hands every type's field table to the serializer. Until then no record loads or saves.
    static void RegisterProperties();
};

} // namespace Quill::Records
