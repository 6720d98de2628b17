/*
 * Turns a string of type letters into a list of fields, and lets that list drive both the writing
 * and the reading of messages. The constructor parses the letters once and adds up the sizes that
 * do not depend on the arguments. Packing goes over the list twice, for string lengths and then
 * for values; unpacking goes over it once, with a cursor in each of those two parts. Unsuitable
 * arguments raise `std::invalid_argument` in the helpers, which `Pack` turns into an
 * `RPCException` that names the field.
 */
#include "net/lua_rpc_define.h"

#include "base/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Net {
namespace {

using Kind = TaggedValue::Kind;
using Field = LuaRPCDefine::LuaRPCDefineField;

// Numbers leave the last two members at zero, and `PLLengthSize > 0` is how the code below tells a
// string from a number.
constexpr Field FIELDS[] = {
    {'C', Kind::UInt8},
    {'c', Kind::Int8},
    {'H', Kind::UInt16},
    {'h', Kind::Int16},
    {'I', Kind::UInt32},
    {'i', Kind::Int32},
    {'L', Kind::UInt64},
    {'l', Kind::Int64},
    {'f', Kind::Float},
    {'d', Kind::Double},
    {'b', Kind::Bool},
    {'s', Kind::Text, 1, 255},
    {'S', Kind::Text, 2, 65535},
    {'u', Kind::ByteString, 1, 255},
    {'U', Kind::ByteString, 2, 65535},
};

// Calls `use` with a zero of the type that a field of fixed width has.
template <class Use>
void WithTypeOf(const Field& field, Use use) {
    switch (field.kind) {
    case Kind::Int8:
        return use(std::int8_t{});
    case Kind::UInt8:
        return use(std::uint8_t{});
    case Kind::Int16:
        return use(std::int16_t{});
    case Kind::UInt16:
        return use(std::uint16_t{});
    case Kind::Int32:
        return use(std::int32_t{});
    case Kind::UInt32:
        return use(std::uint32_t{});
    case Kind::Int64:
        return use(std::int64_t{});
    case Kind::UInt64:
        return use(std::uint64_t{});
    case Kind::Float:
        return use(float{});
    case Kind::Double:
        return use(double{});
    // Bool lands here, and a string would too, so callers test `PLLengthSize` first.
    default:
        return use(bool{});
    }
}

template <class T>
TaggedValue NumberIn(std::string_view text) {
    // Whole numbers are tried first because a double cannot hold them all: 9007199254740993 would
    // become 9007199254740992.
    if (const auto whole = ParseNumber<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(text))
        return *whole;
    if (const auto number = ParseNumber<double>(text))
        return *number;
    throw std::invalid_argument("the text is not a number");
}

template <std::integral T>
bool Holds(const TaggedValue& value) {
    using Limits = std::numeric_limits<T>;
    if (value.IsFloating()) {
        // Rounding comes before the comparison, so in a signed 8-bit field 127.4 fits but 127.5,
        // which becomes 128, does not. The upper bound is the power of two just past the maximum,
        // since the 64-bit maxima have no exact double. NaN fails both comparisons.
        const double whole = std::nearbyint(value.AsDouble());
        return whole >= static_cast<double>(Limits::min()) && whole < std::ldexp(1.0, Limits::digits);
    }
    // Scripts hold an unsigned 64-bit integer as the signed one with the same bits.
    const bool isUnsigned =
        value.GetKind() == Kind::UInt64 || (value.GetKind() == Kind::Int64 && std::is_same_v<T, std::uint64_t>);
    // An Int64 of -1 thus fits a UInt64 field, as 18446744073709551615, but not a UInt32 one.
    return isUnsigned ? std::in_range<T>(static_cast<std::uint64_t>(value.AsInteger()))
                      : std::in_range<T>(value.AsInteger());
}

template <class T>
T ToField(const TaggedValue& value) {
    if (value.GetKind() == Kind::Text)
        return ToField<T>(NumberIn<T>(value.AsBytes()));
    if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
        // No range check here. For a bool, any number but zero is true, 0.5 included.
        return static_cast<T>(value.AsDouble());
    } else {
        if (!Holds<T>(value))
            throw std::invalid_argument("the number is out of range");
        return value.IsFloating() ? RoundHalfToEven<T>(value.AsDouble()) : static_cast<T>(value.AsInteger());
    }
}

// Text suits a field of bytes too, since scripts have one kind of string for both.
ByteView ToString(const Field& field, const TaggedValue& value) {
    if (field.kind == Kind::Text && value.GetKind() == Kind::ByteList)
        throw std::invalid_argument("a byte list is not text");
    return ByteView(value.AsBytes()).substr(0, static_cast<std::size_t>(field.maxPLLength));
}

void Put(CBuffer& buffer, const void* bytes, std::size_t size) {
    if (std::cmp_not_equal(buffer.Write(ByteView(static_cast<const char*>(bytes), size)), size))
        throw std::invalid_argument("the message is too long");
}

void PackLength(CBuffer& buffer, const Field& field, const TaggedValue& value) {
    if (field.PLLengthSize > 0) {
        // The low bytes of `length` are sent, least significant first on a little-endian host: 300
        // in two bytes is 2c 01. The cut in `ToString` keeps the length within that width.
        const std::size_t length = ToString(field, value).size();
        Put(buffer, &length, static_cast<std::size_t>(field.PLLengthSize));
    }
}

void PackValue(CBuffer& buffer, const Field& field, const TaggedValue& value) {
    if (field.PLLengthSize > 0) {
        // Cut just as in `PackLength`, so the bytes agree with the length already written.
        const ByteView bytes = ToString(field, value);
        return Put(buffer, bytes.data(), bytes.size());
    }
    WithTypeOf(field, [&]<class T>(T) {
        const T number = ToField<T>(value);
        Put(buffer, &number, sizeof number);
    });
}

// A length beyond the cap counts as the cap.
std::size_t ReadLength(ByteReader& lengths, const Field& field) {
    const std::uint32_t length = field.PLLengthSize == 1   ? lengths.Read<std::uint8_t>()
                                 : field.PLLengthSize == 2 ? lengths.Read<std::uint16_t>()
                                                           : lengths.Read<std::uint32_t>();
    return std::min(length, static_cast<std::uint32_t>(field.maxPLLength));
}

} // namespace

LuaRPCDefine::LuaRPCDefine(std::string_view define) : m_Define(define) {
    // Each field uses up at least one letter, so this is room enough, and the loop ends.
    m_FieldList.reserve(define.size());
    while (!define.empty())
        define = AddField(define);
}

std::string_view LuaRPCDefine::AddField(std::string_view rest) {
    const char letter = rest.front() == 'x' ? 'u' : rest.front() == 'X' ? 'U' : rest.front();
    const Field* known = std::ranges::find(FIELDS, letter, &Field::type);
    if (known == std::end(FIELDS))
        throw RPCException(fmt::format("invalid rpc param type {} field {}", m_Define, letter));
    // A copy of the table's row, so that a cap given below changes this field alone.
    Field& field = m_FieldList.emplace_back(*known);
    rest.remove_prefix(1);

    // Only the capital string letters take a cap. After `s` or `u`, the parenthesis is read as the
    // next type letter and raises.
    if (field.PLLengthSize == 2 && rest.starts_with('(')) {
        const std::size_t close = rest.find(')');
        const auto cap = close != rest.npos ? ParseNumber<int>(rest.substr(1, close - 1)) : std::nullopt;
        if (!cap)
            throw RPCException(fmt::format("invalid rpc param type {}", m_Define));
        // A negative cap counts as 0, which cuts each string to nothing. S(100) keeps a two-byte
        // length, while S(70000) needs four.
        field.maxPLLength = std::max(*cap, 0);
        field.PLLengthSize = *cap > UINT16_MAX ? 4 : 2;
        rest.remove_prefix(close + 1);
    }

    // For "iS(100)b" the sums are 2 bytes of lengths and 5 of numbers, whatever the arguments are.
    if (field.PLLengthSize > 0)
        m_PLLengthSize += static_cast<std::size_t>(field.PLLengthSize);
    else
        WithTypeOf(field, [this](auto zero) { m_PrimitiveSize += sizeof zero; });
    return rest;
}

void LuaRPCDefine::Pack(CBuffer& buffer, const ValueList& values) const {
    if (values.size() < m_FieldList.size())
        throw RPCException(fmt::format("too few rpc params for {}", m_Define));
    // Declared outside the `try` so that the handler can tell which field failed.
    std::size_t index = 0;
    try {
        // The lengths must all precede the first value, hence two passes. Values beyond the last
        // field are ignored.
        for (const auto pack : {PackLength, PackValue}) {
            for (index = 0; index < m_FieldList.size(); ++index)
                pack(buffer, m_FieldList[index], values[index]);
        }
    } catch (const std::invalid_argument& problem) {
        throw RPCException(fmt::format("invalid rpc param {} field #{}: {}", m_Define, index + 1, problem.what()));
    }
}

std::size_t LuaRPCDefine::Measure(ByteView unread) const {
    std::size_t length = RPC_ID_SIZE + m_PLLengthSize + m_PrimitiveSize;
    // The lengths may not all be there yet. The answer exceeds what is unread, which tells
    // `Unpack` that the message is incomplete.
    if (length > unread.size())
        return length;
    ByteReader lengths(unread.substr(RPC_ID_SIZE));
    for (const Field& field : m_FieldList) {
        if (field.PLLengthSize > 0)
            length += ReadLength(lengths, field);
    }
    return length;
}

LuaRPC LuaRPCDefine::Unpack(const CBuffer& buffer, int) const {
    // Without fields there is no list of values at all, rather than an empty one, and the id is
    // the whole message.
    if (m_FieldList.empty())
        return {std::nullopt, RPC_ID_SIZE};
    const std::size_t length = Measure(buffer.Unread());
    // The buffer is left as it was, so the same call can be repeated once more bytes are in.
    if (length > buffer.Unread().size())
        return {};

    ByteReader fields(buffer.Unread().substr(RPC_ID_SIZE));
    // `fields` now stands at the first value. Both cursors then advance in field order.
    ByteReader lengths(fields.Take(m_PLLengthSize));
    ValueList values;
    values.reserve(m_FieldList.size());
    for (const Field& field : m_FieldList) {
        if (field.PLLengthSize > 0) {
            // Even a text field comes out as a byte string, although `GetParamTypeArray` reports
            // it as text.
            values.emplace_back(Kind::ByteString, fields.Take(ReadLength(lengths, field)));
            continue;
        }
        WithTypeOf(field, [&]<class T>(T) {
            // Read as a byte because a bool may hold only 0 or 1, whereas the input may hold any
            // value.
            if constexpr (std::is_same_v<T, bool>)
                values.emplace_back(fields.Read<std::uint8_t>() != 0);
            else
                values.emplace_back(fields.Read<T>());
        });
    }
    return {std::move(values), static_cast<int>(length)};
}

ParamTypes LuaRPCDefine::GetParamTypeArray() const {
    ParamTypes types;
    for (const Field& field : m_FieldList)
        types.push_back(field.kind);
    return types;
}

} // namespace Quill::Net
