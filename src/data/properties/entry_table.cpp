/*
 * Finds, adds and erases entries in an array, with a hash index of positions once it holds more
 * than 16. Erasing leaves an empty place, so indexed positions stay right until more than half the
 * places are erased; then the array is compacted and the index rebuilt. Nested tables are freed
 * through Release, which limits recursion.
 */
#include "data/properties/entry_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Data {
namespace {

constexpr std::size_t MAX_UNINDEXED = 16;
constexpr std::size_t MAX_EXPECTED = 64;
constexpr int MAX_RELEASE_DEPTH = 32;

using Entries = std::vector<EntryTable::Entry>;

// Scripts can chain tables without limit, and freeing such a chain by recursion would exhaust the stack. What lies
// too deep waits until the outermost release gets to it.
void Release(Entries& entries) {
    thread_local int depth = 0;
    thread_local std::vector<Entries>* postponed = nullptr;
    // The outermost call enters at depth 0, so 32 nested calls free directly and the 33rd hands
    // its entries to the outermost call's list.
    if (depth == MAX_RELEASE_DEPTH) {
        postponed->push_back(std::move(entries));
        return;
    }
    std::vector<Entries> waiting;
    if (depth++ == 0)
        postponed = &waiting;
    entries.clear();
    while (!waiting.empty()) {
        // Moved out and popped before it is destroyed at the end of the round, because its
        // destruction may add to the list.
        const Entries last = std::move(waiting.back());
        waiting.pop_back();
    }
    if (--depth == 0)
        postponed = nullptr;
}

} // namespace

// Gives equal keys equal bits: -0.0 becomes 0.0 and all NaN values become one, so a NaN key can be
// found again.
void MapKey::Normalize() {
    if (kind == VAR_TYPE_MAP_KEY_STRING)
        cell.bits = TextHash()(cell.As<ByteView>());
    else if (kind == VAR_TYPE_MAP_KEY_VARTYPE)
        cell.bits = reinterpret_cast<std::uintptr_t>(cell.object.Get());
    else if (cell.As<double>() == 0)
        cell = Cell::Of(0.0);
    else if (std::isnan(cell.As<double>()))
        cell = Cell::Of(std::numeric_limits<double>::quiet_NaN());
}

EntryTable::~EntryTable() {
    Clear();
}

std::size_t EntryTable::FirstSlot(const MapKey& key) const {
    // The table's address is mixed in, so that a sender cannot choose numbers that all collide.
    std::uint64_t mixed = (key.cell.bits ^ reinterpret_cast<std::uintptr_t>(m_Slots.data())) * 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93;
    return mixed >> 32 & (m_Slots.size() - 1);
}

const EntryTable::Entry* EntryTable::Lookup(const MapKey& key) const {
    const auto matches = [&](const Entry& entry) { return entry.key == key && !entry.erased; };
    if (m_Slots.empty()) {
        const auto found = std::ranges::find_if(m_Entries, matches);
        return found != m_Entries.end() ? &*found : nullptr;
    }
    // An empty slot ends the search, and one exists because at most half are filled. Slots of
    // erased entries are passed over, since the wanted key may lie behind them.
    for (std::size_t slot = FirstSlot(key); m_Slots[slot] != 0; slot = (slot + 1) & (m_Slots.size() - 1)) {
        if (const Entry& entry = m_Entries[m_Slots[slot] - 1]; matches(entry))
            return &entry;
    }
    return nullptr;
}

const Cell* EntryTable::Find(const MapKey& key) const {
    const Entry* entry = Lookup(key);
    return entry ? &entry->value : nullptr;
}

// The key must not be in the table yet: the first slot that is empty or belongs to an erased entry
// is taken without comparing.
void EntryTable::Index(std::size_t position) {
    std::size_t slot = FirstSlot(m_Entries[position].key);
    while (m_Slots[slot] != 0 && !m_Entries[m_Slots[slot] - 1].erased)
        slot = (slot + 1) & (m_Slots.size() - 1);
    m_Slots[slot] = static_cast<std::uint32_t>(position + 1);
}

void EntryTable::Reindex() {
    // The slots must be allocated before indexing, as FirstSlot depends on their address. 17
    // entries give 51, rounded up to 64 slots; those serve 32 entries, and the 33rd rebuilds with
    // 128.
    m_Slots.assign(m_Entries.size() > MAX_UNINDEXED ? std::bit_ceil(m_Entries.size() * 3) : 0, 0);
    for (std::size_t position = 0; !m_Slots.empty() && position < m_Entries.size(); ++position)
        Index(position);
}

bool EntryTable::Add(MapKey&& key, Cell&& value) {
    if (Lookup(key))
        return false;
    m_Entries.push_back({std::move(key), std::move(value)});
    if (m_Entries.size() * 2 <= m_Slots.size())
        Index(m_Entries.size() - 1);
    else if (m_Entries.size() > MAX_UNINDEXED)
        Reindex();
    return true;
}

void EntryTable::Set(MapKey key, Cell value) {
    if (const Entry* entry = Lookup(key))
        m_Entries[entry - m_Entries.data()].value = std::move(value);
    else
        Add(std::move(key), std::move(value));
}

void EntryTable::Erase(const MapKey& key) {
    const Entry* entry = Lookup(key);
    if (!entry)
        return;
    m_Entries[entry - m_Entries.data()] = {MapKey(0), {}, true};
    // With 17 places the ninth erasure compacts, as 18 exceeds 17. Compaction shifts positions, so
    // the index must be rebuilt.
    if (++m_Erased * 2 > m_Entries.size()) {
        std::erase_if(m_Entries, [](const Entry& each) { return each.erased; });
        m_Erased = 0;
        Reindex();
    }
}

void EntryTable::Clear() {
    if (!m_Entries.empty())
        Release(m_Entries);
    m_Slots.clear();
    m_Erased = 0;
}

void EntryTable::Expect(std::size_t count) {
    m_Entries.reserve(std::min(count, MAX_EXPECTED));
}

} // namespace Quill::Data
