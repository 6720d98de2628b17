#include "net/rpc_stream_parser.h"

#include "core/log_mgr.h"

#include <fmt/core.h>

namespace Quill::Net {

void RPCStreamParser_NetworkThread::SetLayout(std::uint16_t id, Ref<IRPCDefine> layout) {
    const std::lock_guard lock(m_Lock);
    m_Id2LuaRPCDefine[id] = std::move(layout);
}

std::optional<std::vector<LuaRPC>> RPCStreamParser_NetworkThread::Parse(CBuffer& data, bool ignoreError) {
    std::vector<LuaRPC> messages;
    std::uint16_t id = 0;
    const char* problem = TakeMessages(data, messages, id);
    if (!problem)
        return messages;
    if (!ignoreError)
        Core::CLogMgr::LogError(fmt::format("{}{}", problem, id));
    return std::nullopt;
}

const char* RPCStreamParser_NetworkThread::TakeMessages(CBuffer& data, std::vector<LuaRPC>& messages,
                                                        std::uint16_t& id) {
    const std::lock_guard lock(m_Lock);
    while (data.Peek(RPC_ID_SIZE)) {
        id = ByteReader(data.Unread()).Read<std::uint16_t>();
        if (id > MAX_RPCID)
            return "rpc id error :";
        const auto layout = m_Id2LuaRPCDefine.find(id);
        if (layout == m_Id2LuaRPCDefine.end())
            return "not registered rpc id :";
        LuaRPC message = layout->second->Unpack(data, id);
        if (message.len < 1)
            break;
        if (!data.Skip(message.len))
            return "skip lua rpc error:";
        message.id = id;
        messages.push_back(std::move(message));
    }
    return nullptr;
}

} // namespace Quill::Net
