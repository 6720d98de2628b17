/*
 * Gives network tests a listener on a real port, a client that records its events and messages,
 * and ways to move both ends forward together. Nothing proceeds by itself on the main thread: the
 * helpers call `Pump`, directly or through `PumpUntil`, until what they wait for has happened.
 * `Pump` also runs the network passes unless `StartThread` has handed them to the real thread.
 */
#pragma once

#include "core/log_mgr.h"
#include "devserver/listener.h"
#include "net/bindings/bindings.h"
#include "net/network_mgr_main_thread.h"
#include "net/network_mgr_network_thread.h"
#include "net/rpc_connection.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Testing {

// A connection that notes what happens to it.
struct Client {
    // The handlers capture `this`, so a `Client` must stay where it was built. Each word ends in a
    // space, which lets tests compare the whole history, as in "connected disconnected ".
    Client() {
        conn->onConnected.Add([this](auto&) { events += "connected "; });
        conn->onConnectFailed.Add([this](auto&) { events += "failed "; });
        conn->onDisconnected.Add([this](auto&) { events += "disconnected "; });
    }

    void Connect(int port, Net::ConnectionType type = Net::ConnectionType::TCP) {
        conn->Connect(DevServer::Listener::HOST, static_cast<std::uint16_t>(port), type);
        conn->DropSend(false);
    }

    // Messages of all expected ids land in one list in order of arrival, without their ids.
    void Expect(std::uint16_t id, std::string_view define) {
        conn->RegisterLuaRPC(id, define, "", [this](int, const Net::ValueList& args) { received.push_back(args); });
    }

    // With the default define only the id goes out, so `Send(5)` puts 05 00 on the wire.
    void Send(std::uint16_t id, std::string_view define = "", const Net::ValueList& args = {}) const {
        conn->SendLuaRPC(id, -1, std::nullopt, Net::LuaRPCDefine(define), args);
    }

    const Ref<Net::RPCConnection> conn = New<Net::RPCConnection>();
    std::string events;
    std::vector<Net::ValueList> received;
};

// Real sockets, with the test as the server. Unless a test starts the network thread, its passes are run from here.
class Loopback : public testing::Test {
protected:
    using Socket = Net::Socket;
    using NetworkThread = Net::NetworkMgr_NetworkThread;

    Loopback() {
        Net::BindNet();
        Core::CLogMgr::EnableLog = true;
        SetGlobal("port", listener.Port());
    }
    // Runs whether or not the thread was started, and while `listener` and `log` still exist.
    ~Loopback() override { NetworkThread::Inst().Stop(); }

    void StartThread() {
        // Set before the thread starts, so that `Pump` no longer runs passes beside it.
        m_Threaded = true;
        NetworkThread::Inst().Start();
    }

    void Pump() const {
        // The pass comes first, so that what it reads can reach the main thread's loop within the
        // same pump.
        if (!m_Threaded)
            NetworkThread::Inst().RunPass();
        Net::NetworkMgr_MainThread::Inst().Loop();
    }

    void PumpUntil(FunctionRef<bool()> condition) const {
        // The comma pumps before each check, so the condition is first tested after one pump.
        // Running out of steps throws, which ends the test instead of leaving it hanging.
        if (!StepUntil([&] { return Pump(), condition(); }))
            throw std::runtime_error("what the test waits for never happens");
    }
    void PumpUntil(const std::string& expression) const {
        // The expression is compiled once and called at each step. `not not` makes a plain boolean
        // of it, so a global that is still nil reads as false.
        const Script::Function holds = Script::Machine::Inst().Load("return not not (" + expression + ")");
        PumpUntil([&] { return holds.Call<bool>(); });
    }

    // The server's end of the next connection, once the client has heard of it.
    Socket Accept() {
        Pump();
        // `value` throws if no connection is waiting after the single pump.
        return listener.Accept().value();
    }

    Socket Open(Client& client) {
        client.Connect(listener.Port());
        return Accept();
    }

    // `count` bytes, or without one all that comes before the client closes.
    Bytes Read(Socket& server, std::size_t count = Bytes::npos) const {
        Bytes bytes;
        PumpUntil([&] {
            // Never asks for more than is still missing, so later bytes stay for the next read:
            // with 4 of 6 bytes in hand there is room for 2. Without a count it takes up to 65536
            // at a time.
            Bytes room(std::min<std::size_t>(count - bytes.size(), 65536), '\0');
            const auto size = server.Read(room);
            bytes.append(room, 0, size.value_or(0));
            // An empty optional means nothing has come yet and differs from 0, which is the
            // client's close. A close before `count` bytes returns the shorter result, so callers
            // have to compare the content.
            return size == 0u || bytes.size() == count;
        });
        return bytes;
    }

    void Write(Socket& server, ByteView bytes) const {
        // The socket may take only part. The rest is offered again after another pump, in which
        // the client can drain its side.
        PumpUntil([&] { return bytes.remove_prefix(server.Write(bytes)), bytes.empty(); });
    }

    // The two managers drop a stream separately, so a test that needs it gone altogether asks
    // both.
    static bool HasSocket(int streamId) { return NetworkThread::Inst().GetNetworkStreamByStreamId(streamId); }
    static bool HasStream(int streamId) {
        return !!Net::NetworkMgr_MainThread::Inst().GetNetworkStreamByStreamId(streamId);
    }

    DevServer::Listener listener;
    LogCapture log;

private:
    bool m_Threaded = false;
};

} // namespace Quill::Testing
