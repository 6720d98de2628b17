#pragma once

#include "data/properties/serializable_var_type.h"

namespace Quill::Data {

class WireReader;
class WireWriter;

// The wire form of a dynamic value: the header varint(type << 3), then a body. The body of a table is
// varint(count << 3 | key kind), then each key followed by a whole value.
struct SerializableVarTypeUtil {
    // Header and body.
    static void VarType_SaveToString(WireWriter& out, const SerializableVarType& value);
    // The body of the type that `value` already has.
    static void VarType_LoadFromString(WireReader& in, SerializableVarType& value);
    static void VarType_Consume(WireReader& in, EnumVarType type);

    // The standalone form has the tag of an extension in front.
    static void CSVarType_SaveToString(WireWriter& out, const SerializableVarType& value);
    // Answers the length of `bytes` if they are exactly one value, and otherwise an error code.
    static int CSVarType_LoadFromString(SerializableVarType& value, ByteView bytes);

    // The table header and the entries. A key of another kind than `keys` fails the write.
    static void SaveMap(WireWriter& out, EnumVarTypeMapKeyType keys, const SerializableVarType& value);
    // The entries alone. A repeated key replaces the earlier value.
    static void LoadMap(WireReader& in, EnumVarTypeMapKeyType keys, SerializableVarType& value, std::uint32_t count);
    static void ConsumeMap(WireReader& in, EnumVarTypeMapKeyType keys, std::uint32_t count);

    // The body that follows a header which the caller has read.
    static Ref<SerializableVarType> ReadNew(WireReader& in, std::uint32_t type);
};

} // namespace Quill::Data
