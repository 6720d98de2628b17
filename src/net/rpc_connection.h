#pragma once

#include "base/text.h"
#include "net/lua_rpc_define.h"
#include "net/network_stream_main_thread.h"
#include "net/rpc_stream_parser.h"

#include <memory>

namespace Quill::Net {

enum class ConnectionType { TCP, SSL };

using RPCCallLua = Callback<void(int clientId, const ValueList& args)>;

// The RPCs of one server: sends them, and hands those that arrive to their handlers. Handlers, layouts and rate
// windows outlast its streams. What needs a stream does nothing without one. Main thread only.
class RPCConnection final : public Object {
public:
    static constexpr int MAX_RPCID = RPCStreamParser_NetworkThread::MAX_RPCID;
    static constexpr int NO_STREAM = -1;
    // An interval that lets every send through.
    static constexpr int NO_INTERVAL = -1;

    // A stream that has been shut down still raises these, until another has taken its place.
    Event<RPCConnection&> onConnected;
    Event<RPCConnection&> onConnectFailed;
    Event<RPCConnection&> onDisconnected;

    // Answers the id of a new stream, which drops sends until `DropSend(false)`; `NO_STREAM` if there is one already.
    int Connect(std::string ip, std::uint16_t port, ConnectionType connType);
    // To the last address, in the same way.
    void ReConnect();
    const NullableText& GetLastIP() const { return m_LastIP; }
    std::string GetRemoteAddressString() const;

    // Whether there is a stream, connected or not.
    bool IsAlive() const { return static_cast<bool>(m_Stream); }
    int StreamId() const { return m_Stream ? m_Stream->GetStreamId() : NO_STREAM; }
    // A listener may connect anew. Whoever goes on to close the old stream asks this first.
    bool HasReplaced(int streamId) const { return IsAlive() && StreamId() != streamId; }
    // The stream that the event being raised is about.
    int ReportingStreamId() const { return m_ReportingStreamId; }

    // Lets go of the stream too.
    void Shutdown();
    void CloseRecv();
    void DropSend(bool drop);
    void SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher);
    void SetRecvEncryptCipher(std::uint8_t cipher) { SetNetworkEncryptCipher(NetSendRecvFlag::nsrfRecv, cipher); }
    void SetSendEncryptCipher(std::uint8_t cipher) { SetNetworkEncryptCipher(NetSendRecvFlag::nsrfSend, cipher); }
    void StartEncrypt();
    void StartSendEncrypt() { StartEncrypt(); }
    void StartDecrypt();

    // An id may have a handler of each kind; the script's runs first, and the later define is the layout of both.
    void RegisterLuaRPC(std::uint16_t id, std::string_view define, std::string_view methodName, RPCCallLua handler);
    // Raises when `target` has no such handler for this layout. The messages are then still skipped properly.
    void RegisterCSRPC(std::uint16_t id, std::string_view define, Object& target, std::string_view methodName);

    // An id passes once in the `interval` that it was first sent with. A send that comes too soon is broadcast as
    // `RPC_TOO_FREQUENT` with `message` instead.
    void SendLuaRPC(std::uint16_t id, int interval, const NullableText& message, const LuaRPCDefine& define,
                    const ValueList& p);
    void SendCSRPC(std::uint16_t id, int interval, const NullableText& message);
    void SendCSRPC(std::string_view name, const ValueList& args);
    void SendData(CBuffer data, std::uint16_t rpcId, int interval, const NullableText& message);

    std::optional<std::vector<LuaRPC>> Parse(CBuffer& data, bool ignoreError) {
        return m_Parser->Parse(data, ignoreError);
    }

    // The compiled handlers.
    void Ping(std::uint32_t eId, std::uint64_t timeStampS, std::uint64_t timeStampC);
    void SetMainScene();
    void CreateStillObject();
    void SendLoginTicket(std::string_view ticket, std::string_view ip, std::string_view port);
    // Runs the patch only while handling a message from a TLS stream whose server had the pinned key: a patch is a
    // script with the whole machine at hand, and anyone on the way of a plain connection could send one.
    void ApplyPatchEx(std::uint32_t serverGroupId, std::uint32_t patchId, ByteView patchString);

private:
    class RPCStreamHandler_MainThread;

    using RPCDelegate = Callback<void(const ValueList&)>;

    struct RpcCheckInfo {
        int TimeWindow;
        // When the last send passed, on the tick clock.
        std::uint64_t BeginTime = 0;
    };

    // Null when `target` offers none.
    static RPCDelegate FindHandler(Object& target, std::string_view name, const ParamTypes& types);
    void Dispatch(const LuaRPC& message, bool overPinnedTls);
    bool RpcIntervalCheck(std::uint16_t rpcId, int interval);

    Ref<Net::NetworkStream_MainThread> m_Stream;
    int m_ReportingStreamId = NO_STREAM;
    const std::shared_ptr<RPCStreamParser_NetworkThread> m_Parser = std::make_shared<RPCStreamParser_NetworkThread>();
    std::unordered_map<std::uint16_t, RPCCallLua> m_RPCHandlerTable;
    std::unordered_map<std::uint16_t, RPCDelegate> m_CSRPCHandlerTable;
    std::unordered_map<std::uint16_t, RpcCheckInfo> m_RpcCheckInfoDict;

    NullableText m_LastIP;
    std::uint16_t m_LastPort = 0;
    ConnectionType m_LastType = ConnectionType::TCP;
    bool m_PingFlag = true;
    bool m_DispatchingFromPinnedServer = false;
};

} // namespace Quill::Net
