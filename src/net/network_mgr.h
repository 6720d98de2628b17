#pragma once

#include "base/ordered_map.h"
#include "net/rpc_protocol_handler.h"

namespace Quill::Net {

// An RPC that compiled code sends or handles.
struct CSRpcInfo {
    std::uint16_t id = 0;
    std::string name;
    std::string define;
};

// Hears what becomes of a client. A connect that fails is reported as a disconnection first.
class ILuaCallbackHandler : public Object {
public:
    virtual void OnConnected(int clientId) = 0;
    virtual void OnConnectFailed(int clientId) = 0;
    virtual void OnDisconnected(int clientId) = 0;
};

// The network as scripts use it: clients by id. An id that was never handed out is logged, and one whose client has
// closed goes on naming that client's connection. Main thread only.
class NetworkMgr final : public Object {
public:
    // The RPCs that compiled code handles, and by name those that it sends.
    static std::vector<CSRpcInfo> Gas2Gac_CS_RPC_List;
    static OrderedMap<std::string, CSRpcInfo> Gac2Gas_CS_RPC_MAP;

    static NetworkMgr& Inst();

    // Connects to "host:port", and reports to the field "m_Callback" of `events`. Answers the client's id, or -1
    // while the connection of `protocol` is in use.
    int CreateTCPClient(std::string_view address, RpcProtocolHandler& protocol, const Script::Table& events);
    int CreateSSLClient(std::string_view address, RpcProtocolHandler& protocol, const Script::Table& events);

    void SendRpc(int clientId, std::uint16_t id, std::string_view format, const ValueList& args);

    void SetRecvEncryptCipher(int clientId, std::uint8_t recvCipher);
    void SetSendEncryptCipher(int clientId, std::uint8_t sendCipher);
    void StartSendEncrypt(int clientId);
    void StartRecvDecrypt(int clientId);

    // Closes the sending half only. The client is disconnected when the server closes in turn.
    void ShutdownClient(int clientId);
    void KickoffConnectingClient(int clientId) { ShutdownClient(clientId); }

    std::string GetClientRemoteAddress(int clientId);

    // For the operations that the scripts' network interface names and this client does not have.
    [[noreturn]] static void Refuse(std::string_view operation);

private:
    // The latest client of a connection.
    struct Client {
        int id = Net::RPCConnection::NO_STREAM;
        Ref<ILuaCallbackHandler> callback;
    };

    NetworkMgr() = default;

    int CreateClient(Net::ConnectionType type, std::string_view address, RpcProtocolHandler& protocol,
                     const Script::Table& events);
    // Logs an error when there is none.
    Net::RPCConnection* Find(int clientId);

    void Subscribe(Net::RPCConnection& con);
    void Unsubscribe(Net::RPCConnection& con);
    void OnConnected(Net::RPCConnection& con);
    void OnConnectFail(Net::RPCConnection& con) { End(con, &ILuaCallbackHandler::OnConnectFailed); }
    void OnDisconnected(Net::RPCConnection& con) { End(con, &ILuaCallbackHandler::OnDisconnected); }
    void End(Net::RPCConnection& con, void (ILuaCallbackHandler::*report)(int));

    std::unordered_map<int, Ref<Net::RPCConnection>> m_Id2Conn;
    std::unordered_map<Ref<Net::RPCConnection>, Client> m_Conn2Client;
};

} // namespace Quill::Net
