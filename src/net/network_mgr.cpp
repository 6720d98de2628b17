/*
 * Lets scripts drive connections by number. Creating a client stores the script's callback under
 * the connection, connects, and files the connection under the new id; most later calls find it
 * through that id. Events travel the other way: the connection calls `OnConnected` or `End`, which
 * look up the client by connection and call its callback with the id. Nothing here erases from
 * either map, so the id of a closed client still finds its connection.
 */
#include "net/network_mgr.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "net/commands.h"
#include "script/convert.h"

#include <fmt/core.h>

namespace Quill::Net {

namespace {

std::string NotFound(int clientId) {
    return fmt::format("connection not found id:{}", clientId);
}

} // namespace

std::vector<CSRpcInfo> NetworkMgr::Gas2Gac_CS_RPC_List = {
    {85, "Ping", "Custom"},
    {51, "SetMainScene", "Custom:8,48"},
    {38, "CreateStillObject", "Custom:0,52"},
    {52, "MoveFollowerPath", "Custom:2,61"},
    {94, "InitMechanism", "Custom:0,0"},
    {95, "ChangeMechanismStatus", "Custom:2,6"},
    {73, "SetMaxSpeed", "Custom:0,8"},
    {65, "SetDirectorDirection", "Custom:0,9"},
    {56, "TellFollowerStepped", "Custom:0,8"},
    {58, "TellFollowerReached", "Custom:0,32"},
    {54, "ChangeFollowerMoveTarget", "Custom:2,68"},
    {53, "MoveFollowerTo", "Custom:2,61"},
    {40, "DestroyObject", "Custom:0,4"},
    {75, "SetDirectionDegree", "Custom:0,29"},
};

// The key repeats the entry's name, so looking up "Pong" gives id 35.
OrderedMap<std::string, CSRpcInfo> NetworkMgr::Gac2Gas_CS_RPC_MAP = [] {
    OrderedMap<std::string, CSRpcInfo> table;
    table["Pong"] = {35, "Pong", "ILL"};
    return table;
}();

// Never deleted, so no destructor runs at exit and references to it stay valid until the process
// ends.
NetworkMgr& NetworkMgr::Inst() {
    static NetworkMgr& inst = *new NetworkMgr;
    return inst;
}

int NetworkMgr::CreateTCPClient(std::string_view address, RpcProtocolHandler& protocol, const Script::Table& events) {
    return CreateClient(Net::ConnectionType::TCP, address, protocol, events);
}

int NetworkMgr::CreateSSLClient(std::string_view address, RpcProtocolHandler& protocol, const Script::Table& events) {
    return CreateClient(Net::ConnectionType::SSL, address, protocol, events);
}

// A protocol handler keeps one connection, made on first use and shared by its successive clients.
// If the first connect gives id 1 and a later one id 4, `m_Id2Conn` leads from both to the same
// connection, while `m_Conn2Client` knows only 4.
int NetworkMgr::CreateClient(Net::ConnectionType type, std::string_view address, RpcProtocolHandler& protocol,
                             const Script::Table& events) {
    if (!protocol.Conn)
        protocol.Conn = New<RPCConnection>();
    const Ref<RPCConnection> con = protocol.Conn;
    m_Conn2Client[con].callback = events.Get<Ref<ILuaCallbackHandler>>("m_Callback");

    const std::size_t colon = address.find(':');
    if (colon == address.npos)
        throw std::invalid_argument(fmt::format("the address \"{}\" has no port", address));
    const std::uint16_t port = ParseNumber<std::uint16_t>(address.substr(colon + 1)).value_or(0);
    const int id = con->Connect(std::string(address.substr(0, colon)), port, type);
    // Returns before the ids and subscriptions are touched, so an earlier client of this
    // connection keeps its id.
    if (id == RPCConnection::NO_STREAM) {
        Core::CLogMgr::LogError("create tcp client failed.");
        return id;
    }

    con->DropSend(false);
    m_Id2Conn[id] = con;
    // Recorded before subscribing, because the event handlers report whatever id stands here.
    m_Conn2Client[con].id = id;
    Subscribe(*con);
    Core::CLogMgr::Log(
        fmt::format("create {} client success {}", type == Net::ConnectionType::SSL ? "ssl" : "tcp", id));
    return id;
}

RPCConnection* NetworkMgr::Find(int clientId) {
    if (const auto found = m_Id2Conn.find(clientId); found != m_Id2Conn.end())
        return found->second.Get();
    Core::CLogMgr::LogError(NotFound(clientId));
    return nullptr;
}

// Looks the id up itself instead of calling `Find`, so an unknown one is logged as a plain message
// and not as an error.
void NetworkMgr::SendRpc(int clientId, std::uint16_t id, std::string_view format, const ValueList& args) {
    if (const auto found = m_Id2Conn.find(clientId); found != m_Id2Conn.end())
        found->second->SendLuaRPC(id, RPCConnection::NO_INTERVAL, std::nullopt, Net::LuaRPCDefine(format), args);
    else
        Core::CLogMgr::Log(NotFound(clientId));
}

void NetworkMgr::SetRecvEncryptCipher(int clientId, std::uint8_t recvCipher) {
    if (RPCConnection* con = Find(clientId)) {
        Core::CLogMgr::Log("SetRecvEncryptCipher");
        con->SetRecvEncryptCipher(recvCipher);
    }
}

void NetworkMgr::SetSendEncryptCipher(int clientId, std::uint8_t sendCipher) {
    if (RPCConnection* con = Find(clientId)) {
        Core::CLogMgr::Log("SetSendEncryptCipher");
        con->SetSendEncryptCipher(sendCipher);
    }
}

void NetworkMgr::StartSendEncrypt(int clientId) {
    if (RPCConnection* con = Find(clientId))
        con->StartEncrypt();
}

void NetworkMgr::StartRecvDecrypt(int clientId) {
    if (RPCConnection* con = Find(clientId))
        con->StartDecrypt();
}

// Goes straight to the network thread, since a client's id is also the id of its stream. The
// connection object is not told; `End` shuts it down later.
void NetworkMgr::ShutdownClient(int clientId) {
    Shutdown_NetworkThread::Post(clientId);
}

std::string NetworkMgr::GetClientRemoteAddress(int clientId) {
    const RPCConnection* con = Find(clientId);
    return con ? con->GetRemoteAddressString() : "";
}

void NetworkMgr::Refuse(std::string_view operation) {
    throw std::logic_error(fmt::format("NetworkMgr.{} is not implemented", operation));
}

void NetworkMgr::Subscribe(RPCConnection& con) {
    // The last client may have been replaced before its end was heard of.
    Unsubscribe(con);
    con.onConnected.Add({this, &NetworkMgr::OnConnected});
    con.onConnectFailed.Add({this, &NetworkMgr::OnConnectFail});
    con.onDisconnected.Add({this, &NetworkMgr::OnDisconnected});
}

// Must name the same pairs of object and method as `Subscribe`, or a handler would stay attached.
void NetworkMgr::Unsubscribe(RPCConnection& con) {
    con.onConnected.Remove({this, &NetworkMgr::OnConnected});
    con.onConnectFailed.Remove({this, &NetworkMgr::OnConnectFail});
    con.onDisconnected.Remove({this, &NetworkMgr::OnDisconnected});
}

// Works on a copy of the entry, which keeps the callback alive even if it creates a new client and
// so overwrites the entry. A client without a callback is passed over.
void NetworkMgr::OnConnected(RPCConnection& con) {
    if (const Client client = m_Conn2Client[&con]; client.callback)
        client.callback->OnConnected(client.id);
}

// The common end of a failed connect and a lost connection; `report` selects which of the two the
// script hears. A report from a stream that the connection has already replaced is ignored.
void NetworkMgr::End(RPCConnection& con, void (ILuaCallbackHandler::*report)(int)) {
    const int streamId = con.ReportingStreamId();
    if (con.HasReplaced(streamId))
        return;
    // Copied before `CloseRecv`, during which a script may connect anew. If client 1 fails and the
    // script creates client 4 there, the map then says 4, but the report below must still go to
    // the callback of 1, with id 1.
    const Client client = m_Conn2Client[&con];
    // After a failed connect this reports a disconnection, which is where scripts connect anew.
    con.CloseRecv();
    // Asked again because of such a reconnect: the shutdown and the unsubscribing would otherwise
    // hit the new client.
    if (!con.HasReplaced(streamId)) {
        con.Shutdown();
        Unsubscribe(con);
    }
    if (client.callback)
        (*client.callback.*report)(client.id);
}

} // namespace Quill::Net
