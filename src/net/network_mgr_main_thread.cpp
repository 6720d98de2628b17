/*
 * Opens streams from the main thread and works off the network thread's reports within a budget
 * for each frame. `CreateClient` registers the main thread's half of a stream and sends a command
 * for the socket's half, both under one id. `Loop` drains the reports, and `CountWork`, called as
 * each message is handled, moves the counters that tell it to stop. The scene events only change
 * which busy test `Loop` uses.
 */
#include "net/network_mgr_main_thread.h"

#include "base/settings.h"
#include "core/event_manager.h"
#include "core/setting.h"
#include "engine/bundle.h"
#include "net/commands.h"

#include <algorithm>
#include <filesystem>

namespace Quill::Net {
namespace {

// The built-in asset of that name, whatever its extension.
Bytes LoadResource(std::string_view name) {
    if (const Plinth::Bundle* builtIn = Plinth::Bundle::BuiltIn()) {
        for (const std::string& asset : builtIn->AssetNames()) {
            // Compares the whole path without its last extension, so
            // "sslcert/gameclient_pfx.bytes" answers to "sslcert/gameclient_pfx". The first match
            // wins.
            if (std::filesystem::path(asset).replace_extension() == name)
                return builtIn->ReadBytes(asset);
        }
    }
    return {};
}

} // namespace

// The listeners hold `this` and are not removed, which works because `Inst` never deletes the
// instance.
NetworkMgr_MainThread::NetworkMgr_MainThread()
    : client_pfx(LoadResource("sslcert/gameclient_pfx")), client_crt(LoadResource("sslcert/gameclient_crt")) {
    Core::EventManager::AddListener<std::string_view>(Core::EnumEventType::StartLoadScene,
                                                      {this, &NetworkMgr_MainThread::OnStartLoadScene});
    Core::EventManager::AddListener<>(Core::EnumEventType::LoadingSceneFinished,
                                      {this, &NetworkMgr_MainThread::OnLoadSceneFinished});
}

NetworkMgr_MainThread& NetworkMgr_MainThread::Inst() {
    static NetworkMgr_MainThread& inst = *new NetworkMgr_MainThread;
    return inst;
}

void NetworkMgr_MainThread::Loop() {
    // Chosen once per call: a scene change that a report sets off counts from the next frame. With
    // `s_OptimizeSceneLoad` off, the loading state plays no part.
    const auto test = !s_OptimizeSceneLoad ? &NetworkMgr_MainThread::IsBusyOld
                      : m_IsLoadingScene   ? &NetworkMgr_MainThread::IsMainPlayerCreated
                                           : &NetworkMgr_MainThread::IsBusy;
    m_FrameMessages = m_FrameBytes = 0;
    // A frame handles one message at least, whatever the settings say.
    m_FrameMessageLimit = std::max<std::int64_t>(1, Settings::Integer("net.frame_messages"));
    m_FrameByteLimit = std::max<std::int64_t>(1, Settings::Integer("net.frame_bytes"));
    // Either limit ends the frame. With limits of 3 messages and 1000 bytes, messages of 600 and
    // 500 bytes bring the count to 1100, and the test turns true after two.
    m_CommandList.ExecuteUntil([&](bool isCatchingUp) {
        return (this->*test)(isCatchingUp) || m_FrameMessages >= m_FrameMessageLimit ||
               m_FrameBytes >= m_FrameByteLimit;
    });
}

Ref<NetworkStream_MainThread> NetworkMgr_MainThread::CreateTCPClient(StreamTarget target,
                                                                     INetworkStreamHandler_MainThread& handler) {
    return CreateClient(std::move(target), std::nullopt, handler);
}

Ref<NetworkStream_MainThread> NetworkMgr_MainThread::CreateSSLClient(StreamTarget target,
                                                                     INetworkStreamHandler_MainThread& handler) {
    // The certificate is present even if both its parts are empty, so the stream is still a TLS
    // one and never falls back to plain TCP.
    return CreateClient(std::move(target), ClientCertificate{client_pfx, client_crt}, handler);
}

Ref<NetworkStream_MainThread> NetworkMgr_MainThread::CreateClient(StreamTarget target,
                                                                  std::optional<ClientCertificate> certificate,
                                                                  INetworkStreamHandler_MainThread& handler) {
    auto stream = New<NetworkStream_MainThread>(GenerateStreamId(), handler, certificate.has_value());
    // The map's reference keeps the stream alive until `RemoveStream`, even if the caller drops
    // the one returned.
    AddStream(*stream);
    NetworkMgr_NetworkThread::Inst().AddCommand(
        std::make_unique<CreateClient_NetworkThread>(stream->GetStreamId(), std::move(target), std::move(certificate)));
    return stream;
}

// Null once both halves of the stream are closed, so a late report may find nothing.
Ref<NetworkStream_MainThread> NetworkMgr_MainThread::GetNetworkStreamByStreamId(int streamId) const {
    const auto found = m_Id2Stream.find(streamId);
    return found != m_Id2Stream.end() ? found->second : nullptr;
}

// That one level leaves the flag as it is; only `OnLoadSceneFinished` clears it.
void NetworkMgr_MainThread::OnStartLoadScene(std::string_view sceneName) {
    if (sceneName != Core::Setting::sDengLu_Level)
        m_IsLoadingScene = true;
}

} // namespace Quill::Net
