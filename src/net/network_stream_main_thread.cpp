#include "net/network_stream_main_thread.h"

#include "base/scope_exit.h"
#include "net/buffer_mgr.h"
#include "net/commands.h"

namespace Quill::Net {

void NetworkStream_MainThread::Send(CBuffer data) {
    if (!m_Connected || m_SendClosed || m_DropSend)
        return;
    // A short message crosses in a copy of its own length and its pooled buffer is used again at once, so that what
    // waits for the network thread costs about what it holds.
    if (static_cast<std::size_t>(data.DataLength()) <= data.Data().size() / 4) {
        CBuffer copy(data.DataLength());
        copy.Write(data.Unread());
        Net::CBufferMgr::Inst().ReleaseBuffer(std::exchange(data, std::move(copy)));
    }
    Send_NetworkThread::Post(m_StreamId, std::move(data));
}

void NetworkStream_MainThread::Shutdown() {
    if (std::exchange(m_SendClosed, true))
        return;
    Shutdown_NetworkThread::Post(m_StreamId);
    TryDestroy();
}

void NetworkStream_MainThread::CloseRecv() {
    if (m_RecvClosed)
        return;
    CloseRecv_NetworkThread::Post(m_StreamId);
    OnDisconnected();
}

void NetworkStream_MainThread::SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher) {
    SetNetworkEncryptCipher_NetworkThread::Post(m_StreamId, flag, cipher);
}

void NetworkStream_MainThread::StartEncrypt() {
    SetNetworkStartEncrypt_NetworkThread::Post(m_StreamId);
}

void NetworkStream_MainThread::StartDecrypt() {
    SetNetworkStartDecrypt_NetworkThread::Post(m_StreamId);
}

void NetworkStream_MainThread::OnConnected() {
    m_Connected = true;
    Handler()->OnConnected(*this);
}

void NetworkStream_MainThread::OnDataReceived(const Net::LuaRPC& message, const RecvBacklog::Share& share) {
    NetworkMgr_MainThread::Inst().CountWork(share.Bytes());
    Handler()->OnDataReceived(*this, message);
}

void NetworkStream_MainThread::OnDisconnected() {
    // The handler usually lets go of this stream, and may fail.
    const Ref<NetworkStream_MainThread> self = this;
    const ScopeExit finish([this] { TryDestroy(); });
    m_RecvClosed = true;
    Handler()->OnDisconnected(*this);
}

void NetworkStream_MainThread::TryDestroy() {
    if (!m_RecvClosed || !m_SendClosed)
        return;
    // The handler's owner may hold this stream in turn.
    const Ref<INetworkStreamHandler_MainThread> released = std::move(m_Handler);
    NetworkMgr_MainThread::Inst().RemoveStream(*this);
}

} // namespace Quill::Net
