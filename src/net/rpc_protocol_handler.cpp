#include "net/rpc_protocol_handler.h"

#include "core/log_mgr.h"
#include "net/network_mgr.h"

namespace Quill::Net {

bool RpcProtocolHandler::RegisterLuaRpc(std::uint16_t id, std::string_view format, std::string_view name,
                                        Net::RPCCallLua handler) {
    if (!Conn)
        return false;
    Conn->RegisterLuaRPC(id, format, name, std::move(handler));
    return true;
}

bool RpcProtocolHandler::RegisterCompiled(std::uint16_t id, std::string_view define, std::string_view name) {
    if (!Conn)
        return false;
    Conn->RegisterCSRPC(id, define, *Conn, name);
    return true;
}

bool RpcProtocolHandler::RegisterCppRpcAsGac2Gateway() {
    if (!Conn)
        return false;
    // A copy, since the log may be a script, and scripts may change the list.
    for (const CSRpcInfo& row : std::vector(NetworkMgr::Gas2Gac_CS_RPC_List)) {
        try {
            RegisterCompiled(row.id, row.define, row.name);
        } catch (const Net::RPCException& problem) {
            Core::CLogMgr::Log(problem.what());
        }
    }
    return true;
}

} // namespace Quill::Net
