#pragma once

#include "net/buffer.h"
#include "net/tagged_value.h"

#include <optional>

namespace Quill::Net {

// Every message starts with the id of its RPC.
inline constexpr int RPC_ID_SIZE = sizeof(std::uint16_t);

// One received message.
struct LuaRPC {
    // None for a message that is its id alone.
    std::optional<ValueList> datas;
    // With the id. 0 while the message is not complete.
    int len = 0;
    std::uint16_t id = 0;
};

// An RPC cannot be laid out, packed or handled as asked.
class RPCException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ParamTypes = std::vector<TaggedValue::Kind>;

// The layout of one RPC's messages. It never changes, so any thread may use it.
class IRPCDefine : public Object {
public:
    // Measures and decodes the message at the head of `buffer`, and consumes nothing.
    virtual LuaRPC Unpack(const CBuffer& buffer, int rpcId) const = 0;
    // What a compiled handler of the RPC must take.
    virtual ParamTypes GetParamTypeArray() const = 0;
};

// Measures a message without decoding it: 16-bit lengths, then a fixed part and as many bytes as they add up to.
class FOO_RPCDefine final : public IRPCDefine {
public:
    FOO_RPCDefine(int payloadLengthSize, int primitiveSize);

    LuaRPC Unpack(const CBuffer& buffer, int rpcId) const override;
    ParamTypes GetParamTypeArray() const override { return {}; }

private:
    int m_PayloadLengthSize;
    int m_PrimitiveSize;
};

// The server's ping: an id, the server's time stamp and the client's.
class Ping_RPCDefine final : public IRPCDefine {
public:
    static constexpr int PAYLOAD_LENGTH_SIZE = 0;
    static constexpr int PRIMITIVE_SIZE = 20;

    LuaRPC Unpack(const CBuffer& buffer, int rpcId) const override;
    ParamTypes GetParamTypeArray() const override;
};

class RPCUtil {
public:
    // The layout of an RPC that compiled code handles. `define` is type letters, or "Custom" for the layout made for
    // `name`, or "Custom:P,F" for a message that is only measured, with P bytes of lengths and F fixed ones.
    static Ref<IRPCDefine> CreateRPCDefine(std::string_view define, std::string_view name);
};

} // namespace Quill::Net
