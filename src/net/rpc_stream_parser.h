#pragma once

#include "net/network_stream.h"

#include <mutex>
#include <unordered_map>

namespace Quill::Net {

// Cuts a stream into messages by the layouts of their ids. The stream has no frames, so an id without a layout is
// the end of it. This is all that a connection shares with the network thread; any thread may use it.
class RPCStreamParser_NetworkThread final : public Net::INetworkStreamParser_NetworkThread {
public:
    static constexpr int MAX_RPCID = 30000;

    // The caller keeps no reference to `layout`, which may be released on either thread.
    void SetLayout(std::uint16_t id, Ref<IRPCDefine> layout);

    std::optional<std::vector<LuaRPC>> Parse(CBuffer& data, bool ignoreError) override;

private:
    // Answers what is wrong with the message of `id`, or null once only an incomplete one is left.
    const char* TakeMessages(CBuffer& data, std::vector<LuaRPC>& messages, std::uint16_t& id);

    std::mutex m_Lock;
    std::unordered_map<std::uint16_t, Ref<IRPCDefine>> m_Id2LuaRPCDefine;
};

} // namespace Quill::Net
