/*
 * Turns a tagged value into MessagePack bytes by walking its tree depth first. `WriteItem` picks
 * the format from the value's kind and comes back to itself through `WriteArray` and `WriteMap`,
 * all of them appending to one output. Lengths, counts and the smaller non-negative integers share
 * `WriteSize`, which a `Family` tells where each form ends.
 */
#include "net/bindings/tagged_value_convert.h"
#include "net/msg_pack.h"

#include <algorithm>

namespace Quill::Net {
namespace {

using Kind = TaggedValue::Kind;

// The first bytes of one family of formats, and the largest size that each is used for.
struct Family {
    // Holds the size in its low bits: a string of 5 bytes starts with 0xa0 | 5, which is 0xa5.
    std::uint8_t fixed;
    std::int64_t maxFixed;
    std::uint8_t first8;
    std::int64_t max8;
    // The 32-bit form follows it.
    std::uint8_t first16;
    std::int64_t max16;
};

// No size is negative, so a limit of -1 makes `WriteSize` pass over that form.
constexpr std::int64_t NEVER = -1;

// Some forms end one short of what the standard allows. The servers have always been sent these very bytes.
constexpr Family UNSIGNED{0x00, 126, 0xcc, 255, 0xcd, 65535};
constexpr Family STRING{0xa0, 31, 0xd9, 255, 0xda, 65535};
constexpr Family BINARY{0, NEVER, 0xc4, 255, 0xc5, 65535};
// 14 elements start with 9e, but 15 take dc 00 0f.
constexpr Family ARRAY{0x90, 14, 0, NEVER, 0xdc, 65534};
constexpr Family MAP{0x80, 14, 0, NEVER, 0xde, 65534};

// The type of `number` sets the width, so callers cast first. MessagePack wants the most
// significant byte first, hence the reversal: a string of 300 bytes starts with da 01 2c.
template <class T>
void WriteNumber(Bytes& out, int first, T number) {
    out += static_cast<char>(first);
    AppendLittleEndian(out, number);
    std::reverse(out.end() - sizeof number, out.end());
}

void WriteSize(Bytes& out, const Family& family, std::int64_t size) {
    if (size <= family.maxFixed)
        out += static_cast<char>(family.fixed | size);
    else if (size <= family.max8)
        WriteNumber(out, family.first8, static_cast<std::uint8_t>(size));
    else if (size <= family.max16)
        WriteNumber(out, family.first16, static_cast<std::uint16_t>(size));
    else if (size <= UINT32_MAX)
        WriteNumber(out, family.first16 + 1, static_cast<std::uint32_t>(size));
    else
        throw std::out_of_range("the value is too long for MessagePack");
}

void WriteInteger(Bytes& out, const TaggedValue& value) {
    const std::int64_t number = value.AsInteger();
    if (value.GetKind() == Kind::Int8 || value.GetKind() == Kind::UInt8)
        throw std::invalid_argument("packing an 8-bit integer is not implemented");
    // `AsInteger` is signed, so an unsigned value of 2^63 or more shows up as negative here.
    if (number < 0 && value.GetKind() == Kind::UInt64)
        throw std::out_of_range("the integer is too large for MessagePack");
    // Each negative number takes the 64-bit form, so -1 is d3 and eight bytes of ff.
    if (number < 0)
        WriteNumber(out, 0xd3, number);
    else if (number > UINT32_MAX)
        WriteNumber(out, 0xcf, number);
    else
        WriteSize(out, UNSIGNED, number);
}

// The entries are gathered before any is written because a map's count precedes its contents.
TaggedValue::Dictionary EntriesOf(const Script::Table& table) {
    TaggedValue::Dictionary entries;
    table.ForEach([&](const Script::Value& key, const Script::Value& value) {
        entries.emplace_back(key.As<TaggedValue>(), value.As<TaggedValue>());
    });
    return entries;
}

void WriteItem(Bytes& out, const TaggedValue& value, int depth);

void WriteArray(Bytes& out, std::span<const TaggedValue> list, int depth) {
    // Depth starts at 0 for the outermost collection, as it does in the reader, so both apply the
    // nesting check to the same numbers.
    CheckNesting(depth);
    WriteSize(out, ARRAY, std::ssize(list));
    for (const TaggedValue& element : list)
        WriteItem(out, element, depth + 1);
}

void WriteMap(Bytes& out, std::span<const TaggedValue::Entry> entries, int depth) {
    CheckNesting(depth);
    WriteSize(out, MAP, std::ssize(entries));
    for (const auto& [key, value] : entries) {
        WriteItem(out, key, depth + 1);
        WriteItem(out, value, depth + 1);
    }
}

void WriteItem(Bytes& out, const TaggedValue& value, int depth) {
    switch (value.GetKind()) {
    case Kind::None:
        out += '\xc0';
        break;
    case Kind::Bool:
        out += value.AsInteger() != 0 ? '\xc3' : '\xc2';
        break;
    case Kind::Float:
    case Kind::Double:
        // A float is widened, so both kinds take nine bytes.
        WriteNumber(out, 0xcb, value.AsDouble());
        break;
    case Kind::Text:
    case Kind::ByteList:
    case Kind::ByteString:
        // Only a byte string is sent as binary; a byte list goes out as a string, like text.
        WriteSize(out, value.GetKind() == Kind::ByteString ? BINARY : STRING, std::ssize(value.AsBytes()));
        out += value.AsBytes();
        break;
    case Kind::List:
        WriteArray(out, value.AsList(), depth);
        break;
    case Kind::Dictionary:
        WriteMap(out, value.AsDictionary(), depth);
        break;
    case Kind::Table:
        WriteMap(out, EntriesOf(value.AsTable()), depth);
        break;
    default:
        WriteInteger(out, value);
    }
}

} // namespace

const Bytes& MsgPackImpl::Writer::serialize(const TaggedValue& value) {
    // `pack` fills a buffer of its own, so a value that raises leaves the earlier output
    // untouched. The reference answered sees later additions too.
    return m_Bytes += pack(value);
}

Bytes MsgPackImpl::pack(const TaggedValue& value) {
    Bytes out;
    WriteItem(out, value, 0);
    return out;
}

} // namespace Quill::Net
