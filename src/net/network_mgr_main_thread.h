#pragma once

#include "net/command_list.h"
#include "net/network_stream_main_thread.h"

#include <unordered_map>

namespace Quill::Net {

// The main thread's side of the network: it opens streams, and once a frame delivers what the network thread has
// reported about them. Main thread only, but for `AddCommand`.
class NetworkMgr_MainThread final : public Object {
public:
    static NetworkMgr_MainThread& Inst();

    // Handles what the network thread has reported, up to the frame's share of received messages
    // ("net.frame_messages", and "net.frame_bytes" of them); the rest waits for the next frames, in order.
    void Loop();
    void AddCommand(std::unique_ptr<ICommand> command) { m_CommandList.AddCommand(std::move(command)); }

    // These answer at once, with a stream that is not connected yet.
    Ref<NetworkStream_MainThread> CreateTCPClient(StreamTarget target, INetworkStreamHandler_MainThread& handler);
    Ref<NetworkStream_MainThread> CreateSSLClient(StreamTarget target, INetworkStreamHandler_MainThread& handler);

    // From 1 up, and never the same twice.
    int GenerateStreamId() { return m_NextStreamId++; }
    void AddStream(NetworkStream_MainThread& stream) { m_Id2Stream[stream.GetStreamId()] = &stream; }
    void RemoveStream(const NetworkStream_MainThread& stream) { m_Id2Stream.erase(stream.GetStreamId()); }
    Ref<NetworkStream_MainThread> GetNetworkStreamByStreamId(int streamId) const;

    // The reasons to put reports off until the next frame: while a scene loads, otherwise, and without
    // `s_OptimizeSceneLoad`. The game has none; `Loop` also stops at the frame's share of work.
    bool IsMainPlayerCreated(bool /*isCatchingUp*/) const { return false; }
    bool IsBusy(bool /*isCatchingUp*/) const { return false; }
    bool IsBusyOld(bool /*isCatchingUp*/) const { return false; }

    // A received message that the drain under way is handling.
    void CountWork(std::int64_t bytes) {
        ++m_FrameMessages;
        m_FrameBytes += bytes;
    }

    void OnStartLoadScene(std::string_view sceneName);
    void OnLoadSceneFinished() { m_IsLoadingScene = false; }
    bool IsLoadingScene() const { return m_IsLoadingScene; }

    static inline bool s_OptimizeSceneLoad = true;

    // What TLS streams present. Empty when the game is packed without them, which fails those streams only.
    Bytes client_pfx;
    Bytes client_crt;

private:
    NetworkMgr_MainThread();

    Ref<NetworkStream_MainThread> CreateClient(StreamTarget target, std::optional<ClientCertificate> certificate,
                                               INetworkStreamHandler_MainThread& handler);

    // This frame's work so far, and how much it may have.
    std::int64_t m_FrameMessages = 0;
    std::int64_t m_FrameBytes = 0;
    std::int64_t m_FrameMessageLimit = 0;
    std::int64_t m_FrameByteLimit = 0;
    bool m_IsLoadingScene = false;
    int m_NextStreamId = 1;
    std::unordered_map<int, Ref<NetworkStream_MainThread>> m_Id2Stream;
    CommandList m_CommandList;
};

} // namespace Quill::Net
