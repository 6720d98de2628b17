#include "net/lua_rpc_define.h"
#include "net/rpc_stream_parser.h"

#include <cstdlib>

namespace {

using namespace Quill;
using namespace Quill::Net;
using namespace Quill::Net;

// The messages of a stream that arrives `step` bytes at a time; nothing when it breaks the protocol.
std::optional<ValueList> Parse(ByteView stream, std::size_t step) {
    RPCStreamParser_NetworkThread parser;
    std::uint16_t id = 0;
    for (const char* define : {"", "IIU", "CcbHhIifLld", "suSU(3)X(70000)", "Custom:4,2"})
        parser.SetLayout(id++, RPCUtil::CreateRPCDefine(define, ""));
    parser.SetLayout(id, RPCUtil::CreateRPCDefine("Custom", "Ping"));

    ValueList parsed;
    CBuffer buffer(16, CBuffer::MAX_BUFFER_SIZE);
    for (std::size_t at = 0; at < stream.size(); at += step) {
        buffer.Write(stream.substr(at, step));
        const auto messages = parser.Parse(buffer, true);
        if (!messages)
            return std::nullopt;
        for (const LuaRPC& message : *messages)
            parsed.emplace_back(ValueList{message.id, message.len, TaggedValue(message.datas.value_or(ValueList()))});
    }
    return parsed;
}

} // namespace

// How the bytes are split must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView stream(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, CBuffer::MAX_BUFFER_SIZE));
    if (Parse(stream, stream.size()) != Parse(stream, 1))
        std::abort();
    return 0;
}
