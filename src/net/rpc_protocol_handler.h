#pragma once

#include "net/rpc_connection.h"

namespace Quill::Net {

// The RPCs that a script wants to receive from one server. Registering answers false while there is no `Conn`.
class RpcProtocolHandler final : public Object {
public:
    bool RegisterLuaRpc(std::uint16_t id, std::string_view format, std::string_view name, Net::RPCCallLua handler);
    bool RegisterLoginTicketRpc(std::uint16_t id) { return RegisterCompiled(id, "SSS", "SendLoginTicket"); }
    bool RegisterApplyPatchRpc(std::uint16_t id) { return RegisterCompiled(id, "IIU", "ApplyPatchEx"); }
    // All of `NetworkMgr::Gas2Gac_CS_RPC_List`. Those without a handler are logged, and their messages skipped.
    bool RegisterCppRpcAsGac2Gateway();

    Ref<Net::RPCConnection> Conn = New<Net::RPCConnection>();

private:
    bool RegisterCompiled(std::uint16_t id, std::string_view define, std::string_view name);
};

} // namespace Quill::Net
