#pragma once

#include "data/properties/fields.h"

#include <fmt/core.h>

namespace Quill::Testing {

// Gives every serialized field in the tree of a record a value that is not its default.
class RecordFiller {
public:
    using Kind = Data::Kind;
    using Cell = Data::Cell;

    // Each map gets `entries` entries; those of records only down to `levels` maps deep.
    RecordFiller(int entries, int levels) : m_Entries(entries), m_Levels(levels) {}

    void Fill(Data::PropertySerializable& record) {
        using namespace Data;
        for (const FieldAccessor& field : record.GetRecordType().fields) {
            if (field.tag == 0)
                continue;
            if (IsNumber(field.type.kind))
                VisitNumber(field.type.kind, [&]<class T>(T) { field.In<T>(record) = NextNumber<T>(); });
            else if (field.type.kind == Kind::Text)
                field.In<std::string>(record) = NextText();
            else
                Fill(field.In<FieldSlot>(record).Get<Object>(field.type), field.type);
        }
    }

private:
    void Fill(Object& content, const Data::DeclaredType& type) {
        using namespace Data;
        if (type.kind == Kind::Binary) {
            static_cast<VARBINARY&>(content).Assign(NextText());
        } else if (type.kind == Kind::Bits) {
            static_cast<BITSET&>(content).SetBit(static_cast<int>(type.size), true);
        } else if (type.kind == Kind::Array) {
            for (const std::size_t position : {0u, type.size - 1})
                static_cast<FixedArray&>(content).Put(position, NextCell(type.Element()));
        } else if (type.kind == Kind::Map) {
            Fill(static_cast<PropertyMap&>(content));
        } else if (type.kind == Kind::Record) {
            Fill(static_cast<PropertySerializable&>(content));
        } else {
            auto& value = static_cast<SerializableVarType&>(content);
            value.DataType = VAR_TYPE_DOUBLE;
            value.Data.doubleData = NextNumber<double>();
        }
    }

    void Fill(Data::PropertyMap& map) {
        using namespace Data;
        if (map.Type().record && m_Levels == 0)
            return;
        --m_Levels;
        const auto keys = IsByteString(map.Type().key) ? VAR_TYPE_MAP_KEY_STRING : VAR_TYPE_MAP_KEY_INT64;
        for (int i = 0; i < m_Entries; ++i) {
            MapKey key(keys, NextCell({map.Type().key}));
            map.Entries().Set(std::move(key), NextCell(map.Type().Element()));
        }
        ++m_Levels;
    }

    Cell NextCell(Data::ElementType type) {
        if (IsNumber(type.kind))
            return VisitNumber(type.kind, [&]<class T>(T) { return Cell::Of(NextNumber<T>()); });
        if (!type.record)
            return Cell::Of(NextText());
        const auto record = Data::PropertySerializable::Create(*type.record);
        Fill(*record);
        return Cell::Of(record);
    }

    // From a few bits up to forty, cut to the type.
    template <class T>
    T NextNumber() {
        const std::uint64_t scattered = ++m_Count * 0x9E3779B97F4A7C15;
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(m_Count) + 0.25;
        else
            return static_cast<T>(scattered >> (24 + scattered % 36) | 1);
    }

    std::string NextText() { return fmt::format("名字 {}", ++m_Count); }

    int m_Entries;
    int m_Levels;
    std::uint64_t m_Count = 0;
};

} // namespace Quill::Testing
