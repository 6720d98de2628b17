#pragma once

#include "net/rpc_connection.h"

namespace Quill::Net {

enum class SER { App2Login, App2Gas, App2AppServer };

// The connection to one kind of server. While it is connected it counts heart-beat periods, and it detaches when
// scripts have not reset the count for `CommonDefs::MAX_HEARTBEAT_COUNT` of them. It sends no heart-beat itself.
class CommonConn : public Object {
public:
    using RPCConnection = Net::RPCConnection;

    explicit CommonConn(SER type) : m_SerType(type) {}

    // Made at first use, and the same from then on.
    RPCConnection& RPC();

    // Over plain TCP.
    void Connect(std::string ip, std::uint16_t port);
    void Shutdown();
    void CloseRecv();
    void DropSend(bool drop) { RPC().DropSend(drop); }

    void SendLuaRPC(std::uint16_t id, int interval, const NullableText& message) {
        RPC().SendCSRPC(id, interval, message);
    }
    void SendLuaRPC(std::uint16_t id, int interval, const NullableText& message, const Net::LuaRPCDefine& define,
                    const ValueList& p) {
        RPC().SendLuaRPC(id, interval, message, define, p);
    }

    void SetNetworkEncryptCipher(Net::NetSendRecvFlag flag, std::uint8_t cipher) {
        RPC().SetNetworkEncryptCipher(flag, cipher);
    }
    void StartSendEncrypt() { RPC().StartEncrypt(); }
    void StartRecvDecrypt() { RPC().StartDecrypt(); }

    void ResetHeartBeat() { m_ClientHeartBeat = 0; }
    void DestroyHeartBeatTick();

    virtual void DoHeatBeat();
    virtual void OnConnected(RPCConnection& con);
    virtual void OnConnectFail(RPCConnection& con) = 0;
    virtual void OnDisconnected(RPCConnection& con);
    virtual void RegisterLuaRPC(RPCConnection& con) = 0;

private:
    void Beat();

    Ref<RPCConnection> m_Rpc;
    const SER m_SerType;
    Action m_HeartBeatTick;
    std::uint32_t m_ClientHeartBeat = 0;
};

class LoginConn final : public CommonConn {
public:
    using CommonConn::CommonConn;

    void DoHeatBeat() override {}
    void OnConnected(RPCConnection& con) override;
    void OnConnectFail(RPCConnection& con) override;
    void OnDisconnected(RPCConnection& con) override;
    void RegisterLuaRPC(RPCConnection&) override {}
};

class GasConn final : public CommonConn {
public:
    using CommonConn::CommonConn;

    void DoHeatBeat() override {}
    void OnConnected(RPCConnection& con) override;
    void OnConnectFail(RPCConnection& con) override;
    void OnDisconnected(RPCConnection& con) override;
    void RegisterLuaRPC(RPCConnection&) override {}
};

} // namespace Quill::Net
