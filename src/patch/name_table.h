#pragma once

#include "base/text.h"
#include "script/conversion.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Patch {

// A file name whose text every copy shares, so that tables that hold the same files, such as a build and the build
// merged with a patch, hold each name once, and copying an entry copies no text. It knows its length and hash, so
// that names that differ are told apart without reading their text. Reads as the text it holds, and is made from any
// text.
//
// Texts are laid one after another into blocks, and a block counts the holders of all of its names, so that copying or
// dropping a name writes only its block's count, which many names share, and never touches its text. A block lives
// as long as any of its names.
class SharedName {
public:
    SharedName() : m_Hash(EmptyHash()) {}
    SharedName(const char* text) : SharedName(std::string_view(text)) {}
    SharedName(const std::string& text) : SharedName(std::string_view(text)) {}
    SharedName(std::string_view text)
        : m_Text(Store(text)), m_Size(static_cast<std::uint32_t>(text.size())), m_Hash(HashOf(text)) {}
    SharedName(const SharedName& other) noexcept : m_Text(other.m_Text), m_Size(other.m_Size), m_Hash(other.m_Hash) {
        if (m_Text)
            BlockOf(m_Text)->holders.fetch_add(1, std::memory_order_relaxed);
    }
    SharedName(SharedName&& other) noexcept
        : m_Text(std::exchange(other.m_Text, nullptr)),
          m_Size(std::exchange(other.m_Size, 0)),
          m_Hash(std::exchange(other.m_Hash, EmptyHash())) {}
    SharedName& operator=(SharedName other) noexcept {
        std::swap(m_Text, other.m_Text);
        m_Size = other.m_Size;
        m_Hash = other.m_Hash;
        return *this;
    }
    ~SharedName() {
        if (m_Text)
            Release(BlockOf(m_Text));
    }

    // What tables hash names with.
    static std::uint32_t HashOf(std::string_view text) { return static_cast<std::uint32_t>(TextHash()(text)); }
    std::uint32_t Hash() const { return m_Hash; }

    std::string_view View() const { return std::string_view(m_Text, m_Size); }
    operator std::string_view() const { return View(); }
    operator std::string() const { return std::string(View()); }

    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    bool starts_with(std::string_view prefix) const { return View().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const { return View().ends_with(suffix); }

    bool operator==(std::string_view text) const { return m_Size == text.size() && View() == text; }
    bool operator==(const std::string& text) const { return *this == std::string_view(text); }
    bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(const SharedName& other) const {
        return m_Hash == other.m_Hash && m_Size == other.m_Size && (m_Text == other.m_Text || View() == other.View());
    }

    template <class Stream>
        requires requires(Stream& out) { out << std::string_view(); }
    friend Stream& operator<<(Stream& out, const SharedName& name) {
        out << name.View();
        return out;
    }
    friend std::filesystem::path operator/(const std::filesystem::path& folder, const SharedName& name) {
        return folder / name.View();
    }

private:
    // Lies at the start of a block, whose address is a multiple of its size, so that any text in it finds it. A text
    // too long for a block gets a block of its own, which starts at the same kind of address.
    struct Block {
        static constexpr std::size_t SIZE = 16 << 10;

        // The names that are held, and one more while the block is being filled.
        std::atomic<std::uint64_t> holders;
    };

    static Block* BlockOf(const char* text) {
        return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(text) & ~(Block::SIZE - 1));
    }
    static void Release(Block* block) noexcept {
        if (block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            block->~Block();
            ::operator delete(block, std::align_val_t{Block::SIZE});
        }
    }
    struct Filling;

    // Where a copy of `text` now lies, with one holder more for its block; null for no text.
    static const char* Store(std::string_view text);

    static std::uint32_t EmptyHash() {
        static const std::uint32_t hash = HashOf({});
        return hash;
    }
    static std::uint32_t SizeOf(std::string_view text) {
        if (text.size() > UINT32_MAX)
            throw std::length_error("a name is too long");
        return static_cast<std::uint32_t>(text.size());
    }

    const char* m_Text = nullptr;
    std::uint32_t m_Size = 0;
    std::uint32_t m_Hash;
};

// A map from file names that iterates in insertion order and reads like the standard maps.
//
// Unlike `OrderedMap` it lies in two arrays, so that comparing builds of hundreds of thousands of files walks through
// memory instead of jumping about in it. In return a change ends all iterators, and erasing takes linear time.
// Copies share their arrays until one of them changes, so that a build that is merged with no patch costs nothing.
// A table that is made whole is indexed at its first lookup, since many, such as a build that is only walked, never
// are.
template <class Value>
class NameTable {
public:
    using key_type = std::string;
    using mapped_type = Value;
    using value_type = std::pair<SharedName, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // A table of entries whose names are known to differ, such as those of another table, indexed at once.
    static NameTable OfDistinct(std::vector<value_type> entries) {
        NameTable table;
        if (entries.empty())
            return table;
        const std::size_t count = entries.size();
        Tables& own = table.Own();
        own.entries = std::move(entries);
        own.slotCount = std::bit_ceil(count * 2);
        own.isIndexed.store(false, std::memory_order_relaxed);
        return table;
    }

    const_iterator begin() const { return Entries().begin(); }
    const_iterator end() const { return Entries().end(); }
    std::size_t size() const { return Entries().size(); }

    const_iterator find(std::string_view name) const { return Find(name, HashOf(name)); }
    // Only a name of another table takes this way, which hashes nothing.
    template <std::same_as<SharedName> Name>
    const_iterator find(const Name& name) const {
        return Find(name, name.Hash());
    }
    bool contains(std::string_view name) const { return find(name) != end(); }

    // An entry that is already there keeps its place. Answers whether the name is new.
    bool insert_or_assign(std::string_view name, Value value) { return Insert(name, std::move(value)); }
    // A name of another table is shared with it.
    template <std::same_as<SharedName> Name>
    bool insert_or_assign(const Name& name, Value value) {
        return Insert(name, std::move(value));
    }

    void replace_at(std::size_t position, Value value) { Own().entries.at(position).second = std::move(value); }

    void erase(std::string_view name) {
        if (const const_iterator found = find(name); found != end()) {
            const auto position = found - begin();
            Own().entries.erase(Own().entries.begin() + position);
            Index(Slots().size());
        }
    }

    // Erases the entries at the positions that `doomed` marks, in one pass. The index is mended rather than rebuilt,
    // so that no name is read again.
    void erase_at(const std::vector<bool>& doomed) {
        std::vector<std::uint32_t> moved(size());
        std::uint32_t kept = 0;
        for (std::uint32_t position = 0; position < size(); ++position)
            moved[position] = position < doomed.size() && doomed[position] ? DOOMED : kept++;
        if (kept == size())
            return;
        Tables& own = Own();
        for (std::uint32_t position = 0; position < own.entries.size(); ++position) {
            // Moving an entry onto itself would empty it.
            if (moved[position] != DOOMED && moved[position] != position)
                own.entries[moved[position]] = std::move(own.entries[position]);
        }
        own.entries.resize(kept);
        for (Slot& slot : own.slots) {
            if (!slot.IsFree())
                slot.position = moved[slot.position];
        }
        // A slot that is filled from behind is looked at again.
        for (std::size_t at = 0; at < own.slots.size();) {
            if (own.slots[at].position == DOOMED)
                Vacate(at);
            else
                ++at;
        }
    }

    // Whether whoever made the table vouched for the order of its entries, such as a manifest read in name order. Any
    // change forgets it.
    bool is_in_order() const { return m_Tables && m_Tables->isInOrder; }
    void mark_in_order() { Own().isInOrder = true; }

    void reserve(std::size_t count) {
        if (m_Tables && !m_Tables->isIndexed.load(std::memory_order_acquire)) {
            if (count * 2 > m_Tables->slotCount) {
                Tables& own = Own();
                own.entries.reserve(std::max(count, size() * 2));
                own.slotCount = std::bit_ceil(count * 2);
            }
            return;
        }
        if (count * 2 > Slots().size()) {
            Own().entries.reserve(std::max(count, size() * 2));
            Index(std::bit_ceil(count * 2));
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = UINT32_MAX;

        bool IsFree() const { return position == UINT32_MAX; }
    };

    struct Tables {
        Tables() = default;
        // Another thread may be indexing `other`, whose slots are taken only once they are whole.
        Tables(const Tables& other) : entries(other.entries), slotCount(other.slotCount), isInOrder(other.isInOrder) {
            if (other.isIndexed.load(std::memory_order_acquire))
                slots = other.slots;
            else
                isIndexed.store(false, std::memory_order_relaxed);
        }

        std::vector<value_type> entries;
        // A power of two of them, at most half of which are taken.
        std::vector<Slot> slots;
        // How many slots the index gets when it is made.
        std::size_t slotCount = 0;
        bool isInOrder = false;
        std::atomic<bool> isIndexed{true};
        std::once_flag indexing;
    };

    static constexpr std::uint32_t DOOMED = UINT32_MAX - 1;

    template <class Name>
    bool Insert(const Name& name, Value value) {
        reserve(size() + 1);
        Tables& own = Own();
        const std::uint32_t hash = HashOf(name);
        Slot& slot = own.slots[Probe(name, hash)];
        if (!slot.IsFree()) {
            own.entries[slot.position].second = std::move(value);
            return false;
        }
        own.entries.emplace_back(SharedName(name), std::move(value));
        slot = {hash, static_cast<std::uint32_t>(size() - 1)};
        return true;
    }

    static std::uint32_t HashOf(std::string_view name) { return SharedName::HashOf(name); }
    static std::uint32_t HashOf(const SharedName& name) { return name.Hash(); }

    template <class Name>
    const_iterator Find(const Name& name, std::uint32_t hash) const {
        const Slot slot = Slots().empty() ? Slot() : Slots()[Probe(name, hash)];
        return slot.IsFree() ? end() : begin() + slot.position;
    }

    static const Tables& Empty() {
        static const Tables empty;
        return empty;
    }

    const std::vector<value_type>& Entries() const { return (m_Tables ? *m_Tables : Empty()).entries; }
    const std::vector<Slot>& Slots() const {
        if (!m_Tables)
            return Empty().slots;
        Tables& tables = *m_Tables;
        if (!tables.isIndexed.load(std::memory_order_acquire)) {
            std::call_once(tables.indexing, [&] {
                IndexInto(tables, tables.slotCount);
                tables.isIndexed.store(true, std::memory_order_release);
            });
        }
        return tables.slots;
    }

    // The tables, to be changed.
    Tables& Own() {
        if (!m_Tables)
            m_Tables = std::make_shared<Tables>();
        else if (m_Tables.use_count() > 1)
            m_Tables = std::make_shared<Tables>(*m_Tables);
        m_Tables->isInOrder = false;
        return *m_Tables;
    }

    // The slot of `name`, or the free one where it belongs.
    template <class Name>
    std::size_t Probe(const Name& name, std::uint32_t hash) const {
        const std::vector<Slot>& slots = Slots();
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot slot = slots[at];
            if (slot.IsFree() || (slot.hash == hash && Entries()[slot.position].first == name))
                return at;
        }
    }

    // Frees a slot without breaking the run of slots that a later name is probed through: each slot of the run that
    // may stand in the gap moves back into it.
    void Vacate(std::size_t gap) {
        std::vector<Slot>& slots = Own().slots;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = (gap + 1) & mask; !slots[at].IsFree(); at = (at + 1) & mask) {
            const std::size_t home = slots[at].hash & mask;
            if (((at - home) & mask) >= ((at - gap) & mask)) {
                slots[gap] = slots[at];
                gap = at;
            }
        }
        slots[gap] = {};
    }

    // The names differ, so each takes the first free slot from its own. They are placed in the order of those slots,
    // which writes a large index from front to back instead of all over.
    void Index(std::size_t slotCount) { IndexInto(Own(), slotCount); }

    static void IndexInto(Tables& own, std::size_t slotCount) {
        own.slots.assign(slotCount, {});
        const std::size_t mask = slotCount - 1;
        const int bucketBits = std::min(std::countr_zero(slotCount), 12);
        const int shift = std::countr_zero(slotCount) - bucketBits;
        std::vector<std::uint32_t> starts((std::size_t{1} << bucketBits) + 1);
        std::vector<Slot> hashed(own.entries.size());
        for (std::uint32_t position = 0; position < hashed.size(); ++position) {
            hashed[position] = {HashOf(own.entries[position].first), position};
            ++starts[((hashed[position].hash & mask) >> shift) + 1];
        }
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<Slot> ordered(hashed.size());
        for (const Slot& slot : hashed)
            ordered[starts[(slot.hash & mask) >> shift]++] = slot;
        for (const Slot& slot : ordered) {
            std::size_t at = slot.hash & mask;
            while (!own.slots[at].IsFree())
                at = (at + 1) & mask;
            own.slots[at] = slot;
        }
    }

    std::shared_ptr<Tables> m_Tables;
};

// Looks names up in a table that holds them mostly in the order in which they are asked for, such as two manifests of
// one game, or a manifest and the few files of it that a patch changes: the entries after the last one found are tried
// before the name is looked up, which reads memory in turn where a lookup of a large table would wait for it. It keeps
// a position rather than an iterator, so the table's values may be replaced, and names added, between lookups.
template <class Value>
class NameCursor {
public:
    using const_iterator = typename NameTable<Value>::const_iterator;

    explicit NameCursor(const NameTable<Value>& table) : m_Table(table) {}

    const_iterator find(std::string_view name) { return Find(name); }
    // The name of another table is told apart from those that differ by its length and hash alone.
    template <std::same_as<SharedName> Name>
    const_iterator find(const Name& name) {
        return Find(name);
    }

private:
    static constexpr std::size_t LOOK_AHEAD = 16;

    template <class Name>
    const_iterator Find(const Name& name) {
        // The table may have lost entries since the last lookup.
        m_Next = std::min(m_Next, m_Table.size());
        const const_iterator next = m_Table.begin() + static_cast<std::ptrdiff_t>(m_Next);
        const auto last = next + static_cast<std::ptrdiff_t>(std::min(LOOK_AHEAD, m_Table.size() - m_Next));
        const_iterator found = std::find_if(next, last, [&](const auto& entry) { return entry.first == name; });
        if (found == last)
            found = m_Table.find(name);
        if (found != m_Table.end())
            m_Next = static_cast<std::size_t>(found - m_Table.begin()) + 1;
        return found;
    }

    const NameTable<Value>& m_Table;
    std::size_t m_Next = 0;
};

} // namespace Quill::Patch

// Scripts see a name as its text; patch/bindings/formats.cpp, which binds the formats, defines how.
template <>
struct Quill::Script::Convert<Quill::Patch::SharedName>;

// Written as its text; takes no format specification.
template <>
struct fmt::formatter<Quill::Patch::SharedName> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    template <class Context>
    auto format(const Quill::Patch::SharedName& name, Context& context) const {
        return std::copy(name.View().begin(), name.View().end(), context.out());
    }
};
