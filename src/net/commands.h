#pragma once

#include "net/network_mgr_main_thread.h"
#include "net/network_mgr_network_thread.h"

#include <tuple>

// What the two halves of a stream tell each other. A command is named for the thread that runs it:
//
//     Send_NetworkThread::Post(streamId, std::move(buffer));
namespace Quill::Net {

// Calls `OPERATION` on the stream that `Side` has under an id, unless that stream is gone by then.
template <class Side, auto OPERATION, class... Arguments>
class StreamCommand final : public ICommand {
public:
    explicit StreamCommand(int streamId, Arguments&&... arguments)
        : m_StreamId(streamId), m_Arguments(std::move(arguments)...) {}

    static void Post(int streamId, Arguments... arguments) {
        Side::Inst().AddCommand(std::make_unique<StreamCommand>(streamId, std::move(arguments)...));
    }

    void Execute() override {
        if (const auto stream = Side::Inst().GetNetworkStreamByStreamId(m_StreamId))
            std::apply([&](Arguments&... each) { ((*stream).*OPERATION)(std::move(each)...); }, m_Arguments);
    }

private:
    int m_StreamId;
    std::tuple<Arguments...> m_Arguments;
};

template <auto OPERATION, class... Arguments>
using ForNetworkThread = StreamCommand<NetworkMgr_NetworkThread, OPERATION, Arguments...>;

using Send_NetworkThread = ForNetworkThread<&INetworkStream::Send, CBuffer>;
using Shutdown_NetworkThread = ForNetworkThread<&INetworkStream::Shutdown>;
using CloseRecv_NetworkThread = ForNetworkThread<&INetworkStream::CloseRecv>;
using SetNetworkEncryptCipher_NetworkThread =
    ForNetworkThread<&INetworkStream::SetNetworkEncryptCipher, NetSendRecvFlag, std::uint8_t>;
using SetNetworkStartEncrypt_NetworkThread = ForNetworkThread<&INetworkStream::StartEncrypt>;
using SetNetworkStartDecrypt_NetworkThread = ForNetworkThread<&INetworkStream::StartDecrypt>;

template <auto OPERATION, class... Arguments>
using ForMainThread = StreamCommand<NetworkMgr_MainThread, OPERATION, Arguments...>;

using OnConnected_MainThread = ForMainThread<&NetworkStream_MainThread::OnConnected>;
using OnConnectFailed_MainThread = ForMainThread<&NetworkStream_MainThread::OnConnectFailed>;
using OnDisconnected_MainThread = ForMainThread<&NetworkStream_MainThread::OnDisconnected>;
using OnDataReceived_MainThread =
    ForMainThread<&NetworkStream_MainThread::OnDataReceived, Net::LuaRPC, RecvBacklog::Share>;

// Opens the network thread's half of a stream: over TLS when there is a certificate to present.
class CreateClient_NetworkThread final : public ICommand {
public:
    CreateClient_NetworkThread(int streamId, StreamTarget target, std::optional<ClientCertificate> certificate)
        : m_StreamId(streamId), m_Target(std::move(target)), m_Certificate(std::move(certificate)) {}

    void Execute() override { NetworkMgr_NetworkThread::Inst().CreateTcpClient(m_StreamId, m_Target, m_Certificate); }

private:
    int m_StreamId;
    StreamTarget m_Target;
    std::optional<ClientCertificate> m_Certificate;
};

} // namespace Quill::Net
