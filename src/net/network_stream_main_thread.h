#pragma once

#include "net/network_stream.h"
#include "net/recv_backlog.h"

namespace Quill::Net {

class NetworkStream_MainThread;

// Hears what becomes of a stream.
class INetworkStreamHandler_MainThread : public Object {
public:
    virtual void OnConnected(NetworkStream_MainThread& stream) = 0;
    virtual void OnConnectFailed(NetworkStream_MainThread& stream) = 0;
    virtual void OnDisconnected(NetworkStream_MainThread& stream) = 0;
    virtual void OnDataReceived(NetworkStream_MainThread& stream, const Net::LuaRPC& message) = 0;
};

// The main thread's half of a connection. What is sent before it has connected, after `Shutdown` or while it drops
// is lost without a word. It hears nothing more once both of its halves are closed; a failed connect closes neither.
class NetworkStream_MainThread final : public Object, public INetworkStream {
public:
    // A stream over TLS connects only to the server whose key is pinned, so all that it hears comes from there.
    NetworkStream_MainThread(int streamId, INetworkStreamHandler_MainThread& handler, bool overPinnedTls = false)
        : m_StreamId(streamId), m_Handler(&handler), m_OverPinnedTls(overPinnedTls) {}

    int GetStreamId() const override { return m_StreamId; }
    bool IsOverPinnedTls() const { return m_OverPinnedTls; }
    void Send(CBuffer data) override;
    void Shutdown() override;
    // Reports a disconnection before it returns.
    void CloseRecv() override;
    void SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher) override;
    void StartEncrypt() override;
    void StartDecrypt() override;
    void DropSend(bool drop) override { m_DropSend = drop; }

    // The network thread's reports.
    void OnConnected();
    void OnConnectFailed() { Handler()->OnConnectFailed(*this); }
    void OnDisconnected();
    // Counts against the frame's share of network work. `share` comes off the backlog once the message is let go.
    void OnDataReceived(const Net::LuaRPC& message, const RecvBacklog::Share& share);

private:
    // Keeps the handler for the length of a report, which may destroy the stream.
    Ref<INetworkStreamHandler_MainThread> Handler() const { return m_Handler; }
    void TryDestroy();

    const int m_StreamId;
    Ref<INetworkStreamHandler_MainThread> m_Handler;
    const bool m_OverPinnedTls;
    bool m_Connected = false;
    bool m_RecvClosed = false;
    bool m_SendClosed = false;
    bool m_DropSend = false;
};

} // namespace Quill::Net
