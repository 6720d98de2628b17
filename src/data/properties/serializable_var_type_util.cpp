/*
 * Writes, reads and skips dynamic values in their wire form. Saving starts at
 * VarType_SaveToString, which calls SaveMap for a table, and that calls back for each value and
 * for keys that are dynamic values. Loading and consuming recurse the same way through LoadMap and
 * ConsumeMap. The three paths must agree on the layout of each type, or whatever follows in the
 * stream is misread. Errors are kept in the reader or writer, so loops test Failed() instead of
 * catching exceptions.
 */
#include "data/properties/serializable_var_type_util.h"

#include "data/properties/wire_reader.h"
#include "data/properties/wire_writer.h"

namespace Quill::Data {
namespace {

using Util = SerializableVarTypeUtil;

void WriteType(WireWriter& out, EnumVarType type) {
    out.WriteHeader(type, PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE);
}

// Picks the integer form only if the number survives the trip through int64. 2.5 truncates to 2,
// differs, and goes out as a double; 3.0 goes as the integer 3; 0 needs only the header. NaN
// saturates to 0 but equals nothing, so it stays a double. 2^63 clamps to 2^63 - 1, which as a
// double is 2^63 again, so it goes as an integer without loss.
void WriteShortestForm(WireWriter& out, double number) {
    const auto whole = Saturate<std::int64_t>(number);
    if (static_cast<double>(whole) != number) {
        WriteType(out, VAR_TYPE_DOUBLE);
        out.WriteDouble(number);
    } else if (whole == 0) {
        WriteType(out, VAR_TYPE_OPT_ZERO);
    } else {
        WriteType(out, VAR_TYPE_OPT_INT64);
        out.WriteS64(whole);
    }
}

void WriteKey(WireWriter& out, const MapKey& key) {
    switch (key.kind) {
    case VAR_TYPE_MAP_KEY_INT64:
        return out.WriteS64(key.cell.As<std::int64_t>());
    case VAR_TYPE_MAP_KEY_DOUBLE:
        return out.WriteDouble(key.cell.As<double>());
    case VAR_TYPE_MAP_KEY_STRING:
        return out.WriteBytes(key.cell.As<ByteView>());
    case VAR_TYPE_MAP_KEY_VARTYPE:
        return Util::VarType_SaveToString(out, *key.cell.As<const SerializableVarType*>());
    }
}

// The header's number becomes the type. An unknown one is not caught here but fails the reader in
// VarType_LoadFromString.
Cell ReadValue(WireReader& in) {
    return Cell::Of(Util::ReadNew(in, in.ReadHeader().number));
}

// The first three returns convert implicitly to a MapKey, which takes its kind from the type
// returned. The default is for keys that are whole dynamic values; callers have ruled out other
// kinds with IsKeyKind.
MapKey ReadKey(WireReader& in, EnumVarTypeMapKeyType kind) {
    switch (kind) {
    case VAR_TYPE_MAP_KEY_INT64:
        return in.ReadS64();
    case VAR_TYPE_MAP_KEY_DOUBLE:
        return in.ReadDouble();
    case VAR_TYPE_MAP_KEY_STRING:
        return ByteView(in.ReadString());
    default:
        return {kind, ReadValue(in)};
    }
}

void ConsumeValue(WireReader& in) {
    Util::VarType_Consume(in, static_cast<EnumVarType>(in.ReadHeader().number));
}

// Must skip exactly the bytes that ReadKey would read for the same kind.
void ConsumeKey(WireReader& in, EnumVarTypeMapKeyType kind) {
    switch (kind) {
    case VAR_TYPE_MAP_KEY_INT64:
        return in.ConsumeVarint();
    case VAR_TYPE_MAP_KEY_DOUBLE:
        return in.ConsumeFixed64();
    case VAR_TYPE_MAP_KEY_STRING:
        return in.ConsumeBytes();
    default:
        return ConsumeValue(in);
    }
}

// The header has three bits for the kind, so a number beyond the last kind can arrive. Test it
// before casting to the enum.
bool IsKeyKind(std::uint32_t kind) {
    return kind <= VAR_TYPE_MAP_KEY_VARTYPE;
}

void SetNumber(SerializableVarType& value, double number) {
    value.DataType = VAR_TYPE_DOUBLE;
    value.Data.doubleData = number;
}

} // namespace

void Util::VarType_SaveToString(WireWriter& out, const SerializableVarType& value) {
    switch (value.DataType) {
    case VAR_TYPE_NIL:
        return WriteType(out, VAR_TYPE_NIL);
    case VAR_TYPE_DOUBLE:
        return WriteShortestForm(out, value.Data.doubleData);
    case VAR_TYPE_VARBINARY:
    case VAR_TYPE_USERDATA:
        WriteType(out, value.DataType);
        // A value without a VARBINARY is written as zero bytes, so the body is still complete.
        return out.WriteBytes(value.Data.varbinary ? value.Data.varbinary->View() : ByteView());
    case VAR_TYPE_MAP:
        WriteType(out, VAR_TYPE_MAP);
        return SaveMap(out, value.Data.MapData().keyType, value);
    // Reached by the two short forms, which a finished load has turned into VAR_TYPE_DOUBLE, and
    // by unknown types.
    default:
        return out.Fail(ERR_MALFORMED_DATA);
    }
}

void Util::SaveMap(WireWriter& out, EnumVarTypeMapKeyType keys, const SerializableVarType& value) {
    if (!IsKeyKind(keys))
        return out.Fail(ERR_MALFORMED_DATA);
    const EntryTable& entries = value.Data.MapData().Data;
    // The count goes out before the entries are checked, so a failure further on leaves a partial
    // table in the buffer; the writer's result is what tells the caller. The table {1: 2.5} gives
    // count 1 with the key kind, the key 1, then the header and body of 2.5.
    out.WriteHeader(static_cast<std::uint32_t>(entries.Size()), keys);
    out.Nested([&] {
        // Next moves `position` on and answers null at the end, which stops the loop.
        for (std::size_t position = 0; const auto* entry = entries.Next(position);) {
            if (entry->key.kind != keys)
                out.Fail(ERR_MALFORMED_DATA);
            if (!out.Failed())
                WriteKey(out, entry->key);
            if (out.Failed())
                return;
            VarType_SaveToString(out, *entry->value.As<const SerializableVarType*>());
        }
    });
}

Ref<SerializableVarType> Util::ReadNew(WireReader& in, std::uint32_t type) {
    Ref<SerializableVarType> value = New<SerializableVarType>();
    // The type must be set before the call, because VarType_LoadFromString chooses the body to
    // read by it.
    value->DataType = static_cast<EnumVarType>(type);
    VarType_LoadFromString(in, *value);
    return value;
}

// Each good case returns, so the Fail at the end is reached only by an unknown type or a bad table
// header. The short forms pass through SetNumber and so become VAR_TYPE_DOUBLE; an integer beyond
// 2^53 may be rounded.
void Util::VarType_LoadFromString(WireReader& in, SerializableVarType& value) {
    switch (value.DataType) {
    case VAR_TYPE_NIL:
        return;
    case VAR_TYPE_DOUBLE:
        return SetNumber(value, in.ReadDouble());
    case VAR_TYPE_OPT_ZERO:
        return SetNumber(value, 0);
    case VAR_TYPE_OPT_INT64:
        return SetNumber(value, static_cast<double>(in.ReadS64()));
    case VAR_TYPE_VARBINARY:
    case VAR_TYPE_USERDATA:
        value.Data.varbinary = New<VARBINARY>();
        return value.Data.varbinary->Read(in);
    case VAR_TYPE_MAP:
        if (const auto [count, keys] = in.ReadHeader(); IsKeyKind(keys) && !in.Failed()) {
            value.Data.MapData().keyType = static_cast<EnumVarTypeMapKeyType>(keys);
            return LoadMap(in, value.Data.MapData().keyType, value, count);
        }
    }
    in.Fail(ERR_MALFORMED_DATA);
}

void Util::LoadMap(WireReader& in, EnumVarTypeMapKeyType keys, SerializableVarType& value, std::uint32_t count) {
    EntryTable& entries = value.Data.MapData().Data;
    // The count comes from the bytes and may be far too large, so it is capped. An entry takes at
    // least two bytes, one for the key and one for the value's header, so the bytes that remain
    // are never too few: a count of a million with 10 bytes left asks for 10.
    entries.Expect(std::min<std::size_t>(count, in.Remaining()));
    in.Nested([&] {
        for (std::uint32_t i = 0; i < count; ++i) {
            MapKey key = ReadKey(in, keys);
            Cell element = ReadValue(in);
            // Tested after both reads, so a half-read entry is never stored. Entries read before
            // the failure stay in the table.
            if (in.Failed())
                return;
            entries.Set(std::move(key), std::move(element));
        }
    });
}

void Util::VarType_Consume(WireReader& in, EnumVarType type) {
    switch (type) {
    case VAR_TYPE_NIL:
    case VAR_TYPE_OPT_ZERO:
        return;
    case VAR_TYPE_DOUBLE:
        return in.ConsumeFixed64();
    case VAR_TYPE_OPT_INT64:
        return in.ConsumeVarint();
    case VAR_TYPE_VARBINARY:
    case VAR_TYPE_USERDATA:
        return in.ConsumeBytes();
    case VAR_TYPE_MAP:
        // A failed header needs no test here, because ConsumeMap looks at Failed() before its
        // first entry.
        if (const auto [count, keys] = in.ReadHeader(); IsKeyKind(keys))
            return ConsumeMap(in, static_cast<EnumVarTypeMapKeyType>(keys), count);
    }
    in.Fail(ERR_MALFORMED_DATA);
}

void Util::ConsumeMap(WireReader& in, EnumVarTypeMapKeyType keys, std::uint32_t count) {
    in.Nested([&] {
        // The test for failure ends the loop early; otherwise a huge count would keep it running
        // long after the bytes ran out.
        for (std::uint32_t i = 0; i < count && !in.Failed(); ++i) {
            ConsumeKey(in, keys);
            ConsumeValue(in);
        }
    });
}

void Util::CSVarType_SaveToString(WireWriter& out, const SerializableVarType& value) {
    out.WriteHeader(0, PROPERTIES_SERIALIZABLE_TYPE_EXTEND);
    VarType_SaveToString(out, value);
}

int Util::CSVarType_LoadFromString(SerializableVarType& value, ByteView bytes) {
    WireReader in(bytes);
    // Only the type of this first header is checked; its number, which saving sets to 0, is
    // ignored.
    if (in.ReadHeader().type != PROPERTIES_SERIALIZABLE_TYPE_EXTEND)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    const auto [type, extension] = in.ReadHeader();
    if (extension != PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    if (in.Failed())
        return in.Result();
    // Until here `value` is untouched, so wrong headers leave it as it was. A later failure leaves
    // the new type and whatever was read.
    value.DataType = static_cast<EnumVarType>(type);
    VarType_LoadFromString(in, value);
    // Bytes left over after the value count as an error, and give the same code as a body that
    // failed; a header failure above returns the reader's own result.
    return !in.Failed() && in.AtEnd() ? in.Result() : ERR_BUFFER_OVERRUN;
}

} // namespace Quill::Data
