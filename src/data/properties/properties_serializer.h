#pragma once

#include "base/ordered_map.h"
#include "data/properties/property_define.h"
#include "data/properties/property_map.h"
#include "data/properties/property_serializable.h"
#include "data/properties/wire_reader.h"
#include "data/properties/wire_writer.h"

namespace Quill::Data {

// Turns a registered record into its image and back. An image is the byte 06 and one object. The writer puts out
// every field by ascending tag. The reader resets the numbers, texts and arrays, then stores the fields that it
// finds and skips those that it does not know; any other field that the image lacks stays as it was.
// An `int` result is a number of bytes, or an error code.
class PropertiesSerializer {
public:
    using Registry = OrderedMap<RecordType*, Ref<PropertyDefine>>;

    // Replaces an earlier table of the same type.
    static void RegisterProperty(RecordType& propertyType, std::vector<PropertyFieldInfo> infos);
    // In order of registration.
    static const Registry& SerializableDefine();

    // What follows the object is ignored.
    static int LoadFromString(PropertySerializable& property, ByteView packbuffer);
    static int SaveToString(PropertySerializable& property, std::span<char> packbuffer);

    // One object. Where no bytes remain, nothing is read and nothing is reset.
    static void LoadFromStringInternal(WireReader& in, PropertySerializable& property);
    static Ref<PropertySerializable> ReadNew(WireReader& in, const RecordType& type);
    static void SaveToStringInternal(WireWriter& out, PropertySerializable& property);

    // One number, text or byte string.
    static Cell ReadField(WireReader& in, ElementType type);
    static void WriteField(WireWriter& out, const Cell& value, ElementType type);

    // These read a standalone map: a tag of that wire type, the header and the entries, and nothing after them.
    static int ReadMap(PropertySerializable& property, std::int32_t fildIdx, ByteView packbuffer);
    // Null after any failure.
    static Ref<PropertyMap> ReadMap(ElementType keyType, ElementType valueType, ByteView packbuffer);
};

} // namespace Quill::Data
