// The loading half of `PropertiesSerializer`.

#include "data/properties/fields.h"
#include "data/properties/properties_serializer.h"
#include "data/properties/serializable_var_type_util.h"

namespace Quill::Data {
namespace {

using Row = PropertyDefine::Row;

// Counts the fields in the image of one object, unknown and repeated ones included; a nested
// object has its own count. Exactly 1000 pass.
constexpr int MAX_FIELDS = 1000;

void ReadObject(WireReader& in, PropertySerializable& record, bool isNew);

void Reset(WireReader& in, PropertySerializable& record, const Row& row) {
    if (IsNumber(row.type.kind)) {
        VisitNumber(row.type.kind, [&]<class T>(T zero) { row.In<T>(record) = zero; });
    } else if (row.type.kind == Kind::Text) {
        row.In<std::string>(record).clear();
    } else if (row.type.kind == Kind::Array) {
        const FieldSlot& slot = row.In<FieldSlot>(record);
        // An array that was never made has nothing to reset, unless its elements are texts or byte
        // strings: those are absent until the first load, so the array is made here. Where the
        // table entry covers 6 of 10 elements, the last 4 keep their values.
        if (slot.Peek<FixedArray>() || IsByteString(row.type.element))
            slot.Get<FixedArray>(row.type).Reset(row.elementCount);
    } else if (row.type.kind == Kind::None && row.wire <= PROPERTIES_SERIALIZABLE_TYPE_ARRAY) {
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    }
}

// The payload is read as the field is declared, whichever of the three plain wire types the tag names.
void ReadPlain(WireReader& in, PropertySerializable& record, const Row& row, WireType wire) {
    // A plain tag on a field of another kind ends in the last branch. Of the kinds that get there,
    // only `Binary` yields a value; the rest fail in `ReadField`, and the slot is left alone.
    const Kind kind = row.type.kind;
    const bool isBytes = wire == PROPERTIES_SERIALIZABLE_TYPE_BYTES;
    if (IsNumber(kind)) {
        VisitNumber(kind, [&]<class T>(T) { row.In<T>(record) = in.ReadNumber<T>(); });
    } else if (kind == Kind::Text) {
        row.In<std::string>(record) = in.ReadString();
    } else if (kind == Kind::Bits && isBytes) {
        row.In<FieldSlot>(record).Get<BITSET>(row.type).Read(in);
    } else if (kind == Kind::Binary && isBytes) {
        row.In<FieldSlot>(record).Get<VARBINARY>(row.type).Read(in);
    } else if (const Cell unbounded = PropertiesSerializer::ReadField(in, {kind}); !in.Failed()) {
        row.In<FieldSlot>(record).Put(unbounded.object.Get());
    }
}

// The row's slot, if the row is of `kind` and all is well so far.
FieldSlot* Expect(WireReader& in, PropertySerializable& record, const Row& row, Kind kind) {
    // The kind has to match before the slot is taken, because `In` would reinterpret whatever lies
    // at the offset.
    if (row.type.kind != kind)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    return in.Failed() ? nullptr : &row.In<FieldSlot>(record);
}

void ReadArray(WireReader& in, PropertySerializable& record, const Row& row) {
    const std::uint32_t count = in.ReadHeader().number;
    // The bound is the declared length, not the count in the table: where the entry covers 6 of 10
    // elements, an image with 8 is still read.
    if (count > row.type.size)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    if (const FieldSlot* slot = Expect(in, record, row, Kind::Array))
        slot->Get<FixedArray>(row.type).Read(in, count);
}

void ReadEntries(WireReader& in, PropertySerializable& record, const Row& row) {
    const std::uint32_t count = in.ReadMapHeader().size;
    const FieldSlot* slot = Expect(in, record, row, Kind::Map);
    // A field without a map does not get one for 0 entries, but a map that exists has to be read
    // even then, so that its old entries go.
    if (slot && (count > 0 || slot->Peek<PropertyMap>()))
        slot->Get<PropertyMap>(row.type).Read(in, count);
}

void ReadNested(WireReader& in, PropertySerializable& record, const Row& row) {
    if (const FieldSlot* slot = Expect(in, record, row, Kind::Record)) {
        // Asked before `Get`, which makes a missing record.
        const bool isNew = !slot->Peek<PropertySerializable>();
        ReadObject(in, slot->Get<PropertySerializable>(row.type), isNew);
    }
}

void ReadDynamic(WireReader& in, PropertySerializable& record, const Row& row) {
    // Here the header's number is the type of the value, and its wire type marks the extension.
    const auto [type, extension] = in.ReadHeader();
    if (extension != PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    if (FieldSlot* slot = Expect(in, record, row, Kind::Dynamic)) {
        const Ref<SerializableVarType> value =
            type == VAR_TYPE_NIL ? nullptr : SerializableVarTypeUtil::ReadNew(in, type);
        // Nil arrives as null and empties the slot; after a failure the old value stays.
        if (!in.Failed())
            slot->Put(value.Get());
    }
}

void ReadPayload(WireReader& in, PropertySerializable& record, const Row& row, WireType wire) {
    switch (wire) {
    case PROPERTIES_SERIALIZABLE_TYPE_EMPTY:
        return;
    case PROPERTIES_SERIALIZABLE_TYPE_ARRAY:
        return ReadArray(in, record, row);
    case PROPERTIES_SERIALIZABLE_TYPE_MAP:
        return ReadEntries(in, record, row);
    case PROPERTIES_SERIALIZABLE_TYPE_OBJECT:
        return ReadNested(in, record, row);
    case PROPERTIES_SERIALIZABLE_TYPE_EXTEND:
        return ReadDynamic(in, record, row);
    default:
        return ReadPlain(in, record, row, wire);
    }
}

void ReadFields(WireReader& in, PropertySerializable& record, const PropertyDefine& define) {
    // Writers go through the table in order, so the next row is nearly always the right one.
    const Row* next = define.Rows().data();
    const Row* const end = next + define.Rows().size();
    for (int count = 0; !in.AtEnd(); ++count) {
        if (count == MAX_FIELDS)
            return in.Fail(ERR_TOOMANY_FIELDS);
        const auto [tag, wire] = in.ReadHeader();
        if (const Row* row = next != end && next->tag == tag ? next : define.FindRow(tag)) {
            ReadPayload(in, record, *row, wire);
            // With rows 1, 2 and 5 and an image of 1 and 5, the guess misses once, and the search
            // for 5 sets it right again. An unknown tag leaves the guess alone.
            next = row + 1;
        } else {
            in.ConsumeOneData(wire);
        }
    }
}

void ReadObject(WireReader& in, PropertySerializable& record, bool isNew) {
    if (in.AtEnd())
        return;
    const PropertyDefine* define = record.GetRecordType().define;
    if (!define)
        return in.Fail(ERR_FIELD_TYPE_MISMATCH);
    if (!isNew || define->ResetsNewRecords()) {
        // This comes before any field is read, so a field that the image lacks ends up with its
        // default. It also means that a load that fails later has already wiped the old values.
        for (const Row& row : define->Rows())
            Reset(in, record, row);
    }
    // `Within` bounds the reading to this object, so `AtEnd` in `ReadFields` means the end of the
    // object, not of the whole image.
    in.Within(in.ReadObjectSize(), [&] { ReadFields(in, record, *define); });
}

} // namespace

void PropertiesSerializer::LoadFromStringInternal(WireReader& in, PropertySerializable& property) {
    // The record may hold values from an earlier load, so it is never treated as new.
    ReadObject(in, property, false);
}

// The record comes back even when reading failed, so a caller has to check `in.Failed()` before
// keeping it.
Ref<PropertySerializable> PropertiesSerializer::ReadNew(WireReader& in, const RecordType& type) {
    Ref<PropertySerializable> record = PropertySerializable::Create(type);
    ReadObject(in, *record, true);
    return record;
}

Cell PropertiesSerializer::ReadField(WireReader& in, ElementType type) {
    if (IsNumber(type.kind))
        return VisitNumber(type.kind, [&]<class T>(T) { return Cell::Of(in.ReadNumber<T>()); });
    if (type.kind == Kind::Text)
        return Cell::Of(in.ReadString());
    if (type.kind == Kind::Binary)
        return Cell::Of(in.ReadBytes());
    in.Fail(ERR_FIELD_TYPE_MISMATCH);
    return {};
}

} // namespace Quill::Data
