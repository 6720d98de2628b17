#pragma once

#include "data/properties/record_type.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Data {

// One entry of a record's field table.
struct PropertyFieldInfo {
    // The entries of the fields that `record` declares with a tag. Dynamic values and then maps come last.
    static std::vector<PropertyFieldInfo> AllOf(const RecordType& record);

    std::string fieldName;
    // The tag.
    std::int32_t index = 0;
    // The wire type.
    std::int32_t type = 0;
    // For an array its element, for a map its key and its value.
    std::vector<ElementType> elementDeclaredType;
    std::vector<std::int32_t> elementType;
    std::int32_t elementCount = 0;
    // Found by name at registration.
    const FieldAccessor* fieldInfo = nullptr;
};

// The registered field table of one record type. Of entries with the same tag the last one counts. An entry that
// names no field, or describes its field wrongly, is kept, and fails the loads and saves that reach it.
class PropertyDefine final : public Object {
public:
    // An entry as the reader and the writer use it. That of a wrong entry has the kind `None`.
    struct Row : FieldAccessor {
        WireType wire;
        std::uint32_t elementCount;
    };

    PropertyDefine(RecordType& type, std::vector<PropertyFieldInfo> infos);

    RecordType* PropertyType() const { return &m_Type; }
    std::int32_t MaxIndex() const { return m_Rows.empty() ? 0 : static_cast<std::int32_t>(m_Rows.back().tag); }
    std::optional<PropertyFieldInfo> GetFieldInfo(std::int32_t fieldIndex) const;
    std::map<std::int32_t, PropertyFieldInfo> FieldDic() const;

    // By ascending tag.
    std::span<const Row> Rows() const { return m_Rows; }
    const Row* FindRow(std::uint32_t tag) const;
    // Whether the reset before a load changes even a record that has just been made.
    bool ResetsNewRecords() const { return m_ResetsNewRecords; }

private:
    RecordType& m_Type;
    // These two run in parallel.
    std::vector<PropertyFieldInfo> m_Infos;
    std::vector<Row> m_Rows;
    bool m_ResetsNewRecords = false;
};

} // namespace Quill::Data
