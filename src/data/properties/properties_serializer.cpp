/*
 * Keeps the registry of field tables and holds the entry points that take or make a whole image.
 * Each of these sets up a reader or writer over the caller's bytes, deals with the leading tag and
 * hands the rest to the code for one object or one map. A type has to be registered before its
 * records are loaded or saved, since both directions find the table through `RecordType::define`.
 */
#include "data/properties/properties_serializer.h"

#include "data/properties/field_slot.h"

namespace Quill::Data {
namespace {

PropertiesSerializer::Registry& Defines() {
    // Built at the first call and never destroyed, so registration works during static
    // initialisation and the tables outlive static destruction.
    static auto& defines = *new PropertiesSerializer::Registry;
    return defines;
}

// The tag in front of a whole image.
void ExpectTag(WireReader& in, WireType type) {
    if (in.ReadHeader().type != type)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
}

// `map` is null when there is nothing to read into.
int ReadStandaloneMap(PropertyMap* map, ByteView image) {
    WireReader in(image);
    ExpectTag(in, PROPERTIES_SERIALIZABLE_TYPE_MAP);
    const std::uint32_t count = in.ReadMapHeader().size;
    if (!map)
        in.Fail(ERR_FIELD_TYPE_MISMATCH);
    else if (!in.Failed())
        map->Read(in, count);
    // Bytes left after the last entry turn the result into an error.
    return in.AtEnd() ? in.Result() : ERR_TOOMANY_FIELDS;
}

} // namespace

void PropertiesSerializer::RegisterProperty(RecordType& propertyType, std::vector<PropertyFieldInfo> infos) {
    const Ref<PropertyDefine> define = New<PropertyDefine>(propertyType, std::move(infos));
    Defines().insert_or_assign(&propertyType, define);
    // A plain pointer: the registry's reference is what keeps the table alive.
    propertyType.define = define.Get();
}

const PropertiesSerializer::Registry& PropertiesSerializer::SerializableDefine() {
    return Defines();
}

int PropertiesSerializer::LoadFromString(PropertySerializable& property, ByteView packbuffer) {
    WireReader in(packbuffer);
    ExpectTag(in, PROPERTIES_SERIALIZABLE_TYPE_OBJECT);
    LoadFromStringInternal(in, property);
    return in.Result();
}

int PropertiesSerializer::SaveToString(PropertySerializable& property, std::span<char> packbuffer) {
    WireWriter out(packbuffer);
    out.WriteHeader(0, PROPERTIES_SERIALIZABLE_TYPE_OBJECT);
    SaveToStringInternal(out, property);
    return out.Result();
}

int PropertiesSerializer::ReadMap(PropertySerializable& property, std::int32_t fildIdx, ByteView packbuffer) {
    const PropertyDefine* define = property.GetRecordType().define;
    // An index of -1 becomes 4294967295, which no row has, because negative tags are dropped at
    // registration.
    const PropertyDefine::Row* row = define ? define->FindRow(static_cast<std::uint32_t>(fildIdx)) : nullptr;
    const bool isMap = row && row->type.kind == Kind::Map;
    return ReadStandaloneMap(isMap ? &row->In<FieldSlot>(property).Get<PropertyMap>(row->type) : nullptr, packbuffer);
}

Ref<PropertyMap> PropertiesSerializer::ReadMap(ElementType keyType, ElementType valueType, ByteView packbuffer) {
    const Ref<PropertyMap> map = New<PropertyMap>(
        DeclaredType{.kind = Kind::Map, .key = keyType.kind, .element = valueType.kind, .record = valueType.record},
        true);
    return ReadStandaloneMap(map.Get(), packbuffer) > 0 ? map : nullptr;
}

} // namespace Quill::Data
