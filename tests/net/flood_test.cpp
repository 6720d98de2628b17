#include "base/settings.h"
#include "loopback.h"
#include "support/memory.h"
#include "support/thread_time.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

// Under the sanitizers a flood outlasts the test's time, since every step of both threads is slowed.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace Quill::Testing {
namespace {

using std::chrono::steady_clock;
using testing::Contains;
using testing::HasSubstr;

constexpr std::int64_t PONG_SIZE = 22;

// A hostile game server on a thread of its own: it sends pings as fast as the client takes them, and reads the
// answers or never does. It stops when the client hangs up, or when it is destroyed.
class PingFlood {
public:
    PingFlood(Net::Socket socket, bool reads, std::int64_t pings)
        : m_Socket(std::move(socket)), m_Reads(reads), m_Left(pings), m_Thread(&PingFlood::Run, this) {}
    ~PingFlood() {
        m_Stop = true;
        m_Thread.join();
    }

    std::int64_t Answered() const { return m_AnswerBytes / PONG_SIZE; }
    bool Ended() const { return m_Ended; }

private:
    void Run() {
        Net::CBuffer pings;
        for (int i = 0; i < 1000; ++i) {
            pings.Write(std::uint16_t{85});
            Net::LuaRPCDefine("ILL").Pack(pings, {7u, std::uint64_t{1000}, std::uint64_t{0}});
        }
        const std::int64_t pingSize = pings.DataLength() / 1000;
        Bytes answers(65536, '\0');
        ByteView pending;
        pollfd watched{m_Socket.Descriptor(), 0, 0};
        try {
            while (!m_Stop) {
                if (pending.empty() && m_Left > 0) {
                    pending = pings.Unread().substr(
                        0, static_cast<std::size_t>(std::min<std::int64_t>(m_Left, 1000) * pingSize));
                    m_Left -= static_cast<std::int64_t>(pending.size()) / pingSize;
                }
                watched.events = static_cast<short>((pending.empty() ? 0 : POLLOUT) | (m_Reads ? POLLIN : 0));
                if (poll(&watched, 1, 10) <= 0)
                    continue;
                if (watched.revents & POLLOUT)
                    pending.remove_prefix(m_Socket.Write(pending));
                if (watched.revents & POLLIN) {
                    const auto count = m_Socket.Read(answers);
                    if (count == 0u)
                        break;
                    m_AnswerBytes += static_cast<std::int64_t>(count.value_or(0));
                }
                if (watched.revents & (POLLHUP | POLLERR))
                    break;
            }
        } catch (const std::exception&) {
        }
        m_Ended = true;
    }

    Net::Socket m_Socket;
    const bool m_Reads;
    std::int64_t m_Left;
    std::atomic<std::int64_t> m_AnswerBytes = 0;
    std::atomic<bool> m_Stop = false;
    std::atomic<bool> m_Ended = false;
    std::thread m_Thread;
};

struct FloodCase {
    const char* name;
    // Whether the server reads the answers.
    bool reads;
    std::int64_t pings;
};

// The real network thread, with the frames stepped here: a frame's network work is one drain, and what it costs is the
// main thread's own time in it.
class Flood : public Loopback, public testing::WithParamInterface<FloodCase> {
protected:
    static constexpr std::int64_t LIMIT = 2 << 20;

    Flood() {
        Settings::Set("net.send_limit_bytes", std::to_string(LIMIT));
        Settings::Set("net.recv_backlog_bytes", std::to_string(LIMIT));
        client.conn->RegisterCSRPC(85, "ILL", *client.conn, "Ping");
        // As in the game: information lines are not written, errors still reach the log's listeners.
        Plinth::Log::SetEnabled(false);
        StartThread();
    }

    // The server's end, once the client has heard that it is connected.
    Socket Accept() {
        client.Connect(listener.Port());
        PumpUntil([&] {
            pollfd waiting{listener.Descriptor(), POLLIN, 0};
            return poll(&waiting, 1, 0) > 0;
        });
        Socket socket = listener.Accept().value();
        PumpUntil([&] { return !client.events.empty(); });
        return socket;
    }

    // Frames until the flood is over, or until it has cost far more than any limit allows.
    void Run(FunctionRef<bool()> over) {
        const auto deadline = steady_clock::now() + std::chrono::seconds(60);
        while (!over() && steady_clock::now() < deadline && PeakBytes() - m_Before < 64 * LIMIT) {
            const auto start = ThreadTime();
            Pump();
            worstFrame = std::max(worstFrame, ThreadTime() - start);
            log.lines.clear();
            StepFrames();
        }
        growth = PeakBytes() - m_Before;
    }

    Client client;
    std::chrono::nanoseconds worstFrame{};
    std::int64_t growth = 0;

private:
    const std::int64_t m_Before = PeakBytes();
};

// A peer that sends faster than the game handles is slowed, not fed: what waits for the main thread stays near its
// limit, and a frame handles only so much of it. A peer that never reads is cut once the answers fill the send limit.
TEST_P(Flood, OfPingsCostsNeitherMemoryNorFrames) {
    const FloodCase& flood = GetParam();
    Socket socket = Accept();
    ASSERT_EQ(client.events, "connected ");
    if (!flood.reads) {
        const int smallest = 1;
        setsockopt(socket.Descriptor(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    }
    const PingFlood server(std::move(socket), flood.reads, flood.pings);
    if (flood.reads) {
        Run([&] { return server.Answered() == flood.pings; });
        EXPECT_EQ(server.Answered(), flood.pings);
        EXPECT_EQ(client.events, "connected ");
    } else {
        Run([&] { return client.events != "connected "; });
        EXPECT_EQ(client.events, "connected disconnected ");
        EXPECT_THAT(log.errors, Contains(HasSubstr(fmt::format("more than {} bytes waiting to be sent", LIMIT))));
    }
    EXPECT_LT(worstFrame, std::chrono::milliseconds(100));
    // The backlog and the send list at their limits, and what the allocator keeps beside them.
    EXPECT_LT(growth, 2 * LIMIT + (6 << 20));
}

INSTANTIATE_TEST_SUITE_P(Net, Flood,
                         testing::Values(FloodCase{"Answered", true, 300000},
                                         FloodCase{"NeverRead", false, std::numeric_limits<std::int64_t>::max()}),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace Quill::Testing
#endif
