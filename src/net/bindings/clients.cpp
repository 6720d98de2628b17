/*
 * Exposes the connection layer to scripts: main-thread streams, the client manager and the RPC
 * protocol types. A script builds an RpcProtocolHandler and passes it, with an address and a table
 * of events, to one of the manager's create methods. Where C++ wants an ILuaCallbackHandler, a
 * script table can stand in by way of ScriptCallbackHandler. Some manager methods are declared
 * only to end in NetworkMgr::Refuse.
 */
#include "net/bindings/bindings.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/network_mgr.h"
#include "net/network_mgr_main_thread.h"
#include "script/bind.h"

namespace Quill::Net {
namespace {

using namespace Script;

// Lets a script table receive connection events. Each override calls the table's method of the
// same name with the client's id, so OnConnected(3) in C++ becomes OnConnected with 3 on the
// table. Nothing here checks that the table has the method.
class ScriptCallbackHandler final : public ILuaCallbackHandler {
public:
    explicit ScriptCallbackHandler(Table table) : m_Table(std::move(table)) {}

    void OnConnected(int clientId) override { m_Table.CallMethod("OnConnected", clientId); }
    void OnConnectFailed(int clientId) override { m_Table.CallMethod("OnConnectFailed", clientId); }
    void OnDisconnected(int clientId) override { m_Table.CallMethod("OnDisconnected", clientId); }

private:
    Table m_Table;
};

void BindStreams() {
    using Stream = NetworkStream_MainThread;
    using Mgr = NetworkMgr_MainThread;
    using enum NetSendRecvFlag;
    // Names are paired with the C++ values by hand, so a new enumerator stays unknown to scripts
    // until it is listed here.
    Enum<NetSendRecvFlag>("Quill.Engine.NetSendRecvFlag",
                          {{"nsrfSend", nsrfSend}, {"nsrfRecv", nsrfRecv}, {"nsrfMax", nsrfMax}});
    // No constructor is declared, so scripts work only with streams that are handed to them. Send
    // moves the contents out of the script's CBuffer, which must not be read or sent again
    // afterwards.
    Class<Stream>("Quill.Engine.Network.NetworkStream_MainThread")
        .Method("GetStreamId", &Stream::GetStreamId)
        .Method("Send", [](Stream& self, CBuffer& data) { self.Send(std::move(data)); })
        .Method("Shutdown", &Stream::Shutdown)
        .Method("CloseRecv", &Stream::CloseRecv)
        .Method("SetNetworkEncryptCipher", &Stream::SetNetworkEncryptCipher)
        .Method("StartEncrypt", &Stream::StartEncrypt)
        .Method("StartDecrypt", &Stream::StartDecrypt)
        .Method("DropSend", &Stream::DropSend);
    // m_IsLoadingScene reads like a field in scripts but goes through the getter IsLoadingScene,
    // while s_OptimizeSceneLoad and the two client_ entries are bound to the variables themselves.
    Class<Mgr>("Quill.Engine.Network.NetworkMgr_MainThread")
        .StaticProperty("Inst", &Mgr::Inst)
        .StaticField("s_OptimizeSceneLoad", &Mgr::s_OptimizeSceneLoad)
        .Field("client_pfx", &Mgr::client_pfx)
        .Field("client_crt", &Mgr::client_crt)
        .Property("m_IsLoadingScene", &Mgr::IsLoadingScene)
        .Method("Loop", &Mgr::Loop)
        .Method("GenerateStreamId", &Mgr::GenerateStreamId)
        .Method("AddStream", &Mgr::AddStream)
        .Method("RemoveStream", &Mgr::RemoveStream)
        .Method("GetNetworkStreamByStreamId", &Mgr::GetNetworkStreamByStreamId)
        .Method("IsMainPlayerCreated", &Mgr::IsMainPlayerCreated)
        .Method("IsBusy", &Mgr::IsBusy)
        .Method("IsBusyOld", &Mgr::IsBusyOld)
        .Method("OnStartLoadScene", &Mgr::OnStartLoadScene)
        .Method("OnLoadSceneFinished", &Mgr::OnLoadSceneFinished);
}

void BindProtocols() {
    // The id is 16 bits wide, so a script has to keep it between 0 and 65535.
    Class<CSRpcInfo>("Quill.Engine.Network.CSRpcInfo")
        .Constructor<std::uint16_t, std::string, std::string>()
        .Stored("id", &CSRpcInfo::id)
        .Stored("name", &CSRpcInfo::name)
        .Stored("define", &CSRpcInfo::define);
    // A script passes a table and C++ receives a ScriptCallbackHandler around it. An event added
    // to the interface therefore needs a forwarding override in that class too.
    Class<ILuaCallbackHandler>("Quill.Engine.Network.ILuaCallbackHandler").ImplementedByTables<ScriptCallbackHandler>();
    // Scripts construct this one themselves, since CreateTCPClient and CreateSSLClient take it as
    // an argument.
    Class<RpcProtocolHandler>("Quill.Engine.Network.NetworkMgr.RpcProtocolHandler")
        .Constructor<>()
        .Field("Conn", &RpcProtocolHandler::Conn)
        .Method("RegisterLuaRpc", &RpcProtocolHandler::RegisterLuaRpc)
        .Method("RegisterLoginTicketRpc", &RpcProtocolHandler::RegisterLoginTicketRpc)
        .Method("RegisterApplyPatchRpc", &RpcProtocolHandler::RegisterApplyPatchRpc)
        .Method("RegisterCppRpcAsGac2Gateway", &RpcProtocolHandler::RegisterCppRpcAsGac2Gateway);
}

// The thread index and the TLS context that scripts pass mean nothing to this client.
void BindManager() {
    // Kept in a variable so that the loop below can add methods to the same class.
    Class<NetworkMgr> manager("Quill.Engine.Network.NetworkMgr");
    // Inst and Instance are two names for one accessor. CreateSSLClient has two forms, told apart
    // by their arguments: the one with a protocol and an event table opens a client, while the one
    // with four integers around the address goes to Refuse.
    manager.StaticProperty("Inst", &NetworkMgr::Inst)
        .StaticProperty("Instance", &NetworkMgr::Inst)
        .StaticField("Gas2Gac_CS_RPC_List", &NetworkMgr::Gas2Gac_CS_RPC_List)
        .StaticField("Gac2Gas_CS_RPC_MAP", &NetworkMgr::Gac2Gas_CS_RPC_MAP)
        .Method("CreateTCPClient", [](NetworkMgr& self, int, std::string_view address, RpcProtocolHandler& protocol,
                                      const Table& events) { return self.CreateTCPClient(address, protocol, events); })
        .Method("CreateSSLClient",
                [](NetworkMgr& self, int, const Value&, std::string_view address, RpcProtocolHandler& protocol,
                   const Table& events) { return self.CreateSSLClient(address, protocol, events); })
        .Method("CreateSSLClient",
                [](NetworkMgr&, int, int, std::string_view, int, int) { NetworkMgr::Refuse("CreateSSLClient"); })
        .Method("SendRpc", &NetworkMgr::SendRpc)
        .Method("SetRecvEncryptCipher", &NetworkMgr::SetRecvEncryptCipher)
        .Method("SetSendEncryptCipher", &NetworkMgr::SetSendEncryptCipher)
        .Method("StartSendEncrypt", &NetworkMgr::StartSendEncrypt)
        .Method("StartRecvDecrypt", &NetworkMgr::StartRecvDecrypt)
        .Method("ShutdownClient", &NetworkMgr::ShutdownClient)
        .Method("KickoffConnectingClient", &NetworkMgr::KickoffConnectingClient)
        .Method("GetClientRemoteAddress", &NetworkMgr::GetClientRemoteAddress);
    // These names stay declared so that a call reaches Refuse with the method's name. The lambda
    // copies only the pointer, which remains valid after the loop because string literals last as
    // long as the program.
    for (const char* name : {"GetLoastCommandRecvTime", "CreateHttpRequest", "CreateENetClient", "SetOpt_ENetTimeout",
                             "SetOpt_TCPNoDelay"})
        manager.Method(name, [name](NetworkMgr&) { NetworkMgr::Refuse(name); });
}

} // namespace

void BindClients() {
    BindStreams();
    BindManager();
    BindProtocols();
}

} // namespace Quill::Net
