#pragma once

#include "base/bytes.h"
#include "script/value.h"

#include <bit>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace Quill::Net {

// An argument of an RPC or an item of MessagePack, with the exact type that it has on the wire. Reading it as
// something that it is not raises. It may move between threads unless it holds a script table.
//
// A value is 24 bytes. Numbers and strings of up to 16 bytes live inside it; longer strings, lists and dictionaries
// lie on the heap, or, for a decoded tree, in the blocks of an `Arena` that only the root frees. A copy is always a
// deep copy of its own, so a part copied out of a tree outlives the tree.
class TaggedValue {
public:
    enum class Kind : std::uint8_t {
        None,
        Bool,
        Int8,
        Int16,
        Int32,
        Int64,
        UInt8,
        UInt16,
        UInt32,
        UInt64,
        Float,
        Double,
        Text,
        ByteString,
        ByteList,
        List,
        Dictionary,
        Table,
    };

    using List = std::vector<TaggedValue>;
    using Entry = std::pair<TaggedValue, TaggedValue>;
    // In order of insertion.
    using Dictionary = std::vector<Entry>;

    class Arena;

    TaggedValue() = default;

    template <class T>
        requires std::is_arithmetic_v<T>
    TaggedValue(T number) : m_Kind(KindOf<T>()) {
        if constexpr (std::is_floating_point_v<T>)
            SetBits(std::bit_cast<std::uint64_t>(double{number}));
        else
            SetBits(static_cast<std::uint64_t>(number));
    }

    // `kind` is `Text`, `ByteString` or `ByteList`.
    TaggedValue(Kind kind, ByteView bytes) : m_Kind(kind) {
        if (bytes.size() > SHORT) {
            CopyFrom(kind, bytes.data(), SizeOf(bytes.size()));
        } else {
            CopyShort(bytes);
            m_Size = static_cast<std::uint32_t>(bytes.size());
        }
    }
    explicit TaggedValue(List list);
    explicit TaggedValue(Dictionary dictionary);
    explicit TaggedValue(Script::Table table);

    TaggedValue(const TaggedValue& other);
    TaggedValue(TaggedValue&& other) noexcept { Steal(other); }
    TaggedValue& operator=(const TaggedValue& other);
    TaggedValue& operator=(TaggedValue&& other) noexcept;
    ~TaggedValue() {
        if (m_Storage != Storage::Inline && m_Storage != Storage::Borrowed)
            Release();
    }

    static TaggedValue Text(std::string_view text) { return {Kind::Text, text}; }
    static TaggedValue ByteString(ByteView bytes) { return {Kind::ByteString, bytes}; }

    Kind GetKind() const { return m_Kind; }
    bool IsInteger() const { return m_Kind >= Kind::Int8 && m_Kind <= Kind::UInt64; }
    bool IsFloating() const { return m_Kind == Kind::Float || m_Kind == Kind::Double; }
    bool HasBytes() const { return m_Kind >= Kind::Text && m_Kind <= Kind::ByteList; }

    // None is 0 and a bool is 0 or 1. An unsigned 64-bit integer gives its bit pattern.
    std::int64_t AsInteger() const;
    // Any number, bool or none.
    double AsDouble() const;
    // Views live as long as the value, or the tree that holds it.
    ByteView AsBytes() const {
        if (!HasBytes())
            RaiseIsNot("a string");
        return {static_cast<const char*>(Data()), m_Size};
    }
    std::span<const TaggedValue> AsList() const;
    std::span<const Entry> AsDictionary() const;
    const Script::Table& AsTable() const;

    // Values of different kinds are never equal, and floating ones are compared bit by bit.
    bool operator==(const TaggedValue& other) const {
        // The rest of an inline value is zero, so numbers and short strings are equal when their words are.
        if (m_Storage == Storage::Inline && other.m_Storage == Storage::Inline)
            return m_Kind == other.m_Kind && m_Size == other.m_Size && std::memcmp(m_Raw, other.m_Raw, SHORT) == 0;
        return Equals(other);
    }
    std::size_t Hash() const;

private:
    // How the content is held: `Inline` in `m_Raw`; `Borrowed` from an arena that the root of its tree owns; `Owned`
    // on the heap; `Arena` like borrowed, by the root that frees the arena's blocks; or a script `Table` in `m_Raw`.
    enum class Storage : std::uint8_t { Inline, Borrowed, Owned, Arena, Table };
    struct Block;
    struct Far {
        const void* data;
        Block* blocks;
    };
    static constexpr std::size_t SHORT = 16;

    template <class T>
    static constexpr Kind KindOf() {
        if constexpr (std::is_same_v<T, bool>) {
            return Kind::Bool;
        } else if constexpr (std::is_floating_point_v<T>) {
            return sizeof(T) == sizeof(float) ? Kind::Float : Kind::Double;
        } else {
            const Kind narrowest = std::is_signed_v<T> ? Kind::Int8 : Kind::UInt8;
            return static_cast<Kind>(static_cast<int>(narrowest) + std::countr_zero(sizeof(T)));
        }
    }

    bool HoldsBits() const { return m_Kind <= Kind::Double; }
    std::uint64_t Bits() const {
        std::uint64_t bits;
        std::memcpy(&bits, m_Raw, sizeof bits);
        return bits;
    }
    void SetBits(std::uint64_t bits) { std::memcpy(m_Raw, &bits, sizeof bits); }
    Far GetFar() const {
        Far far;
        std::memcpy(&far, m_Raw, sizeof far);
        return far;
    }
    void SetFar(Far far) { std::memcpy(m_Raw, &far, sizeof far); }
    const void* Data() const { return m_Storage == Storage::Inline ? m_Raw : GetFar().data; }
    Script::Table* TablePointer() const;

    // Up to `SHORT` bytes, put together in two words from loads that may overlap: a call to copy so few would cost
    // more than the copy, and whole words can be read back at once, as a key is when compared just after.
    void CopyShort(ByteView bytes) {
        if constexpr (std::endian::native != std::endian::little)
            std::memcpy(m_Raw, bytes.data(), bytes.size());
        else
            CopyShortInWords(bytes);
    }
    void CopyShortInWords(ByteView bytes) {
        const auto load = [&bytes]<class Word>(Word, std::size_t at) {
            Word word;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            return std::uint64_t{word};
        };
        const std::size_t size = bytes.size();
        std::uint64_t words[2] = {};
        if (size > 8) {
            words[0] = load(std::uint64_t{}, 0);
            words[1] = load(std::uint64_t{}, size - 8) >> (8 * (16 - size));
        } else if (size >= 4) {
            words[0] = load(std::uint32_t{}, 0) | load(std::uint32_t{}, size - 4) << (8 * (size - 4));
        } else {
            for (std::size_t at = 0; at < size; ++at)
                words[0] |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
        }
        std::memcpy(m_Raw, words, sizeof words);
    }
    // `data` is copied into memory that the value owns.
    void CopyFrom(Kind kind, const void* data, std::uint32_t size);
    static std::uint32_t SizeOf(std::size_t size);
    // Leaves `other` none.
    void Steal(TaggedValue& other) {
        if (other.m_Storage == Storage::Table) {
            StealTable(other);
            return;
        }
        // Word by word, as the words were most likely written just now: one wide read of them would wait.
        for (std::size_t at = 0; at < SHORT; at += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, other.m_Raw + at, sizeof word);
            std::memcpy(m_Raw + at, &word, sizeof word);
        }
        m_Size = std::exchange(other.m_Size, 0);
        m_Kind = std::exchange(other.m_Kind, Kind::None);
        m_Storage = std::exchange(other.m_Storage, Storage::Inline);
        std::memset(other.m_Raw, 0, SHORT);
    }
    void StealTable(TaggedValue& other);
    bool Equals(const TaggedValue& other) const;
    void Release();
    [[noreturn]] void RaiseIsNot(const char* what) const;

    alignas(8) unsigned char m_Raw[SHORT] = {};
    // Bytes, items or entries.
    std::uint32_t m_Size = 0;
    Kind m_Kind = Kind::None;
    Storage m_Storage = Storage::Inline;
};

using ValueList = TaggedValue::List;

// Raises once values are nested deeper than anything from outside may be, as a cycle always ends up.
void CheckNesting(int depth);

} // namespace Quill::Net

// How a value crosses to scripts is in net/bindings/tagged_value_convert.h, which only the files that convert one
// include.
template <>
struct Quill::Script::Convert<Quill::Net::TaggedValue>;

template <>
struct std::hash<Quill::Net::TaggedValue> {
    std::size_t operator()(const Quill::Net::TaggedValue& value) const { return value.Hash(); }
};
