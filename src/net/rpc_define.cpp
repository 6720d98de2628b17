#include "net/rpc_define.h"

#include "base/numbers.h"
#include "net/lua_rpc_define.h"

namespace Quill::Net {
namespace {

// Takes `lead` and the decimal number after it off the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::string_view lead) {
    if (!text.starts_with(lead))
        return std::nullopt;
    text.remove_prefix(lead.size());
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return ParseNumber<int>(digits);
}

} // namespace

FOO_RPCDefine::FOO_RPCDefine(int payloadLengthSize, int primitiveSize)
    : m_PayloadLengthSize(payloadLengthSize), m_PrimitiveSize(primitiveSize) {
    if (payloadLengthSize < 0 || primitiveSize < 0)
        throw RPCException("the sizes of a layout cannot be negative");
}

LuaRPC FOO_RPCDefine::Unpack(const CBuffer& buffer, int) const {
    std::int64_t length = std::int64_t{RPC_ID_SIZE} + m_PayloadLengthSize + m_PrimitiveSize;
    int position = RPC_ID_SIZE;
    for (int left = m_PayloadLengthSize / 2; left > 0; --left) {
        std::uint16_t prefix = 0;
        if (!buffer.TryGet(prefix, position))
            return {};
        length += prefix;
    }
    return length <= buffer.DataLength() ? LuaRPC{ValueList(), static_cast<int>(length)} : LuaRPC();
}

LuaRPC Ping_RPCDefine::Unpack(const CBuffer& buffer, int) const {
    constexpr int LENGTH = RPC_ID_SIZE + PAYLOAD_LENGTH_SIZE + PRIMITIVE_SIZE;
    if (!buffer.Peek(LENGTH))
        return {};
    ByteReader fields(buffer.Unread().substr(RPC_ID_SIZE));
    return {ValueList{fields.Read<std::uint32_t>(), fields.Read<std::uint64_t>(), fields.Read<std::uint64_t>()},
            LENGTH};
}

ParamTypes Ping_RPCDefine::GetParamTypeArray() const {
    using enum TaggedValue::Kind;
    return {UInt32, UInt64, UInt64};
}

Ref<IRPCDefine> RPCUtil::CreateRPCDefine(std::string_view define, std::string_view name) {
    if (!define.starts_with("Custom"))
        return LuaRPCDefine::CreateLuaRPCDefine(define);
    if (name == "Ping")
        return New<Ping_RPCDefine>();
    const std::optional<int> prefixes = TakeNumber(define, "Custom:");
    const std::optional<int> fixed = TakeNumber(define, ",");
    return prefixes && fixed ? New<FOO_RPCDefine>(*prefixes, *fixed) : New<FOO_RPCDefine>(0, 0);
}

} // namespace Quill::Net
