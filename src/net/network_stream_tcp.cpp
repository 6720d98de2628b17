#include "net/network_stream_tcp.h"

#include "base/settings.h"
#include "core/log_mgr.h"
#include "net/buffer_mgr.h"
#include "net/commands.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Net {

using std::chrono::steady_clock;

namespace {

constexpr int READ_SIZE = 65536;
// Short messages that wait are gathered in buffers of this length.
constexpr int SEND_CHUNK = 16384;

// What a message holds until the main thread is done with it: its bytes, its values, its command, its place in the
// command list and the heads of those allocations.
std::int64_t HeldBytes(const Net::LuaRPC& message) {
    constexpr std::size_t HEADS = 3 * 16;
    const std::size_t values = message.datas ? message.datas->capacity() * sizeof(TaggedValue) : 0;
    return static_cast<std::int64_t>(static_cast<std::size_t>(message.len) + values +
                                     sizeof(OnDataReceived_MainThread) + sizeof(void*) + HEADS);
}

} // namespace

NetworkStreamTcp_NetworkThread::Deadline::Deadline(const char* what)
    : m_What(what), m_End(steady_clock::now() + std::chrono::milliseconds(Settings::Integer("net.timeout_ms"))) {}

void NetworkStreamTcp_NetworkThread::Deadline::operator()() const {
    if (steady_clock::now() >= m_End || NetworkMgr_NetworkThread::Inst().IsStopping())
        throw std::runtime_error(fmt::format("{} took too long", m_What));
}

void NetworkStreamTcp_NetworkThread::Connect(const std::string& ip, std::uint16_t port) {
    m_Target = fmt::format("{}:{}", ip, port);
    const bool started = Core::LogFailureOf([&] {
        m_SendLimit = Settings::Integer("net.send_limit_bytes");
        m_BacklogLimit = Settings::Integer("net.recv_backlog_bytes");
        m_Connecting.emplace("connecting");
        m_Lookup.emplace(ip, port);
    });
    if (started)
        return TryConnect();
    Destroy();
    OnConnectFailed_MainThread::Post(m_StreamId);
}

void NetworkStreamTcp_NetworkThread::TryConnect() {
    bool connected = false;
    const bool failed = !Core::LogFailureOf([&] {
        const std::optional<NameLookup::Addresses> addresses = m_Lookup->Result();
        if (!addresses)
            return (*m_Connecting)();
        m_Lookup.reset();
        m_Socket.emplace(Socket::Connect(m_Target, *addresses, *m_Connecting));
        if (m_RecvClosed)
            m_Socket->CloseRecv();
        m_Layer = OnSocketConnected(*m_Socket);
        connected = true;
    });
    if (connected) {
        m_Connecting.reset();
        OnConnected_MainThread::Post(m_StreamId);
    } else if (failed) {
        Destroy();
        OnConnectFailed_MainThread::Post(m_StreamId);
    }
}

bool NetworkStreamTcp_NetworkThread::Poll() {
    if (m_Lookup) {
        TryConnect();
        return false;
    }
    bool active = false;
    try {
        active = !IsDestroyed() && !m_RecvClosed && m_Backlog.Bytes() <= m_BacklogLimit && OnRead();
        if (!IsDestroyed()) {
            active |= OnWrite();
            TryDestroy();
        }
    } catch (const std::exception& failure) {
        OnError();
        Core::CLogMgr::LogException(failure);
    }
    return active;
}

bool NetworkStreamTcp_NetworkThread::OnRead() {
    // A layer may hold bytes that the socket knows nothing of. A read is kept short, so that the messages of one
    // read take the backlog only a little past its limit.
    const int ready = std::clamp(m_Socket->Available(), m_Layer ? CBuffer::DEFAULT_BUFFER_SIZE : 1, READ_SIZE);
    // Near the ceiling there may be room for less than is ready.
    for (int wanted = ready; m_RecvBuffer.writeableBytes() < wanted; wanted /= 2)
        m_RecvBuffer.optimizeAndResize(wanted);
    if (m_RecvBuffer.Room().empty())
        throw FormatError(fmt::format("a message on stream {} is too long to receive", m_StreamId));

    const std::optional<std::size_t> count = Wire().Read(
        m_RecvBuffer.Room().first(std::min(m_RecvBuffer.Room().size(), static_cast<std::size_t>(READ_SIZE))));
    if (count == 0u) {
        CloseRecv();
        OnDisconnected_MainThread::Post(m_StreamId);
    } else if (count) {
        m_RecvBuffer.moveWriteIndex(static_cast<int>(*count));
        if (m_StartDecryptRead)
            m_RecvBuffer.Decrypt(static_cast<int>(*count), m_ReadCipher);
        DoParse();
    }
    return count.has_value();
}

void NetworkStreamTcp_NetworkThread::DoParse() {
    auto messages = m_Parser->Parse(m_RecvBuffer, false);
    if (!messages) {
        Core::CLogMgr::LogError(fmt::format("NETWORKCHECK:DoParse OnError, {}", m_StreamId));
        return OnError();
    }
    for (Net::LuaRPC& message : *messages) {
        RecvBacklog::Share share = m_Backlog.Add(HeldBytes(message));
        OnDataReceived_MainThread::Post(m_StreamId, std::move(message), std::move(share));
    }
}

void NetworkStreamTcp_NetworkThread::Send(CBuffer data) {
    if (m_SendClosed)
        return;
    // Here and not when it is written, so that keys and starts apply in the order given however slow the peer is.
    if (m_StartEncryptWrite)
        data.Encrypt(m_WriteCipher);
    m_Unsent += data.DataLength();
    if (m_Unsent > m_SendLimit) {
        Core::CLogMgr::LogException(FormatError(fmt::format(
            "stream {} has more than {} bytes waiting to be sent: the peer does not read", m_StreamId, m_SendLimit)));
        Net::CBufferMgr::Inst().ReleaseBuffer(std::move(data));
        return OnError();
    }
    if (!m_SendList.empty() && m_SendList.back().writeableBytes() < data.DataLength() &&
        data.DataLength() < SEND_CHUNK / 4)
        m_SendList.emplace_back(SEND_CHUNK);
    if (!m_SendList.empty() && m_SendList.back().writeableBytes() >= data.DataLength()) {
        m_SendList.back().Write(data.Unread());
        return Net::CBufferMgr::Inst().ReleaseBuffer(std::move(data));
    }
    m_SendList.push_back(std::move(data));
}

bool NetworkStreamTcp_NetworkThread::OnWrite() {
    bool wrote = false;
    for (; !m_SendList.empty(); m_SendList.pop_front()) {
        CBuffer& front = m_SendList.front();
        const auto written = static_cast<int>(Wire().Write(front.Unread()));
        m_Unsent -= written;
        wrote |= front.Skip(written);
        if (front.DataLength() > 0)
            break;
        Net::CBufferMgr::Inst().ReleaseBuffer(std::move(front));
    }
    return wrote;
}

void NetworkStreamTcp_NetworkThread::Shutdown() {
    if (!std::exchange(m_SendClosed, true))
        m_Flushing.emplace("writing the last messages");
}

void NetworkStreamTcp_NetworkThread::CloseRecv() {
    if (!std::exchange(m_RecvClosed, true) && m_Socket)
        m_Socket->CloseRecv();
}

void NetworkStreamTcp_NetworkThread::SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher) {
    if (flag == NetSendRecvFlag::nsrfRecv)
        m_ReadCipher = cipher;
    else if (flag == NetSendRecvFlag::nsrfSend)
        m_WriteCipher = cipher;
    else if (flag == NetSendRecvFlag::nsrfMax)
        Core::CLogMgr::LogError("SetNetworkEncryptCipher:nsrfMax");
    else
        Core::CLogMgr::LogError(fmt::format("SetNetworkEncryptCipher:{}", static_cast<int>(flag)));
}

void NetworkStreamTcp_NetworkThread::DropSend(bool) {
    throw std::logic_error("not implement");
}

void NetworkStreamTcp_NetworkThread::TryDestroy() {
    if (m_Flushing && !m_SendList.empty())
        return (*m_Flushing)();
    if (std::exchange(m_Flushing, std::nullopt))
        Wire().CloseSend();
    if (m_SendClosed && m_RecvClosed)
        Destroy();
}

void NetworkStreamTcp_NetworkThread::OnError() {
    Destroy();
    OnDisconnected_MainThread::Post(m_StreamId);
}

void NetworkStreamTcp_NetworkThread::Destroy() {
    m_Lookup.reset();
    m_Layer.reset();
    m_Socket.reset();
    m_SendList.clear();
    m_Unsent = 0;
}

} // namespace Quill::Net
