/*
 * Makes property serialisation callable from scripts, for whole objects, single fields and maps. A
 * load runs a reader over the script's bytes from a start index, and a save runs a writer into a
 * script buffer. Either way the cursor's result goes back to the script, and saving an object also
 * gives the index after it. Script values are turned into cells before a write and back into
 * script values after a read. The field tables that describe a property's layout are bound first,
 * then the serializer itself.
 */
#include "data/bindings/bindings.h"
#include "data/bindings/record_convert.h"
#include "data/bindings/script_bytes_convert.h"
#include "data/properties/properties_serializer.h"
#include "data/properties/script_access.h"
#include "data/properties/script_cursor.h"
#include "script/bind.h"

namespace Quill::Data {
namespace {

using namespace Data;
using Script::Class;
using Serializer = PropertiesSerializer;
using Infos = std::vector<PropertyFieldInfo>;

// Gives back the result alone, with no new index, unlike `SaveObject`. The object is filled in
// place through the reference.
int LoadObject(PropertySerializable& property, ScriptBytes buf, int available, int startIndex) {
    WireReader in = ReaderAt(buf, available, startIndex);
    Serializer::LoadFromStringInternal(in, property);
    return in.Result();
}

std::pair<int, int> SaveObject(PropertySerializable& property, ByteBuffer& buf, int startIndex) {
    WireWriter out = WriterAt(buf, startIndex);
    Serializer::SaveToStringInternal(out, property);
    // A negative result is a failure and must not move the index backwards. From index 100, a
    // result of 12 gives {12, 112}, while a result of -1 gives {-1, 100}.
    return {out.Result(), startIndex + std::max(out.Result(), 0)};
}

auto WriteField(const Script::Value& value, ElementType type, ByteBuffer& buf, int available, int startIndex) {
    // Nil is a valid value for a text field and is written from an empty cell. For other kinds a
    // nil still goes through the conversion, and a field of kind None is not converted at all.
    const bool absent = type.kind == Kind::None || (type.kind == Kind::Text && value.GetType() == Script::Type::Nil);
    // Converted first: that may run a finaliser, which could move the buffer's bytes.
    const Cell element = absent ? Cell() : FromScriptValue(value, type);
    // The lambda may refer to the locals because the writer function is called within this same
    // statement.
    return Writing([&](WireWriter& out) { Serializer::WriteField(out, element, type); })(buf, available, startIndex);
}

// An empty list becomes no value, and a filled one is copied, so a script that changes its list
// leaves the field info as it was.
template <class List>
std::optional<List> UnlessEmpty(const List& list) {
    return list.empty() ? std::nullopt : std::optional(list);
}

void BindFieldTables() {
    Class<FieldAccessor>("Quill.Game.Properties.FieldAccessor").Property("Name", [](FieldAccessor& field) {
        return field.name;
    });

    Class<PropertyFieldInfo>("Quill.Game.Properties.PropertyFieldInfo")
        .Factory([](std::string name, int index, int type, std::optional<std::vector<ElementType>> declared,
                    std::optional<std::vector<std::int32_t>> wires, std::optional<int> count) {
            // Omitted lists become empty and an omitted count becomes 0. Together with
            // `UnlessEmpty`, a list left out here reads back as no value.
            return PropertyFieldInfo{std::move(name),
                                     index,
                                     type,
                                     declared.value_or(std::vector<ElementType>()),
                                     wires.value_or(std::vector<std::int32_t>()),
                                     count.value_or(0)};
        })
        .Field("fieldName", &PropertyFieldInfo::fieldName)
        .Field("index", &PropertyFieldInfo::index)
        .Field("type", &PropertyFieldInfo::type)
        .Field("elementCount", &PropertyFieldInfo::elementCount)
        .Property("elementDeclaredType", [](PropertyFieldInfo& info) { return UnlessEmpty(info.elementDeclaredType); })
        .Property("elementType", [](PropertyFieldInfo& info) { return UnlessEmpty(info.elementType); })
        .Property("fieldInfo", [](PropertyFieldInfo& info) {
            return info.fieldInfo ? std::optional(*info.fieldInfo) : std::nullopt;
        });

    // Both spellings of the highest index answer from the same getter, so they cannot differ.
    Class<PropertyDefine>("Quill.Game.Properties.PropertyDefine")
        .Factory([](RecordType* type, Infos infos) { return New<PropertyDefine>(*type, std::move(infos)); })
        .Property("fieldDic", &PropertyDefine::FieldDic)
        .Property("maxIndex", &PropertyDefine::MaxIndex)
        .Property("MaxIndex", &PropertyDefine::MaxIndex)
        .Property("propertyType", &PropertyDefine::PropertyType)
        .Method("GetFieldInfo", &PropertyDefine::GetFieldInfo);
}

} // namespace

void BindPropertySerializer() {
    BindFieldTables();

    Class<PropertySerializable, IUnserializable>("Quill.Game.Properties.PropertySerializable")
        .Method("SaveToString", &PropertySerializable::SaveToString);

    Class<PropertySerializedData>("Quill.Game.Properties.PropertySerializedData")
        .Constructor<>()
        .Field("len", &PropertySerializedData::len)
        .Field("data", &PropertySerializedData::data);

    Class<Serializer>("Quill.Game.Properties.PropertiesSerializer")
        .StaticProperty("SerializableDefine", Serializer::SerializableDefine)
        .Static("RegisterProperty",
                [](RecordType* type, Infos infos) { Serializer::RegisterProperty(*type, std::move(infos)); })
        .Static("LoadFromString", [](PropertySerializable& property,
                                     ScriptBytes image) { return Serializer::LoadFromString(property, image.view); })
        .Static("SaveToString", [](PropertySerializable& property,
                                   ByteBuffer& buf) { return Serializer::SaveToString(property, buf.bytes); })
        .Static("LoadFromStringInternal", LoadObject)
        .Static("SaveToStringInternal", SaveObject)
        .Static("ReadField", Reading<ElementType>([](WireReader& in, ElementType type) {
                    const Cell value = Serializer::ReadField(in, type);
                    // The failure test has to follow the read. After a failed read the cell is not
                    // converted, and the script gets an empty value.
                    return in.Failed() ? Script::Value() : ToScriptValue(value, type.kind);
                }))
        .Static("WriteField", WriteField)
        .Static("ReadMap", [](PropertySerializable& property, int tag,
                              ScriptBytes image) { return Serializer::ReadMap(property, tag, image.view); })
        .Static("ReadMap", [](ElementType key, ElementType value, ScriptBytes image) {
            // This overload takes the element types of key and value directly, where the one above
            // works from a property and a tag.
            return Serializer::ReadMap(key, value, image.view);
        });
}

} // namespace Quill::Data
