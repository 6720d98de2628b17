#include "net/lua_rpc_define.h"

#include <cstdlib>

// The input is a define, a line break and a message. What is unpacked must pack to as many bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    using namespace Quill;
    using namespace Quill::Net;
    const ByteView input(reinterpret_cast<const char*>(data), size);
    const Ref<IRPCDefine> layout = RPCUtil::CreateRPCDefine(input.substr(0, input.find('\n')), "");

    CBuffer received;
    received.Write(input.substr(input.find('\n') + 1));
    const LuaRPC message = layout->Unpack(received, 0);
    if (const auto letters = layout.As<LuaRPCDefine>(); letters && message.datas) {
        CBuffer packed;
        letters->Pack(packed, *message.datas);
        if (RPC_ID_SIZE + packed.DataLength() != message.len)
            std::abort();
    }
    return 0;
} catch (const Quill::Net::RPCException&) {
    return 0;
}
