#pragma once

#include "data/properties/cell.h"

#include <vector>

namespace Quill::Data {

enum EnumVarTypeMapKeyType : std::int32_t {
    VAR_TYPE_MAP_KEY_INT64,
    VAR_TYPE_MAP_KEY_DOUBLE,
    VAR_TYPE_MAP_KEY_STRING,
    VAR_TYPE_MAP_KEY_VARTYPE,
};

// A key of a record's map or of a dynamic table. Numbers and bytes compare by value and dynamic values by identity;
// keys of different kinds are never equal.
struct MapKey {
    template <std::integral T>
    MapKey(T number) : MapKey(VAR_TYPE_MAP_KEY_INT64, Cell::Of(number)) {}
    MapKey(double number) : MapKey(VAR_TYPE_MAP_KEY_DOUBLE, Cell::Of(number)) {}
    MapKey(ByteView bytes) : MapKey(VAR_TYPE_MAP_KEY_STRING, Cell::Of(bytes)) {}
    MapKey(const char* text) : MapKey(ByteView(text)) {}
    // The bytes in `content` must never change afterwards.
    MapKey(EnumVarTypeMapKeyType kind, Cell content) : cell(std::move(content)), kind(kind) {
        if (kind != VAR_TYPE_MAP_KEY_INT64)
            Normalize();
    }

    bool operator==(const MapKey& other) const {
        return cell.bits == other.cell.bits && kind == other.kind &&
               (kind != VAR_TYPE_MAP_KEY_STRING || cell.As<ByteView>() == other.cell.As<ByteView>());
    }

    // Equal keys have equal bits: for bytes they are a hash, for a dynamic value its address.
    Cell cell;
    EnumVarTypeMapKeyType kind;

private:
    void Normalize();
};

// The one core of every map in a record and of every dynamic table. Entries lie in one array, in the order in which
// they were added; a small table is searched directly and a larger one through an index.
class EntryTable {
public:
    struct Entry {
        MapKey key;
        Cell value;
        bool erased = false;
    };

    EntryTable() = default;
    EntryTable(const EntryTable&) = delete;
    ~EntryTable();

    std::size_t Size() const { return m_Entries.size() - m_Erased; }
    // Valid until the table changes.
    const Cell* Find(const MapKey& key) const;

    // Answers false, and changes nothing, when the key is there already.
    bool Add(MapKey&& key, Cell&& value);
    // An entry that is already there keeps its place.
    void Set(MapKey key, Cell value);
    void Erase(const MapKey& key);
    void Clear();
    // Prepares for a count that came from outside, and that is therefore trusted only a little way.
    void Expect(std::size_t count);

    // The first entry from `position` on, or null; `position` moves past it. Any position is safe.
    const Entry* Next(std::size_t& position) const {
        while (position < m_Entries.size()) {
            if (const Entry& entry = m_Entries[position++]; !entry.erased)
                return &entry;
        }
        return nullptr;
    }

private:
    const Entry* Lookup(const MapKey& key) const;
    std::size_t FirstSlot(const MapKey& key) const;
    void Index(std::size_t position);
    void Reindex();

    std::vector<Entry> m_Entries;
    // Open addressing, at most half full. A slot holds a position plus one.
    std::vector<std::uint32_t> m_Slots;
    std::size_t m_Erased = 0;
};

} // namespace Quill::Data
