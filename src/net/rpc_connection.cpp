#include "net/rpc_connection.h"

#include "base/scope_exit.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "net/buffer_mgr.h"
#include "net/network_mgr.h"
#include "net/network_mgr_main_thread.h"

#include <fmt/core.h>

namespace Quill::Net {
namespace {

using Stream = Net::NetworkStream_MainThread;

CBuffer StartMessage(std::uint16_t id) {
    CBuffer buffer = Net::CBufferMgr::Inst().CreateBuffer();
    buffer.Write(id);
    return buffer;
}

// A copy, because the handler may register another in its place.
template <class Handler>
Handler HandlerOf(const std::unordered_map<std::uint16_t, Handler>& table, std::uint16_t id) {
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

} // namespace

class RPCConnection::RPCStreamHandler_MainThread final : public Net::INetworkStreamHandler_MainThread {
public:
    explicit RPCStreamHandler_MainThread(RPCConnection& connection) : m_Conn(&connection) {}

    void OnConnected(Stream& stream) override { Raise(m_Conn->onConnected, stream); }

    void OnConnectFailed(Stream& stream) override {
        // A stream that has been let go of has no owner to close it, and will report nothing more.
        if (m_Conn->m_Stream != &stream)
            Net::NetworkMgr_MainThread::Inst().RemoveStream(stream);
        Raise(m_Conn->onConnectFailed, stream);
    }

    void OnDisconnected(Stream& stream) override {
        if (Raise(m_Conn->onDisconnected, stream))
            Core::EventManager::Broadcast(Core::EnumEventType::Disconnect);
    }

    void OnDataReceived(Stream& stream, const LuaRPC& message) override {
        m_Conn->Dispatch(message, stream.IsOverPinnedTls());
    }

private:
    // False for a stream that has been replaced, whose fate the listeners would take for that of its successor.
    bool Raise(const Event<RPCConnection&>& event, const Stream& stream) {
        if (m_Conn->HasReplaced(stream.GetStreamId()))
            return false;
        const int outer = std::exchange(m_Conn->m_ReportingStreamId, stream.GetStreamId());
        const ScopeExit restore([&] { m_Conn->m_ReportingStreamId = outer; });
        event(*m_Conn);
        return true;
    }

    const Ref<RPCConnection> m_Conn;
};

int RPCConnection::Connect(std::string ip, std::uint16_t port, ConnectionType connType) {
    if (m_Stream)
        return NO_STREAM;
    auto& network = Net::NetworkMgr_MainThread::Inst();
    const auto handler = New<RPCStreamHandler_MainThread>(*this);
    const Net::StreamTarget target{ip, port, m_Parser};
    m_Stream = connType == ConnectionType::SSL ? network.CreateSSLClient(target, *handler)
                                               : network.CreateTCPClient(target, *handler);
    m_Stream->DropSend(true);
    m_LastIP = std::move(ip);
    m_LastPort = port;
    m_LastType = connType;
    return StreamId();
}

void RPCConnection::ReConnect() {
    if (m_LastIP)
        Connect(*m_LastIP, m_LastPort, m_LastType);
}

std::string RPCConnection::GetRemoteAddressString() const {
    return fmt::format("{}:{}", m_LastIP.value_or(""), m_LastPort);
}

void RPCConnection::Shutdown() {
    if (const Ref<Stream> stream = std::move(m_Stream))
        stream->Shutdown();
}

void RPCConnection::CloseRecv() {
    if (m_Stream)
        m_Stream->CloseRecv();
}

void RPCConnection::DropSend(bool drop) {
    if (m_Stream)
        m_Stream->DropSend(drop);
}

void RPCConnection::SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher) {
    if (m_Stream)
        m_Stream->SetNetworkEncryptCipher(flag, cipher);
}

void RPCConnection::StartEncrypt() {
    if (m_Stream)
        m_Stream->StartEncrypt();
}

void RPCConnection::StartDecrypt() {
    if (m_Stream)
        m_Stream->StartDecrypt();
}

void RPCConnection::RegisterLuaRPC(std::uint16_t id, std::string_view define, std::string_view, RPCCallLua handler) {
    m_Parser->SetLayout(id, LuaRPCDefine::CreateLuaRPCDefine(define));
    m_RPCHandlerTable[id] = std::move(handler);
}

void RPCConnection::RegisterCSRPC(std::uint16_t id, std::string_view define, Object& target,
                                  std::string_view methodName) {
    Ref<IRPCDefine> layout = RPCUtil::CreateRPCDefine(define, methodName);
    const RPCDelegate& handler = m_CSRPCHandlerTable[id] = FindHandler(target, methodName, layout->GetParamTypeArray());
    m_Parser->SetLayout(id, std::move(layout));
    if (!handler)
        throw RPCException(fmt::format("rpc not implemented {}; define: {}", methodName, define));
}

void RPCConnection::Dispatch(const LuaRPC& message, bool overPinnedTls) {
    const bool outer = std::exchange(m_DispatchingFromPinnedServer, overPinnedTls);
    const ScopeExit restore([&] { m_DispatchingFromPinnedServer = outer; });
    const ValueList none;
    const ValueList& args = message.datas ? *message.datas : none;
    if (const RPCCallLua script = HandlerOf(m_RPCHandlerTable, message.id); script && m_Stream)
        script(StreamId(), args);
    if (const RPCDelegate compiled = HandlerOf(m_CSRPCHandlerTable, message.id))
        compiled(args);
}

void RPCConnection::SendLuaRPC(std::uint16_t id, int interval, const NullableText& message, const LuaRPCDefine& define,
                               const ValueList& p) {
    CBuffer buffer = StartMessage(id);
    define.Pack(buffer, p);
    SendData(std::move(buffer), id, interval, message);
}

void RPCConnection::SendCSRPC(std::uint16_t id, int interval, const NullableText& message) {
    SendData(StartMessage(id), id, interval, message);
}

void RPCConnection::SendCSRPC(std::string_view name, const ValueList& args) {
    const auto& table = Net::NetworkMgr::Gac2Gas_CS_RPC_MAP;
    if (const auto row = table.find(name); row != table.end())
        SendLuaRPC(row->second.id, NO_INTERVAL, std::nullopt, LuaRPCDefine(row->second.define), args);
    else
        Core::CLogMgr::LogError(fmt::format("CS Rpc not found: {}", name));
}

void RPCConnection::SendData(CBuffer data, std::uint16_t rpcId, int interval, const NullableText& message) {
    if (!m_Stream)
        return;
    if (RpcIntervalCheck(rpcId, interval))
        return m_Stream->Send(std::move(data));
    const std::string text = message && !message->empty() ? *message : "RPC_TOO_FREQUENT";
    Core::EventManager::Broadcast(Core::EnumEventType::RPC_TOO_FREQUENT, text);
}

bool RPCConnection::RpcIntervalCheck(std::uint16_t rpcId, int interval) {
    if (rpcId == 0 || interval < 1)
        return true;
    RpcCheckInfo& window = m_RpcCheckInfoDict.try_emplace(rpcId, RpcCheckInfo{interval}).first->second;
    const std::uint64_t now = Core::CTickMgr::Now();
    if (window.BeginTime != 0 && static_cast<std::int32_t>(now - window.BeginTime) < window.TimeWindow)
        return false;
    window.BeginTime = now;
    return true;
}

} // namespace Quill::Net
