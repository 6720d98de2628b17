#pragma once

#include "net/command_list.h"
#include "net/network_stream.h"

#include <atomic>
#include <map>
#include <thread>

namespace Quill::Net {

class NetworkStreamTcp_NetworkThread;

// The thread that has all the sockets. `Start`, `Stop` and `AddCommand` are for the main thread; the rest belongs to
// this one, and is out of the scripts' reach.
class NetworkMgr_NetworkThread {
public:
    static NetworkMgr_NetworkThread& Inst();

    // Does nothing while the thread runs.
    void Start();
    // Waits for the pass under way, cutting a connect short, and closes every socket.
    void Stop();
    void AddCommand(std::unique_ptr<ICommand> command) { m_CommandList.AddCommand(std::move(command)); }

    // Runs the commands, then serves every stream once. Answers whether any of them read or wrote.
    bool RunPass();

    // Holds the thread until the stream is connected or has failed.
    void CreateTcpClient(int streamId, const StreamTarget& target, const std::optional<ClientCertificate>& certificate);
    INetworkStream* GetNetworkStreamByStreamId(int streamId) const;
    bool IsStopping() const { return m_Stopping; }

private:
    NetworkMgr_NetworkThread();
    ~NetworkMgr_NetworkThread();

    void Loop();
    bool Poll();

    std::map<int, std::unique_ptr<NetworkStreamTcp_NetworkThread>> m_Id2Stream;
    CommandList m_CommandList;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

} // namespace Quill::Net
