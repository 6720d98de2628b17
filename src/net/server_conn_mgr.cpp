#include "net/server_conn_mgr.h"

#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "game/message_mgr.h"
#include "net/vyn_encryption_algo.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Net {
namespace {

std::string NameOf(SER sp) {
    constexpr std::array NAMES{"App2Login", "App2Gas", "App2AppServer"};
    const auto index = static_cast<std::size_t>(sp);
    return index < NAMES.size() ? NAMES[index] : std::to_string(static_cast<int>(sp));
}

} // namespace

CServerConnMgr::CServerConnMgr()
    : m_Conns{{SER::App2Login, New<LoginConn>(SER::App2Login)}, {SER::App2Gas, New<GasConn>(SER::App2Gas)}} {
    HOTFIX_CTOR(CServerConnMgr);
    Core::EventManager::AddListener<>(Core::EnumEventType::MirraPlayerCreated, &OnMirraPlayerCreated);
}

CServerConnMgr& CServerConnMgr::Inst() {
    HOTFIX_STATIC(CServerConnMgr, Inst);
    static CServerConnMgr& inst = *new CServerConnMgr;
    return inst;
}

CommonConn& CServerConnMgr::GetConn(SER sp) {
    const auto found = m_Conns.find(sp);
    if (found == m_Conns.end())
        throw std::invalid_argument(fmt::format("there is no connection for {}", NameOf(sp)));
    return *found->second;
}

void CServerConnMgr::ConnectTo(SER sp, const std::string& ip, std::uint16_t port) {
    HOTFIX(CServerConnMgr, ConnectTo, sp, ip, port);
    GetConn(sp).Connect(ip, port);
    GetConn(sp).DropSend(false);
}

void CServerConnMgr::ShutDown(SER sp) {
    HOTFIX(CServerConnMgr, ShutDown, sp);
    GetConn(sp).Shutdown();
}

void CServerConnMgr::CloseRecv(SER sp) {
    HOTFIX(CServerConnMgr, CloseRecv, sp);
    GetConn(sp).CloseRecv();
}

bool CServerConnMgr::IsAlive(SER sp) {
    HOTFIX(CServerConnMgr, IsAlive, sp);
    return GetConn(sp).RPC().IsAlive();
}

void CServerConnMgr::DetachFromServer(SER sp) {
    HOTFIX(CServerConnMgr, DetachFromServer, sp);
    Core::CLogMgr::Log(fmt::format("DetachFromServerProc: {}", NameOf(sp)));
    CommonConn& conn = GetConn(sp);
    const int streamId = conn.RPC().StreamId();
    conn.CloseRecv();
    if (!conn.RPC().HasReplaced(streamId))
        conn.Shutdown();
}

void CServerConnMgr::SendLuaRPC(SER sp, std::uint16_t id) {
    HOTFIX_STATIC(CServerConnMgr, SendLuaRPC, sp, id);
    Inst().GetConn(sp).SendLuaRPC(id, RPCConnection::NO_INTERVAL, std::nullopt);
}

void CServerConnMgr::SendLuaRPC(SER sp, std::uint16_t id, const LuaRPCDefine& define, const ValueList& p) {
    HOTFIX_STATIC(CServerConnMgr, SendLuaRPC, sp, id, define, p);
    Inst().GetConn(sp).SendLuaRPC(id, RPCConnection::NO_INTERVAL, std::nullopt, define, p);
}

void CServerConnMgr::SendLuaRPCWithIntervalCheck(SER sp, std::uint16_t id, int interval, const NullableText& message) {
    HOTFIX_STATIC(CServerConnMgr, SendLuaRPCWithIntervalCheck, sp, id, interval, message);
    Inst().GetConn(sp).SendLuaRPC(id, interval, message);
}

void CServerConnMgr::SendLuaRPCWithIntervalCheck(SER sp, std::uint16_t id, int interval, const NullableText& message,
                                                 const LuaRPCDefine& define, const ValueList& p) {
    HOTFIX_STATIC(CServerConnMgr, SendLuaRPCWithIntervalCheck, sp, id, interval, message, define, p);
    Inst().GetConn(sp).SendLuaRPC(id, interval, message, define, p);
}

void CServerConnMgr::ResetHeartBeat(SER sp) {
    HOTFIX_STATIC(CServerConnMgr, ResetHeartBeat, sp);
    Inst().GetConn(sp).ResetHeartBeat();
}

void CServerConnMgr::SetGasNetworkEncryptCipher(ByteView recvCipher, ByteView sendCipher) {
    HOTFIX(CServerConnMgr, SetGasNetworkEncryptCipher, recvCipher, sendCipher);
}

void CServerConnMgr::StartDecrypt() {
    HOTFIX(CServerConnMgr, StartDecrypt);
    GetConn(SER::App2Gas).StartRecvDecrypt();
}

void CServerConnMgr::SendDisconnectReason(SER sp, int codeInt) {
    HOTFIX(CServerConnMgr, SendDisconnectReason, sp, codeInt);
    const auto reason = static_cast<EnumMirraDisconnectReason>(codeInt);
    Core::CLogMgr::Log(fmt::format("SendDisconnectReason:{} {}", NameOf(reason), codeInt));
    DetachFromServer(sp);
    if (codeInt != 0 && s_ShowDisconnectReason)
        s_ShowDisconnectReason(TextOf(reason), reason == EnumMirraDisconnectReason::VERSION_NOT_MATCH);
}

std::string CServerConnMgr::TextOf(EnumMirraDisconnectReason reason) const {
    if (reason == EnumMirraDisconnectReason::VERSION_NOT_MATCH)
        return "当前游戏版本太老，请下载最新客户端进行游戏";
    const auto known = MirraLoginDisconnectReason2Message.find(reason);
    if (known != MirraLoginDisconnectReason2Message.end())
        return Game::MessageMgr::Inst().GetMessageByName(known->second).value_or("");
    return fmt::format("{} {} 未包含,需要添加进配表", static_cast<int>(reason), NameOf(reason));
}

bool CServerConnMgr::IsAppFocus() {
    HOTFIX(CServerConnMgr, IsAppFocus);
    return m_bAppFocus;
}

void CServerConnMgr::OnFocusChange(bool hasFocus) {
    HOTFIX(CServerConnMgr, OnFocusChange, hasFocus);
    m_bAppFocus = hasFocus;
}

void CServerConnMgr::OnMirraPlayerCreated() {
    HOTFIX_STATIC(CServerConnMgr, OnMirraPlayerCreated);
    Inst().OnClientMirraPlayerCreated();
}

void CServerConnMgr::OnClientMirraPlayerCreated() {
    HOTFIX(CServerConnMgr, OnClientMirraPlayerCreated);
    SetLastReachability();
}

void CServerConnMgr::SetLastReachability() {
    HOTFIX(CServerConnMgr, SetLastReachability);
    const Plinth::NetworkReachability current = Plinth::Platform::InternetReachability();
    if (current != Plinth::NetworkReachability::NotReachable)
        m_LastAvailableNetworkType = current;
}

Server2App::Server2App() {
    HOTFIX_CTOR(Server2App);
}

Server2App& Server2App::Inst() {
    HOTFIX_STATIC(Server2App, Inst);
    static Server2App& inst = *new Server2App;
    return inst;
}

void Server2App::SendLoginTicket(std::string_view ticket, std::string_view ip, std::string_view port) {
    HOTFIX(Server2App, SendLoginTicket, ticket, ip, port);
    Core::CLogMgr::Log(fmt::format("SendLoginTicket, {}, {}", ip, port));
    Net::VynEncryptionAlgo::OnGotLoginTicket(ticket);
}

void Server2App::Ping() {
    HOTFIX(Server2App, Ping);
    Core::CLogMgr::Log("Ping");
}

} // namespace Quill::Net
