#pragma once

#include "base/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Quill::Engine {

// A map from file names that iterates in insertion order and reads like the standard maps.
//
// Unlike `OrderedMap` it lies in two arrays, so that comparing builds of tens of thousands of files walks through
// memory instead of jumping about in it. In return a change ends all iterators, and erasing takes linear time.
template <class Value>
class NameTable {
public:
    using key_type = std::string;
    using mapped_type = Value;
    using value_type = std::pair<std::string, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }

    const_iterator find(std::string_view name) const {
        const Slot slot = m_Slots.empty() ? Slot() : m_Slots[Probe(name, HashOf(name))];
        return slot.IsFree() ? end() : begin() + slot.position;
    }
    bool contains(std::string_view name) const { return find(name) != end(); }

    // An entry that is already there keeps its place. Answers whether the name is new.
    bool insert_or_assign(std::string_view name, Value value) {
        reserve(size() + 1);
        const std::uint32_t hash = HashOf(name);
        Slot& slot = m_Slots[Probe(name, hash)];
        if (!slot.IsFree()) {
            m_Entries[slot.position].second = std::move(value);
            return false;
        }
        m_Entries.emplace_back(name, std::move(value));
        slot = {hash, static_cast<std::uint32_t>(size() - 1)};
        return true;
    }

    void erase(std::string_view name) {
        if (const const_iterator found = find(name); found != end()) {
            m_Entries.erase(found);
            Index(m_Slots.size());
        }
    }

    // Erases the entries at the positions that `doomed` marks, in one pass.
    void erase_at(const std::vector<bool>& doomed) {
        std::size_t kept = 0;
        for (std::size_t position = 0; position < size(); ++position) {
            if (position < doomed.size() && doomed[position])
                continue;
            // Moving an entry onto itself would empty it.
            if (kept != position)
                m_Entries[kept] = std::move(m_Entries[position]);
            ++kept;
        }
        if (kept == size())
            return;
        m_Entries.resize(kept);
        Index(m_Slots.size());
    }

    void reserve(std::size_t count) {
        if (count * 2 > m_Slots.size()) {
            m_Entries.reserve(std::max(count, size() * 2));
            Index(std::bit_ceil(count * 2));
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = UINT32_MAX;

        bool IsFree() const { return position == UINT32_MAX; }
    };

    static std::uint32_t HashOf(std::string_view name) { return static_cast<std::uint32_t>(TextHash()(name)); }

    // The slot of `name`, or the free one where it belongs.
    std::size_t Probe(std::string_view name, std::uint32_t hash) const {
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot slot = m_Slots[at];
            if (slot.IsFree() || (slot.hash == hash && m_Entries[slot.position].first == name))
                return at;
        }
    }

    void Index(std::size_t slotCount) {
        m_Slots.assign(slotCount, {});
        for (std::uint32_t position = 0; position < size(); ++position) {
            const std::string& name = m_Entries[position].first;
            const std::uint32_t hash = HashOf(name);
            m_Slots[Probe(name, hash)] = {hash, position};
        }
    }

    std::vector<value_type> m_Entries;
    // A power of two of them, at most half of which are taken.
    std::vector<Slot> m_Slots;
};

// Looks names up in a table that holds them mostly in the order in which they are asked for, such as two manifests of
// one game: the entry after the last one found is tried before the name is looked up.
template <class Value>
class NameCursor {
public:
    using const_iterator = typename NameTable<Value>::const_iterator;

    explicit NameCursor(const NameTable<Value>& table) : m_Table(table), m_Next(table.begin()) {}

    const_iterator find(std::string_view name) {
        const_iterator found = m_Next != m_Table.end() && m_Next->first == name ? m_Next : m_Table.find(name);
        if (found != m_Table.end())
            m_Next = found + 1;
        return found;
    }

private:
    const NameTable<Value>& m_Table;
    const_iterator m_Next;
};

} // namespace Quill::Engine
