#pragma once

#include "net/rpc_define.h"

namespace Quill::Net {

// A layout that is spelled in type letters, one per argument:
//
//     C c   8-bit integer, unsigned and signed       b     bool
//     H h   16-bit                                   f d   float and double
//     I i   32-bit                                   s S   text of up to 255 and 65535 bytes
//     L l   64-bit                                   u U   bytes, likewise; also spelled x and X
//
// S(N) and U(N) hold up to N bytes. A message is its id, the lengths of all its strings, then the arguments.
// A string that is too long is cut.
class LuaRPCDefine final : public IRPCDefine {
public:
    struct LuaRPCDefineField {
        char type;
        TaggedValue::Kind kind;
        // The width of a string's length, and the most bytes that it holds. Both are 0 for a number.
        int PLLengthSize;
        int maxPLLength;
    };

    // Raises `RPCException` for a malformed define.
    explicit LuaRPCDefine(std::string_view define);
    static Ref<LuaRPCDefine> CreateLuaRPCDefine(std::string_view define) { return New<LuaRPCDefine>(define); }

    // Appends the arguments, after the id that the caller has written. Raises when they are too few, when one does
    // not suit its field or when there is no room; what `buffer` holds is then no message.
    void Pack(CBuffer& buffer, const ValueList& values) const;

    LuaRPC Unpack(const CBuffer& buffer, int rpcId) const override;
    ParamTypes GetParamTypeArray() const override;

private:
    // Adds the field at the front of `rest`, and answers what follows it.
    std::string_view AddField(std::string_view rest);
    // The length of the message that `unread` starts with, or of as much of it as can be told yet.
    std::size_t Measure(ByteView unread) const;

    std::string m_Define;
    std::size_t m_PLLengthSize = 0;
    std::size_t m_PrimitiveSize = 0;
    std::vector<LuaRPCDefineField> m_FieldList;
};

} // namespace Quill::Net
