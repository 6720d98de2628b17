/*
 * Does the socket work on one thread: each pass carries out the queued commands and then polls the
 * streams. Other threads hand in commands and leave `m_Id2Stream` alone, so the map has no lock. A
 * stream stays there until a poll finds it destroyed or the loop ends.
 */
#include "net/network_mgr_network_thread.h"

#include "core/log_mgr.h"
#include "net/network_stream_ssl_tcp.h"

#include <fmt/core.h>

namespace Quill::Net {
namespace {

constexpr std::chrono::milliseconds IDLE_SLEEP(20);

} // namespace

NetworkMgr_NetworkThread::NetworkMgr_NetworkThread() = default;
NetworkMgr_NetworkThread::~NetworkMgr_NetworkThread() = default;

NetworkMgr_NetworkThread& NetworkMgr_NetworkThread::Inst() {
    static NetworkMgr_NetworkThread& inst = *new NetworkMgr_NetworkThread;
    return inst;
}

void NetworkMgr_NetworkThread::Start() {
    if (!m_Thread.joinable())
        m_Thread = std::thread(&NetworkMgr_NetworkThread::Loop, this);
}

void NetworkMgr_NetworkThread::Stop() {
    if (!m_Thread.joinable())
        return;
    m_Stopping = true;
    m_Thread.join();
    // Reset only after the join; left set, it would end the loop of the next `Start` at once.
    m_Stopping = false;
}

void NetworkMgr_NetworkThread::Loop() {
    while (!m_Stopping) {
        try {
            // What the main thread sends is taken at once, so that it never piles up in commands.
            if (!RunPass())
                m_CommandList.Await(IDLE_SLEEP);
        } catch (const std::exception& failure) {
            Core::CLogMgr::LogError(fmt::format("Network Thread Exception !!!\n{}", failure.what()));
        }
    }
    // Done on this thread, so the streams are gone by the time `Stop` returns from its join.
    m_Id2Stream.clear();
}

bool NetworkMgr_NetworkThread::RunPass() {
    m_CommandList.Execute();
    return Poll();
}

bool NetworkMgr_NetworkThread::Poll() {
    bool active = false;
    // `|=` does not short-circuit, so streams after an active one are still polled.
    for (const auto& [id, stream] : m_Id2Stream)
        active |= stream->Poll();
    // Kept out of the loop above, where erasing would invalidate its iterator.
    std::erase_if(m_Id2Stream, [](const auto& entry) { return entry.second->IsDestroyed(); });
    return active;
}

void NetworkMgr_NetworkThread::CreateTcpClient(int streamId, const StreamTarget& target,
                                               const std::optional<ClientCertificate>& certificate) {
    auto& stream = m_Id2Stream[streamId];
    if (certificate)
        stream = std::make_unique<NetworkStreamSslTcp_NetworkThread>(streamId, target.parser, *certificate);
    else
        stream = std::make_unique<NetworkStreamTcp_NetworkThread>(streamId, target.parser);
    stream->Connect(target.ip, target.port);
}

// A destroyed stream stays in the map until the next sweep in `Poll`, so it is treated here as
// absent.
INetworkStream* NetworkMgr_NetworkThread::GetNetworkStreamByStreamId(int streamId) const {
    const auto found = m_Id2Stream.find(streamId);
    return found != m_Id2Stream.end() && !found->second->IsDestroyed() ? found->second.get() : nullptr;
}

} // namespace Quill::Net
