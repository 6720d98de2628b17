#include "base/scope_exit.h"
#include "base/text.h"
#include "core/lua.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/msg_pack.h"
#include "net/tagged_value_arena.h"
#include "script/native.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace Quill::Net {
namespace {

using Kind = TaggedValue::Kind;

constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;

template <class T>
T Load(const char* at) {
    T word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Most keys and names are, and whole words tell it faster than decoding them. The last word may overlap the one
// before it.
bool IsAscii(ByteView bytes) {
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::uint64_t seen = 0;
    if (size >= sizeof seen) {
        for (std::size_t at = 0; at + sizeof seen <= size; at += sizeof seen)
            seen |= Load<std::uint64_t>(data + at);
        seen |= Load<std::uint64_t>(data + size - sizeof seen);
    } else if (size >= sizeof(std::uint32_t)) {
        seen = Load<std::uint32_t>(data) | Load<std::uint32_t>(data + size - sizeof(std::uint32_t));
    } else {
        for (std::size_t at = 0; at < size; ++at)
            seen |= static_cast<std::uint8_t>(data[at]);
    }
    return (seen & HIGH_BITS) == 0;
}

// A cursor that tells a visitor what the next item is: a `Scalar`, a `String`, or the start of an `Array` or a `Map`,
// whose contents the visitor then asks for.
class Items {
public:
    Items(ByteView data, bool needBytes) : m_Input(data), m_Unclaimed(data.size()), m_NeedBytes(needBytes) {}

    // Small numbers, the commonest items, are read where the item is wanted.
    template <class Visitor>
    [[gnu::always_inline]] typename Visitor::Result Next(Visitor& visitor) {
        const auto first = m_Input.Read<std::uint8_t>();
        if (first < 0x80)
            return visitor.Scalar(std::int32_t{first});
        return Other(visitor, first);
    }

private:
    template <class Visitor>
    [[gnu::noinline]] typename Visitor::Result Other(Visitor& visitor, std::uint8_t first) {
        if (first < 0x90)
            return Map(visitor, first & 0x0f);
        if (first < 0xa0)
            return Array(visitor, first & 0x0f);
        if (first < 0xc0)
            return Text(visitor, first & 0x1f);
        if (first >= 0xe0)
            return visitor.Scalar(static_cast<std::int8_t>(first));
        return Formatted(visitor, first);
    }

    // Apart from the one-byte forms, which are most items and so must not pay for the rest.
    template <class Visitor>
    [[gnu::noinline]] typename Visitor::Result Formatted(Visitor& visitor, std::uint8_t first) {
        switch (first) {
        case 0xc0:
            return visitor.Scalar(TaggedValue());
        case 0xc2:
        case 0xc3:
            return visitor.Scalar(first == 0xc3);
        case 0xc4:
        case 0xc5:
        case 0xc6:
            return visitor.String(Kind::ByteString, m_Input.Take(Size(first - 0xc4)));
        case 0xca:
            return visitor.Scalar(Read<float>());
        case 0xcb:
            return visitor.Scalar(Read<double>());
        case 0xcc:
            return visitor.Scalar(std::int32_t{Read<std::uint8_t>()});
        case 0xcd:
            return visitor.Scalar(Read<std::uint16_t>());
        case 0xce:
            return visitor.Scalar(Read<std::uint32_t>());
        case 0xcf:
            return visitor.Scalar(Read<std::uint64_t>());
        case 0xd0:
            return visitor.Scalar(Read<std::int8_t>());
        case 0xd1:
            return visitor.Scalar(Read<std::int16_t>());
        case 0xd2:
            return visitor.Scalar(Read<std::int32_t>());
        case 0xd3:
            return visitor.Scalar(Read<std::int64_t>());
        case 0xd9:
        case 0xda:
        case 0xdb:
            return Text(visitor, Size(first - 0xd9));
        case 0xdc:
        case 0xdd:
            return Array(visitor, Size(first - 0xdc + 1));
        case 0xde:
        case 0xdf:
            return Map(visitor, Size(first - 0xde + 1));
        default:
            throw FormatError(fmt::format("the MessagePack format {:#x} is not implemented", first));
        }
    }

    template <class T>
    T Read() {
        using Unsigned =
            std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        Unsigned bits;
        std::memcpy(&bits, m_Input.Take(sizeof bits).data(), sizeof bits);
        if constexpr (std::endian::native == std::endian::little && sizeof bits > 1) {
            if constexpr (sizeof bits == 2)
                bits = __builtin_bswap16(bits);
            else if constexpr (sizeof bits == 4)
                bits = __builtin_bswap32(bits);
            else
                bits = __builtin_bswap64(bits);
        }
        return std::bit_cast<T>(bits);
    }

    // A length or count of 1, 2 or 4 bytes for a `form` of 0, 1 or 2.
    std::size_t Size(int form) {
        const std::uint32_t size = form == 0   ? Read<std::uint8_t>()
                                   : form == 1 ? Read<std::uint16_t>()
                                               : Read<std::uint32_t>();
        if (size > INT32_MAX)
            throw FormatError("a MessagePack size is out of range");
        return size;
    }

    // Every item takes a byte at least, which nested collections cannot each claim for themselves.
    void Claim(std::size_t items) {
        if (items > m_Input.Remaining() || items > m_Unclaimed)
            throw FormatError("the data ends too early");
        m_Unclaimed -= items;
    }

    template <class Visitor>
    typename Visitor::Result Text(Visitor& visitor, std::size_t size) {
        const ByteView bytes = m_Input.Take(size);
        if (m_NeedBytes)
            return visitor.String(Kind::ByteString, bytes);
        return IsAsciiHere(bytes) ? visitor.String(Kind::Text, bytes) : Unicode(visitor, bytes);
    }

    // Most strings are short keys and names, which are read as two whole words where the input goes on far enough:
    // no branch on their length, which varies from one string to the next.
    bool IsAsciiHere(ByteView bytes) const {
        constexpr std::size_t WORD = sizeof(std::uint64_t);
        const std::size_t size = bytes.size();
        if (size > 2 * WORD || m_Input.Remaining() + size < 2 * WORD)
            return IsAscii(bytes);
        const auto maskOf = [](std::size_t count) {
            return count >= WORD ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
        };
        const std::uint64_t seen = (Load<std::uint64_t>(bytes.data()) & maskOf(size)) |
                                   (Load<std::uint64_t>(bytes.data() + WORD) & maskOf(size > WORD ? size - WORD : 0));
        return (seen & HIGH_BITS) == 0;
    }

    template <class Visitor>
    [[gnu::noinline]] typename Visitor::Result Unicode(Visitor& visitor, ByteView bytes) {
        return IsWellFormed(bytes) ? visitor.String(Kind::Text, bytes) : visitor.String(Kind::Text, WellFormed(bytes));
    }

    template <class Visitor>
    typename Visitor::Result Array(Visitor& visitor, std::size_t count) {
        Claim(count);
        CheckNesting(m_Depth++);
        const ScopeExit leave([this] { --m_Depth; });
        return visitor.Array(*this, count);
    }

    template <class Visitor>
    typename Visitor::Result Map(Visitor& visitor, std::size_t count) {
        Claim(2 * count);
        CheckNesting(m_Depth++);
        const ScopeExit leave([this] { --m_Depth; });
        return visitor.Map(*this, count);
    }

    ByteReader m_Input;
    std::size_t m_Unclaimed;
    bool m_NeedBytes;
    int m_Depth = 0;
};

[[noreturn]] void RaiseBadKey() {
    throw FormatError("a MessagePack map has a key that is no value");
}

// Builds the tree in one arena, each list and map in place.
struct ValueBuilder {
    using Result = TaggedValue;
    using Entry = TaggedValue::Entry;

    // Up to this many keys, looking at each is faster than hashing.
    static constexpr std::size_t FEW_KEYS = 16;

    // Made in place, as each value of a tree is.
    template <class T>
    TaggedValue Scalar(T number) {
        return TaggedValue(number);
    }
    TaggedValue String(Kind kind, ByteView bytes) { return arena.Bytes(kind, bytes); }

    TaggedValue Array(Items& items, std::size_t count) {
        TaggedValue* list = arena.Items(count);
        for (std::size_t i = 0; i < count; ++i)
            new (list + i) TaggedValue(items.Next(*this));
        return arena.List(list, count);
    }

    TaggedValue Map(Items& items, std::size_t count) {
        if (count > FEW_KEYS)
            return ManyKeys(items, count);
        return Entries(items, count, [](Entry* entries, std::size_t size, const TaggedValue& key) {
            return std::find_if(entries, entries + size, [&key](const Entry& entry) { return entry.first == key; });
        });
    }

    // Kept apart, so that small maps do not pay for the table of hashes.
    [[gnu::noinline]] TaggedValue ManyKeys(Items& items, std::size_t count) {
        std::unordered_multimap<std::size_t, std::size_t> positions;
        return Entries(items, count, [&positions](Entry* entries, std::size_t size, const TaggedValue& key) {
            const std::size_t hash = key.Hash();
            const auto [first, last] = positions.equal_range(hash);
            const auto found =
                std::find_if(first, last, [&](const auto& at) { return entries[at.second].first == key; });
            if (found != last)
                return entries + found->second;
            positions.emplace(hash, size);
            return entries + size;
        });
    }

    // A later value of a key takes the place of the earlier one. `earlier` finds where a key already is, or answers
    // the end of the entries so far.
    template <class Earlier>
    TaggedValue Entries(Items& items, std::size_t count, Earlier earlier) {
        Entry* const entries = arena.Entries(count);
        std::size_t size = 0;
        for (std::size_t i = 0; i < count; ++i) {
            TaggedValue key = items.Next(*this);
            if (key.GetKind() == Kind::None)
                RaiseBadKey();
            Entry* const at = earlier(entries, size, key);
            if (at != entries + size)
                at->second = items.Next(*this);
            else
                new (entries + size++) Entry(std::move(key), items.Next(*this));
        }
        return arena.Dictionary(entries, size);
    }

    TaggedValue::Arena arena;
};

// Leaves each item on the script stack.
struct TableBuilder {
    using Result = void;

    void Scalar(const TaggedValue& value) {
        if (value.GetKind() == Kind::Int64 || value.GetKind() == Kind::UInt64)
            stack.PushNumber(value.AsDouble());
        else
            Script::Push(stack, value);
    }

    void String(Kind, ByteView bytes) { stack.PushText(bytes); }

    void Array(Items& items, std::size_t count) {
        stack.Reserve(2);
        lua_createtable(stack.State(), static_cast<int>(count), 0);
        for (std::size_t key = 1; key <= count; ++key) {
            items.Next(*this);
            lua_rawseti(stack.State(), -2, static_cast<lua_Integer>(key));
        }
    }

    void Map(Items& items, std::size_t count) {
        stack.Reserve(3);
        lua_createtable(stack.State(), 0, static_cast<int>(count));
        while (count-- > 0) {
            items.Next(*this);
            const Script::Type key = stack.TypeAt(-1);
            if (key == Script::Type::Nil || (key == Script::Type::Number && std::isnan(stack.ToNumber(-1))))
                RaiseBadKey();
            items.Next(*this);
            lua_rawset(stack.State(), -3);
        }
    }

    Script::Stack stack;
};

Script::Table UnpackToTable(ByteView data, bool needBytes) {
    const Script::Scope scope;
    TableBuilder builder{scope.stack};
    Items(data, needBytes).Next(builder);
    if (scope.stack.TypeAt(scope.First()) != Script::Type::Table)
        return {};
    return Script::Get<Script::Table>(scope.stack, scope.First());
}

} // namespace

TaggedValue MsgPackImpl::Reader::parse() const {
    return unpack(m_Data, m_NeedBytes);
}

Script::Table MsgPackImpl::ToLuaReader::parse_lua() const {
    return UnpackToTable(m_Data, m_NeedBytes);
}

TaggedValue MsgPackImpl::unpack(ByteView data, bool needBytes) {
    // Enough for most trees in one block: each item takes a byte or more, and a value takes 24.
    constexpr std::size_t MOST_FIRST_BLOCK = 1 << 20;
    ValueBuilder builder{.arena = TaggedValue::Arena(std::clamp<std::size_t>(data.size() * 8, 256, MOST_FIRST_BLOCK))};
    return builder.arena.Root(Items(data, needBytes).Next(builder));
}

TaggedValue MsgPackImpl::try_unpack(ByteView data) try { return unpack(data, false); } catch (const FormatError&) {
    return {};
}

Script::Table MsgPackImpl::unpackToLuaTbl(std::optional<ByteView> data) {
    return data && !data->empty() ? UnpackToTable(*data, true) : Core::Lua::EmptyTable();
}

} // namespace Quill::Net
