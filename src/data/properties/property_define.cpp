/*
 * Turns the declared fields of a record type into table entries, and a list of entries into the
 * rows that the reader and the writer walk. The `PropertyDefine` constructor sorts the entries by
 * tag, binds each to its field by name and checks it against the declaration. Lookups by tag then
 * rely on that order and on each tag occurring once.
 */
#include "data/properties/property_define.h"

#include <algorithm>

namespace Quill::Data {
namespace {

PropertyFieldInfo Describe(const FieldAccessor& field) {
    const DeclaredType& type = field.type;
    PropertyFieldInfo info{field.name, static_cast<std::int32_t>(field.tag),
                           static_cast<std::int32_t>(WireTypeOf(type.kind))};
    if (type.kind == Kind::Map) {
        info.elementDeclaredType = {{type.key}, type.Element()};
    } else if (type.kind == Kind::Array) {
        info.elementDeclaredType = {type.Element()};
        info.elementCount = static_cast<std::int32_t>(type.size);
    }
    for (const ElementType& element : info.elementDeclaredType)
        info.elementType.push_back(static_cast<std::int32_t>(WireTypeOf(element.kind)));
    return info;
}

// An entry may cover only the start of an array.
bool Suits(const PropertyFieldInfo& info, const FieldAccessor& field) {
    if (static_cast<WireType>(info.type) != WireTypeOf(field.type.kind))
        return false;
    // For these kinds the wire type is enough, because the payload is read as the field is
    // declared.
    if (field.type.kind != Kind::Array && field.type.kind != Kind::Map)
        return true;
    const PropertyFieldInfo declared = Describe(field);
    // An array of 10 accepts a count from 0 to 10, while for a map only 0 passes.
    return info.elementDeclaredType == declared.elementDeclaredType && info.elementType == declared.elementType &&
           info.elementCount >= 0 && info.elementCount <= declared.elementCount;
}

PropertyDefine::Row RowOf(const PropertyFieldInfo& info) {
    // A wrong entry gets an empty accessor, hence the kind `None`, but keeps its tag and wire type
    // so that the reader and the writer still come across it.
    PropertyDefine::Row row{info.fieldInfo && Suits(info, *info.fieldInfo) ? *info.fieldInfo : FieldAccessor{},
                            static_cast<WireType>(info.type), static_cast<std::uint32_t>(info.elementCount)};
    // The entry's tag wins over the one in the field's declaration.
    row.tag = static_cast<std::uint32_t>(info.index);
    return row;
}

} // namespace

const FieldAccessor* RecordType::FindField(std::string_view fieldName) const {
    const auto found =
        std::ranges::find_if(fields, [&](const FieldAccessor& field) { return field.name == fieldName; });
    return found != fields.end() ? &*found : nullptr;
}

std::vector<PropertyFieldInfo> PropertyFieldInfo::AllOf(const RecordType& record) {
    std::vector<PropertyFieldInfo> infos;
    infos.reserve(record.fields.size());
    // `None` stands here for every kind but the other two, so fields declared as map, I32,
    // dynamic, text come out as I32, text, dynamic, map.
    for (const Kind group : {Kind::None, Kind::Dynamic, Kind::Map}) {
        for (const FieldAccessor& field : record.fields) {
            const Kind kind = field.type.kind;
            if (field.tag != 0 && group == (kind == Kind::Dynamic || kind == Kind::Map ? kind : Kind::None))
                infos.push_back(Describe(field));
        }
    }
    return infos;
}

PropertyDefine::PropertyDefine(RecordType& type, std::vector<PropertyFieldInfo> infos) : m_Type(type) {
    if (!std::ranges::is_sorted(infos, {}, &PropertyFieldInfo::index))
        std::ranges::stable_sort(infos, {}, &PropertyFieldInfo::index);
    m_Infos.reserve(infos.size());
    m_Rows.reserve(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        PropertyFieldInfo& info = infos[i];
        if (info.index < 0 || (i + 1 < infos.size() && infos[i + 1].index == info.index))
            continue;
        const bool inDeclaredPlace = i < type.fields.size() && type.fields[i].name == info.fieldName;
        info.fieldInfo = inDeclaredPlace ? &type.fields[i] : type.FindField(info.fieldName);
        const DeclaredType& declared = m_Rows.emplace_back(RowOf(info)).type;
        // A new record can go without the reset unless a row needs more than zeroing: `None` may
        // have to fail the load, and an array of texts or byte strings has to be made.
        m_ResetsNewRecords |=
            declared.kind == Kind::None || (declared.kind == Kind::Array && IsByteString(declared.element));
        m_Infos.push_back(std::move(info));
    }
}

const PropertyDefine::Row* PropertyDefine::FindRow(std::uint32_t tag) const {
    const auto found = std::ranges::lower_bound(m_Rows, tag, {}, &Row::tag);
    return found != m_Rows.end() && found->tag == tag ? &*found : nullptr;
}

std::optional<PropertyFieldInfo> PropertyDefine::GetFieldInfo(std::int32_t fieldIndex) const {
    const Row* row = FindRow(static_cast<std::uint32_t>(fieldIndex));
    return row ? std::optional(m_Infos[row - m_Rows.data()]) : std::nullopt;
}

std::map<std::int32_t, PropertyFieldInfo> PropertyDefine::FieldDic() const {
    std::map<std::int32_t, PropertyFieldInfo> byTag;
    for (const PropertyFieldInfo& info : m_Infos)
        byTag.emplace(info.index, info);
    return byTag;
}

} // namespace Quill::Data
