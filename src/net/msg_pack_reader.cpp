#include "base/scope_exit.h"
#include "base/text.h"
#include "core/lua.h"
#include "net/msg_pack.h"
#include "net/tagged_value_convert.h"
#include "script/native.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace Quill {
namespace {

using Kind = TaggedValue::Kind;

// Most keys and names are, and eight bytes at a time tell it faster than decoding them.
bool IsAscii(ByteView bytes) {
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        seen |= word;
    }
    for (; at < bytes.size(); ++at)
        seen |= static_cast<std::uint8_t>(bytes[at]);
    return (seen & HIGH_BITS) == 0;
}

// A cursor that tells a visitor what the next item is: a `Scalar`, a `String`, or the start of an `Array` or a `Map`,
// whose contents the visitor then asks for.
class Items {
public:
    Items(ByteView data, bool needBytes) : m_Input(data), m_Unclaimed(data.size()), m_NeedBytes(needBytes) {}

    template <class Visitor>
    typename Visitor::Result Next(Visitor& visitor) {
        const auto first = m_Input.Read<std::uint8_t>();
        if (first < 0x80)
            return visitor.Scalar(std::int32_t{first});
        if (first < 0x90)
            return Map(visitor, first & 0x0f);
        if (first < 0xa0)
            return Array(visitor, first & 0x0f);
        if (first < 0xc0)
            return Text(visitor, first & 0x1f);
        if (first >= 0xe0)
            return visitor.Scalar(static_cast<std::int8_t>(first));
        switch (first) {
        case 0xc0:
            return visitor.Scalar({});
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

private:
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
        return IsAscii(bytes) || IsWellFormed(bytes) ? visitor.String(Kind::Text, bytes)
                                                     : visitor.String(Kind::Text, WellFormed(bytes));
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

// Equality of values, with the commonest keys, texts, compared without visiting the variant.
bool SameKey(const TaggedValue& a, const TaggedValue& b) {
    if (a.GetKind() != b.GetKind())
        return false;
    return a.HasBytes() ? a.AsBytes() == b.AsBytes() : a == b;
}

struct ValueBuilder {
    using Result = TaggedValue;

    // Up to this many keys, looking at each is faster than hashing.
    static constexpr std::size_t FEW_KEYS = 16;

    TaggedValue Scalar(TaggedValue value) { return value; }
    TaggedValue String(Kind kind, ByteView bytes) { return {kind, bytes}; }

    TaggedValue Array(Items& items, std::size_t count) {
        ValueList list;
        list.reserve(count);
        while (list.size() < count)
            list.push_back(items.Next(*this));
        return TaggedValue(std::move(list));
    }

    TaggedValue Map(Items& items, std::size_t count) {
        TaggedValue::Dictionary entries;
        entries.reserve(count);
        std::unordered_map<TaggedValue, std::ptrdiff_t> positions;
        for (std::size_t i = 0; i < count; ++i) {
            TaggedValue key = items.Next(*this);
            if (key.GetKind() == Kind::None)
                RaiseBadKey();
            const auto earlier =
                count <= FEW_KEYS
                    ? std::ranges::find_if(entries, [&key](const auto& entry) { return SameKey(entry.first, key); })
                    : entries.begin() + positions.try_emplace(key, std::ssize(entries)).first->second;
            if (earlier != entries.end())
                earlier->second = items.Next(*this);
            else
                entries.emplace_back(std::move(key), items.Next(*this));
        }
        return TaggedValue(std::move(entries));
    }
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
    ValueBuilder builder;
    return Items(data, needBytes).Next(builder);
}

TaggedValue MsgPackImpl::try_unpack(ByteView data) try { return unpack(data, false); } catch (const FormatError&) {
    return {};
}

Script::Table MsgPackImpl::unpackToLuaTbl(std::optional<ByteView> data) {
    return data && !data->empty() ? UnpackToTable(*data, true) : Engine::Lua::EmptyTable();
}

} // namespace Quill
