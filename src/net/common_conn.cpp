#include "net/common_conn.h"

#include "base/date_time.h"
#include "core/common_defs.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "net/server_conn_mgr.h"

#include <fmt/core.h>

namespace Quill::Net {
namespace {

constexpr std::uint32_t HEART_BEAT_PERIOD = 2000;

} // namespace

CommonConn::RPCConnection& CommonConn::RPC() {
    if (!m_Rpc) {
        m_Rpc = New<RPCConnection>();
        m_Rpc->onConnected.Add({this, &CommonConn::OnConnected});
        m_Rpc->onConnectFailed.Add({this, &CommonConn::OnConnectFail});
        m_Rpc->onDisconnected.Add({this, &CommonConn::OnDisconnected});
        RegisterLuaRPC(*m_Rpc);
    }
    return *m_Rpc;
}

void CommonConn::Connect(std::string ip, std::uint16_t port) {
    // The count of a stream that was shut down a moment ago must not run out on this one.
    if (RPC().Connect(std::move(ip), port, Net::ConnectionType::TCP) != RPCConnection::NO_STREAM)
        DestroyHeartBeatTick();
}

void CommonConn::Shutdown() {
    Core::CLogMgr::Log("Shutdown");
    RPC().Shutdown();
}

void CommonConn::CloseRecv() {
    Core::CLogMgr::Log("CloseRecv");
    RPC().CloseRecv();
}

void CommonConn::DestroyHeartBeatTick() {
    ResetHeartBeat();
    if (const Action cancel = std::exchange(m_HeartBeatTick, nullptr))
        cancel();
}

void CommonConn::DoHeatBeat() {
    Core::CLogMgr::Log("CommonConn DoHeatBeat");
}

void CommonConn::Beat() {
    DoHeatBeat();
    if (++m_ClientHeartBeat < Core::CommonDefs::MAX_HEARTBEAT_COUNT)
        return;
    Core::CLogMgr::Log(fmt::format("OnHearBeatDie:{}", DateTime::Now().Second()));
    CServerConnMgr::Inst().DetachFromServer(m_SerType);
    DestroyHeartBeatTick();
}

void CommonConn::OnConnected(RPCConnection&) {
    if (m_HeartBeatTick)
        return;
    ResetHeartBeat();
    m_HeartBeatTick = Core::CTickMgr::Register({this, &CommonConn::Beat}, HEART_BEAT_PERIOD, Core::ETickType::Loop);
    DoHeatBeat();
}

// This is the connection's first listener, so no other has had the chance to connect anew.
void CommonConn::OnDisconnected(RPCConnection&) {
    Shutdown();
    DestroyHeartBeatTick();
}

void LoginConn::OnConnected(RPCConnection& con) {
    CommonConn::OnConnected(con);
    Core::CLogMgr::Log("Login OnConnected succeed");
}

void LoginConn::OnConnectFail(RPCConnection&) {
    Core::CLogMgr::Log("Login OnConnected Failed");
}

void LoginConn::OnDisconnected(RPCConnection& con) {
    Core::CLogMgr::Log("Login OnDisconnected");
    CommonConn::OnDisconnected(con);
}

void GasConn::OnConnected(RPCConnection& con) {
    CommonConn::OnConnected(con);
    Core::CLogMgr::Log("Gas OnConnected succeed");
}

void GasConn::OnConnectFail(RPCConnection&) {
    Core::CLogMgr::Log("Gas OnConnected Failed");
}

void GasConn::OnDisconnected(RPCConnection& con) {
    Core::CLogMgr::Log(fmt::format("Gas OnDisconnected, {}", RPC().IsAlive()));
    CommonConn::OnDisconnected(con);
}

} // namespace Quill::Net
