#pragma once

#include "data/design/bdd_format.h"

#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Quill::Data {

struct BddHeader {
    std::uint32_t keyStart = 0;
    std::uint32_t vtStart = 0;
    std::uint32_t offsetStart = 0;
};

// A key or a value as the file has it, before any text is read.
struct BddCell {
    BddValueType type = BddValueType::NilVal;
    // The reference of a text, the handle of a table, or 1 for true.
    std::uint32_t word = 0;
    double number = 0;
};

// The bytes of one design-data file; see bdd_format.h. No lookup allocates, and none trusts the file: whatever
// points outside it raises `FormatError`. An entry of an unknown type or offset width is nil.
//
// A table with many integer keys gets a hashed index at load, so that finding one of its rows costs the same at
// any size; it answers exactly what a search of the sorted keys would. The texts that scripts look up are
// remembered by where the script engine keeps them, which spares hashing a column's name at every read.
class BddFile : public Object {
public:
    using KeyReferences = std::unordered_map<std::string_view, std::uint32_t>;

    // Holds nothing, so every lookup raises.
    BddFile() = default;
    // Descrambles `stored` in place and indexes the text keys.
    explicit BddFile(Bytes stored);
    BddFile(BddFile&& other) noexcept;
    BddFile& operator=(BddFile&& other) noexcept;

    std::uint32_t GetGTblHandle() const { return m_GlobalTableHandle; }
    // Every text that is a key in some table, with its reference.
    const KeyReferences& Colname2Addr() const { return m_Colname2Addr; }

    BddHeader ReadHeader(std::uint32_t handle) const;
    std::uint32_t GetTblLen(std::uint32_t handle) const;

    // These answer the index of the entry, or 0.
    std::uint32_t SearchKey(std::uint32_t keyStart, double key) const;
    inline std::uint32_t SearchKey(std::uint32_t keyStart, std::string_view key) const;
    std::uint32_t SearchKeyByStrRef(std::uint32_t keyStart, std::uint32_t strKeyRef) const;

    // Nil when there is no such entry.
    BddCell KeyAt(std::uint32_t index, std::uint32_t keyStart) const;
    // `index` is one that a search gave or that has a key; nil for 0.
    BddCell ValueAt(std::uint32_t handle, std::uint32_t index, const BddHeader& header) const;
    BddCell ValueAt(std::uint32_t handle, std::uint32_t index, BddRawValueType rvt, std::uint32_t offsetStart) const;
    BddRawValueType ReadValueTypeWithIndex(std::uint32_t index, std::uint32_t vtStart) const;

    // Valid until the file is replaced.
    std::string_view ReadString(std::uint32_t reference) const;
    std::size_t Size() const { return m_Data.size(); }

private:
    struct KeyBlock;

    // Open addressing over the integer keys of one table: each slot holds a key's bits and its entry, 0 if empty.
    struct NumberIndex {
        std::vector<std::uint64_t> slots;

        void Add(std::uint32_t key, std::uint32_t entry);
        std::uint32_t Find(std::uint32_t key) const;
    };

    // A text that was looked up lately, by the address of its characters; checked against the file before use. It
    // keeps the entry that it named in the last key block that it was searched in.
    struct RecentText {
        const char* data = nullptr;
        std::size_t size = 0;
        // Where the file has the same text, which lasts as long as these do.
        const char* stored = nullptr;
        std::uint32_t reference = 0;
        std::uint32_t keyStart = 0;
        std::uint32_t entry = 0;
        bool searched = false;
    };

    const char* Span(std::uint64_t position, std::uint64_t size) const;
    template <class T>
    T ReadAt(std::uint64_t position) const;
    KeyBlock ReadKeyBlock(std::uint64_t position) const;
    void IndexKeys(std::uint32_t firstBlock, std::uint32_t lastBlock);
    void IndexNumbers(std::uint32_t keyStart, const KeyBlock& block);
    // For the short names of columns, two loads that may overlap beat a loop or a call of the library's comparison.
    static bool SameText(const char* text, const char* stored, std::size_t size) {
        const auto differ = [&]<class T>(T) {
            T a[2], b[2];
            std::memcpy(&a[0], text, sizeof(T));
            std::memcpy(&a[1], text + size - sizeof(T), sizeof(T));
            std::memcpy(&b[0], stored, sizeof(T));
            std::memcpy(&b[1], stored + size - sizeof(T), sizeof(T));
            return ((a[0] ^ b[0]) | (a[1] ^ b[1])) != 0;
        };
        if (size >= 4 && size <= 8)
            return !differ(std::uint32_t{});
        if (size > 8 && size <= 16)
            return !differ(std::uint64_t{});
        return std::memcmp(text, stored, size) == 0;
    }
    RecentText& RecentSlot(const char* data) const {
        return m_RecentTexts[(reinterpret_cast<std::uintptr_t>(data) >> 4) % m_RecentTexts.size()];
    }
    std::uint32_t SearchRecentKey(std::uint32_t keyStart, std::string_view key) const;
    // Where `text` is remembered, or null if it is no key of any table.
    RecentText* FindReference(std::string_view text) const;

    Bytes m_Data;
    std::uint32_t m_GlobalTableHandle = 0;
    // Its keys view `m_Data`, which is too long to lie inside the string object and so stays put when moved.
    KeyReferences m_Colname2Addr;
    std::unordered_map<std::uint32_t, NumberIndex> m_NumberIndexes;
    mutable std::array<RecentText, 64> m_RecentTexts{};
};

// A column's name that the last read of a table with the same keys also gave is answered here, which is what nearly
// every read of a row does.
std::uint32_t BddFile::SearchKey(std::uint32_t keyStart, std::string_view key) const {
    const RecentText& recent = RecentSlot(key.data());
    if (recent.data == key.data() && recent.size == key.size() && recent.keyStart == keyStart && recent.searched) {
        // The characters may have been freed and their place reused for another text of the same length.
        if (SameText(key.data(), recent.stored, key.size()))
            return recent.entry;
    }
    return SearchRecentKey(keyStart, key);
}

} // namespace Quill::Data
