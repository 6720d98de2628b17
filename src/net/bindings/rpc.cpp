#include "net/bindings/bindings.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/rpc_connection.h"
#include "script/bind.h"

namespace Quill::Net {
namespace {

using namespace Script;
using namespace Net;

void BindLayouts() {
    using enum TaggedValue::Kind;
    Enum<TaggedValue::Kind>("Quill.Engine.RPC.ParamType", {{"Bool", Bool},
                                                           {"Int8", Int8},
                                                           {"Int16", Int16},
                                                           {"Int32", Int32},
                                                           {"Int64", Int64},
                                                           {"UInt8", UInt8},
                                                           {"UInt16", UInt16},
                                                           {"UInt32", UInt32},
                                                           {"UInt64", UInt64},
                                                           {"Float", Float},
                                                           {"Double", Double},
                                                           {"Text", Text},
                                                           {"ByteString", ByteString}});
    Class<LuaRPC>("Quill.Engine.RPC.LuaRPC")
        .Field("datas", &LuaRPC::datas)
        .Field("len", &LuaRPC::len)
        .Field("id", &LuaRPC::id);
    Class<IRPCDefine>("Quill.Engine.RPC.IRPCDefine")
        .Method("Unpack", &IRPCDefine::Unpack)
        .Method("GetParamTypeArray", &IRPCDefine::GetParamTypeArray);
    Class<LuaRPCDefine, IRPCDefine>("Quill.Engine.RPC.LuaRPCDefine")
        .Static("CreateLuaRPCDefine", &LuaRPCDefine::CreateLuaRPCDefine)
        .Method("Pack", &LuaRPCDefine::Pack);
    Class<FOO_RPCDefine, IRPCDefine>("Quill.Engine.RPC.FOO_RPCDefine").Constructor<int, int>();
    Class<Ping_RPCDefine, IRPCDefine>("Quill.Engine.RPC.Ping_RPCDefine")
        .Constructor<>()
        .Constant("PAYLOAD_LENGTH_SIZE", Ping_RPCDefine::PAYLOAD_LENGTH_SIZE)
        .Constant("PRIMITIVE_SIZE", Ping_RPCDefine::PRIMITIVE_SIZE);
    Class<RPCUtil>("Quill.Engine.RPC.RPCUtil").Static("CreateRPCDefine", &RPCUtil::CreateRPCDefine);
}

void BindConnection() {
    Enum<ConnectionType>("Quill.Engine.RPC.ConnectionType",
                         {{"TCP", ConnectionType::TCP}, {"SSL", ConnectionType::SSL}});
    Class<RPCConnection>("Quill.Engine.RPC.RPCConnection")
        .Constructor<>()
        .Constant("MAX_RPCID", RPCConnection::MAX_RPCID)
        .Field("onConnected", &RPCConnection::onConnected)
        .Field("onConnectFailed", &RPCConnection::onConnectFailed)
        .Field("onDisconnected", &RPCConnection::onDisconnected)
        .Method("Connect", &RPCConnection::Connect)
        .Method("ReConnect", &RPCConnection::ReConnect)
        .Method("GetLastIP", &RPCConnection::GetLastIP)
        .Method("GetRemoteAddressString", &RPCConnection::GetRemoteAddressString)
        .Method("IsAlive", &RPCConnection::IsAlive)
        .Method("Shutdown", &RPCConnection::Shutdown)
        .Method("CloseRecv", &RPCConnection::CloseRecv)
        .Method("DropSend", &RPCConnection::DropSend)
        .Method("SetNetworkEncryptCipher", &RPCConnection::SetNetworkEncryptCipher)
        .Method("SetRecvEncryptCipher", &RPCConnection::SetRecvEncryptCipher)
        .Method("SetSendEncryptCipher", &RPCConnection::SetSendEncryptCipher)
        .Method("StartEncrypt", &RPCConnection::StartEncrypt)
        .Method("StartSendEncrypt", &RPCConnection::StartSendEncrypt)
        .Method("StartDecrypt", &RPCConnection::StartDecrypt)
        .Method("RegisterLuaRPC", &RPCConnection::RegisterLuaRPC)
        .Method("RegisterCSRPC", &RPCConnection::RegisterCSRPC)
        .Method("SendLuaRPC", &RPCConnection::SendLuaRPC)
        .Method("SendCSRPC", Pick<std::uint16_t, int, const NullableText&>(&RPCConnection::SendCSRPC))
        .Method("SendCSRPC", Pick<std::string_view, const ValueList&>(&RPCConnection::SendCSRPC))
        .Method("SendData",
                [](RPCConnection& self, CBuffer& data, std::uint16_t rpcId, int interval, const NullableText& message) {
                    self.SendData(std::move(data), rpcId, interval, message);
                })
        .Method("Parse", &RPCConnection::Parse)
        .Method("Ping", &RPCConnection::Ping)
        .Method("SetMainScene", &RPCConnection::SetMainScene)
        .Method("CreateStillObject", &RPCConnection::CreateStillObject)
        .Method("SendLoginTicket", &RPCConnection::SendLoginTicket)
        .Method("ApplyPatchEx", &RPCConnection::ApplyPatchEx);
}

} // namespace

void BindRpc() {
    BindLayouts();
    BindConnection();
}

} // namespace Quill::Net
