#include "net/bindings/bindings.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/server_conn_mgr.h"
#include "script/bind.h"

namespace Quill::Net {
namespace {

using namespace Script;
using namespace Net;
using Define = const Net::LuaRPCDefine&;
using Message = const NullableText&;

void BindReasons() {
    Enum<EnumDisconnectReason> login("Quill.Game.CServerConnMgr.EnumDisconnectReason");
#define REASON(code, name) login.Add(#name, EnumDisconnectReason::name);
#include "net/disconnect_reasons.inc"
#undef REASON

    Enum<EnumMirraDisconnectReason> mirra("Quill.Game.CServerConnMgr.EnumMirraDisconnectReason");
#define REASON(code, name, text) mirra.Add(#name, EnumMirraDisconnectReason::name);
#include "net/mirra_disconnect_reasons.inc"
#undef REASON
}

void BindKinds() {
    using enum SER;
    Enum<SER>("Quill.Game.SER", {{"App2Login", App2Login}, {"App2Gas", App2Gas}, {"App2AppServer", App2AppServer}});
    Class<CommonConn>("Quill.Game.CommonConn")
        .Property("RPC", &CommonConn::RPC)
        .Method("Connect", &CommonConn::Connect)
        .Method("Shutdown", &CommonConn::Shutdown)
        .Method("CloseRecv", &CommonConn::CloseRecv)
        .Method("DropSend", &CommonConn::DropSend)
        .Method("SendLuaRPC", Pick<std::uint16_t, int, Message>(&CommonConn::SendLuaRPC))
        .Method("SendLuaRPC", Pick<std::uint16_t, int, Message, Define, const ValueList&>(&CommonConn::SendLuaRPC))
        .Method("SetNetworkEncryptCipher", &CommonConn::SetNetworkEncryptCipher)
        .Method("StartSendEncrypt", &CommonConn::StartSendEncrypt)
        .Method("StartRecvDecrypt", &CommonConn::StartRecvDecrypt)
        .Method("ResetHeartBeat", &CommonConn::ResetHeartBeat)
        .Method("DestroyHeartBeatTick", &CommonConn::DestroyHeartBeatTick)
        .Method("DoHeatBeat", &CommonConn::DoHeatBeat)
        .Method("OnConnected", &CommonConn::OnConnected)
        .Method("OnConnectFail", &CommonConn::OnConnectFail)
        .Method("OnDisconnected", &CommonConn::OnDisconnected)
        .Method("RegisterLuaRPC", &CommonConn::RegisterLuaRPC);
    Class<LoginConn, CommonConn>("Quill.Game.LoginConn").Constructor<SER>();
    Class<GasConn, CommonConn>("Quill.Game.GasConn").Constructor<SER>();
}

void BindManager() {
    using Mgr = CServerConnMgr;
    Class<Mgr>("Quill.Game.CServerConnMgr")
        .StaticProperty("Inst", &Mgr::Inst)
        .Field("m_LastAvailableNetworkType", &Mgr::m_LastAvailableNetworkType)
        .Field("m_bAppFocus", &Mgr::m_bAppFocus)
        .Field("m_Conns", &Mgr::m_Conns)
        .Field("SLoginDisconnectReason2Message", &Mgr::SLoginDisconnectReason2Message)
        .Field("MirraLoginDisconnectReason2Message", &Mgr::MirraLoginDisconnectReason2Message)
        .Method("ConnectTo", &Mgr::ConnectTo)
        .Method("ShutDown", &Mgr::ShutDown)
        .Method("CloseRecv", &Mgr::CloseRecv)
        .Method("IsAlive", &Mgr::IsAlive)
        .Method("DetachFromServer", &Mgr::DetachFromServer)
        .Static("SendLuaRPC", Pick<SER, std::uint16_t>(&Mgr::SendLuaRPC))
        .Static("SendLuaRPC", Pick<SER, std::uint16_t, Define, const ValueList&>(&Mgr::SendLuaRPC))
        .Static("SendLuaRPCWithIntervalCheck",
                Pick<SER, std::uint16_t, int, Message>(&Mgr::SendLuaRPCWithIntervalCheck))
        .Static("SendLuaRPCWithIntervalCheck",
                Pick<SER, std::uint16_t, int, Message, Define, const ValueList&>(&Mgr::SendLuaRPCWithIntervalCheck))
        .Static("ResetHeartBeat", &Mgr::ResetHeartBeat)
        .Method("SetGasNetworkEncryptCipher", &Mgr::SetGasNetworkEncryptCipher)
        .Method("StartDecrypt", &Mgr::StartDecrypt)
        .Method("SendDisconnectReason", &Mgr::SendDisconnectReason)
        .Method("IsAppFocus", &Mgr::IsAppFocus)
        .Method("OnFocusChange", &Mgr::OnFocusChange)
        .Method("OnClientMirraPlayerCreated", &Mgr::OnClientMirraPlayerCreated)
        .Method("SetLastReachability", &Mgr::SetLastReachability);
    Class<Server2App>("Quill.Game.Server2App")
        .StaticProperty("Inst", &Server2App::Inst)
        .Method("SendLoginTicket", &Server2App::SendLoginTicket)
        .Method("Ping", &Server2App::Ping);
}

} // namespace

void BindServerConnections() {
    BindKinds();
    BindManager();
    BindReasons();
}

} // namespace Quill::Net
