#pragma once

#include "net/network_stream.h"
#include "net/recv_backlog.h"
#include "net/socket.h"

#include <chrono>
#include <deque>

namespace Quill::Net {

// The network thread's half of a connection. It is destroyed when both of its halves are closed and everything has
// been written, or at once by any error, which the main thread hears of as a disconnection.
class NetworkStreamTcp_NetworkThread : public INetworkStream {
public:
    using Parser = std::shared_ptr<INetworkStreamParser_NetworkThread>;

    NetworkStreamTcp_NetworkThread(int streamId, Parser parser) : m_StreamId(streamId), m_Parser(std::move(parser)) {}
    virtual ~NetworkStreamTcp_NetworkThread() = default;

    // Reports the outcome to the main thread. A host name is looked up while the thread serves the other streams,
    // within the same time as the connect.
    void Connect(const std::string& ip, std::uint16_t port);
    // Reads and writes what can be without waiting, and answers whether there was any.
    bool Poll();
    bool IsDestroyed() const { return !m_Socket && !m_Lookup; }

    int GetStreamId() const override { return m_StreamId; }
    void Send(CBuffer data) override;
    void Shutdown() override;
    void CloseRecv() override;
    void SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher) override;
    void StartEncrypt() override { m_StartEncryptWrite = true; }
    void StartDecrypt() override { m_StartDecryptRead = true; }
    // Raises: only the main thread's half drops.
    void DropSend(bool drop) override;

protected:
    // Raises when it is called after the time that "net.timeout_ms" allows, or while the thread is stopping.
    class Deadline {
    public:
        explicit Deadline(const char* what);
        void operator()() const;

    private:
        const char* m_What;
        std::chrono::steady_clock::time_point m_End;
    };

    // Answers the layer that bytes go through on their way to and from the socket, if there is one.
    virtual std::unique_ptr<Channel> OnSocketConnected(Socket&) { return nullptr; }

private:
    // Goes on with the connect once the host's addresses are known.
    void TryConnect();
    Channel& Wire() { return m_Layer ? *m_Layer : *m_Socket; }
    bool OnRead();
    void DoParse();
    bool OnWrite();
    // Follows up on the closing of either half.
    void TryDestroy();
    void OnError();
    void Destroy();

    const int m_StreamId;
    const Parser m_Parser;
    std::optional<Socket> m_Socket;
    std::unique_ptr<Channel> m_Layer;
    // While connecting.
    std::string m_Target;
    std::optional<NameLookup> m_Lookup;
    std::optional<Deadline> m_Connecting;

    CBuffer m_RecvBuffer;
    // Nothing is read while the main thread has more than "net.recv_backlog_bytes" of this stream's messages to
    // handle, so that a peer that sends faster than the game handles is slowed down to the game's pace.
    RecvBacklog m_Backlog;
    std::int64_t m_BacklogLimit = 0;
    // Enciphered already, where they are to be. Small messages share a buffer, so that what waits costs about what it
    // holds.
    std::deque<CBuffer> m_SendList;
    // The bytes in `m_SendList`, which a peer that does not read may not drive past "net.send_limit_bytes".
    std::int64_t m_Unsent = 0;
    std::int64_t m_SendLimit = 0;
    bool m_RecvClosed = false;
    bool m_SendClosed = false;
    // Set from `Shutdown` until the send list has been written.
    std::optional<Deadline> m_Flushing;

    std::uint8_t m_ReadCipher = 0;
    std::uint8_t m_WriteCipher = 0;
    bool m_StartEncryptWrite = false;
    bool m_StartDecryptRead = false;
};

} // namespace Quill::Net
