// The saving half of `PropertiesSerializer`.

#include "data/properties/fields.h"
#include "data/properties/properties_serializer.h"
#include "data/properties/serializable_var_type_util.h"

namespace Quill::Data {
namespace {

using Row = PropertyDefine::Row;

// Writes as many elements as the table entry says, whether or not the array was ever made, so an
// untouched array takes part in the image with the same count.
void WriteArray(WireWriter& out, const FixedArray* array, const Row& row) {
    out.WriteHeader(row.elementCount, WireTypeOf(row.type.element));
    if (array)
        array->Write(out, row.elementCount);
    else
        FixedArray::WriteDefaults(out, row.type.element, row.elementCount);
}

// A field without a map is written as a map of 0 entries, and no map is made for it.
void WriteMap(WireWriter& out, PropertyMap* map, const DeclaredType& type) {
    out.WriteMapHeader(map ? static_cast<std::uint32_t>(map->Count()) : 0, WireTypeOf(type.key),
                       WireTypeOf(type.element));
    if (map)
        map->Write(out);
}

// Arrays and maps are only peeked at, so saving does not make them. A missing nested record is
// made, since `SaveToStringInternal` needs a record to write from.
void WriteContent(WireWriter& out, const FieldSlot& slot, const Row& row) {
    if (row.type.kind == Kind::Array)
        WriteArray(out, slot.Peek<FixedArray>(), row);
    else if (row.type.kind == Kind::Map)
        WriteMap(out, slot.Peek<PropertyMap>(), row.type);
    else if (row.type.kind == Kind::Record)
        PropertiesSerializer::SaveToStringInternal(out, slot.Get<PropertySerializable>(row.type));
    // No bytes, no bits and nil all have the same image.
    else if (!slot.Peek<Object>())
        out.WriteU32(0);
    else if (row.type.kind == Kind::Binary)
        out.WriteBytes(slot.Peek<VARBINARY>()->View());
    else if (row.type.kind == Kind::Bits)
        slot.Peek<BITSET>()->Write(out);
    else
        SerializableVarTypeUtil::VarType_SaveToString(out, *slot.Peek<SerializableVarType>());
}

void WriteFields(WireWriter& out, PropertySerializable& record, const PropertyDefine& define) {
    for (const Row& row : define.Rows()) {
        out.WriteHeader(row.tag, row.wire);
        // The kind `None` is ruled out before `WriteContent`, because the empty accessor of such a
        // row leads to no slot.
        if (IsNumber(row.type.kind))
            VisitNumber(row.type.kind, [&]<class T>(T) { out.WriteNumber(row.In<T>(record)); });
        else if (row.type.kind == Kind::Text)
            out.WriteBytes(row.In<std::string>(record));
        else if (row.type.kind == Kind::None)
            out.Fail(ERR_FIELD_TYPE_MISMATCH);
        else
            WriteContent(out, row.In<FieldSlot>(record), row);
        if (out.Failed())
            return;
    }
}

} // namespace

void PropertiesSerializer::SaveToStringInternal(WireWriter& out, PropertySerializable& property) {
    // A type that was never registered has no table to write by, so the save fails, also when the
    // record is nested in another.
    if (const PropertyDefine* define = property.GetRecordType().define)
        out.WithObjectSize([&] { WriteFields(out, property, *define); });
    else
        out.Fail(ERR_MALFORMED_DATA);
}

// The cell has to hold exactly the type that `type` names, as one from `ReadField` with the same
// type does. Texts and byte strings are both taken out as a `ByteView`.
void PropertiesSerializer::WriteField(WireWriter& out, const Cell& value, ElementType type) {
    if (IsNumber(type.kind))
        VisitNumber(type.kind, [&]<class T>(T) { out.WriteNumber(value.As<T>()); });
    else if (IsByteString(type.kind))
        out.WriteBytes(value.As<ByteView>());
    else
        out.Fail(ERR_FIELD_TYPE_MISMATCH);
}

} // namespace Quill::Data
