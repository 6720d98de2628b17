#include "base/settings.h"
#include "loopback.h"

#include <fmt/core.h>
#include <sys/socket.h>

#include <csignal>
#include <fstream>
#include <future>

namespace Quill::Testing {
namespace {

using Net::ConnectionType;
using Net::NameLookup;
using Net::NetSendRecvFlag;
using testing::Contains;
using testing::HasSubstr;

class Stream : public Loopback {
protected:
    static constexpr std::size_t LARGE = 400000;

    // `Congest` leaves more waiting than a stream may have by default.
    Stream() { Settings::Set("net.send_limit_bytes", "100000000"); }

    // Sends until the socket takes no more, and answers the messages.
    Bytes Congest() {
        Bytes sent;
        for (char fill = 0; fill < 24; ++fill) {
            const Bytes payload(LARGE, fill);
            client.Send(1, "U(500000)", {Net::TaggedValue::ByteString(payload)});
            sent += FromHex("0100 801a0600") + payload;
        }
        while (NetworkThread::Inst().RunPass()) {
        }
        return sent;
    }

    void AwaitDisconnection() {
        PumpUntil([this] { return client.events != "connected "; });
        EXPECT_EQ(client.events, "connected disconnected ");
    }

    Client client;
};

// The most that this process has held at once.
[[maybe_unused]] std::int64_t PeakMemoryKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6));
    }
    throw std::runtime_error("the system does not tell the peak memory");
}

Bytes Deciphered(Bytes bytes, std::uint8_t key) {
    for (char& byte : bytes)
        key += static_cast<std::uint8_t>(std::exchange(byte, static_cast<char>(byte ^ key)));
    return bytes;
}

TEST_F(Stream, MessagesSplitAtEveryByteArriveWhole) {
    client.Expect(77, "IIU");
    client.Expect(30000, "");
    Socket server = Open(client);
    const Bytes wire = FromHex("4d00 0300 07000000 09000000 010203  3075");
    for (std::size_t split = 1; split < wire.size(); ++split) {
        Write(server, wire.substr(0, split));
        Write(server, wire.substr(split));
        PumpUntil([&] { return client.received.size() >= 2; });
        EXPECT_EQ(std::exchange(client.received, {}),
                  (std::vector<Net::ValueList>{{7u, 9u, Net::TaggedValue::ByteString("\1\2\3")}, {}}));
    }
}

TEST_F(Stream, TheCipherStartsAtTheByteWhereItWasAskedFor) {
    client.Expect(2, "H");
    Socket server = Open(client);
    Write(server, FromHex("0200"));
    Pump();
    client.Send(40, "Hs", {300, Net::TaggedValue::Text("ab")});
    client.conn->SetSendEncryptCipher(0xf3);
    client.conn->SetRecvEncryptCipher(0x0f);
    client.conn->SetNetworkEncryptCipher(NetSendRecvFlag::nsrfMax, 1);
    client.conn->StartEncrypt();
    client.conn->StartDecrypt();
    client.Send(0x2010);
    client.Send(0x0000);
    EXPECT_EQ(Read(server, 11), FromHex("2800 02 2c01 6162  e3f6 cc98"));

    Write(server, FromHex("0e 12"));
    PumpUntil([this] { return !client.received.empty(); });
    EXPECT_EQ(client.received[0], Net::ValueList{std::uint16_t{0x0201}});
    EXPECT_THAT(log.errors, testing::ElementsAre("SetNetworkEncryptCipher:nsrfMax"));
}

TEST_F(Stream, PartialWritesSurviveTheStartOfTheCipherAndAShutdown) {
    Socket server = Open(client);
    const Bytes plain = Congest();
    client.conn->SetSendEncryptCipher(0x5a);
    client.conn->StartEncrypt();
    const Bytes secret = Congest();
    client.conn->Shutdown();

    const Bytes wire = Read(server);
    EXPECT_TRUE(wire.starts_with(plain));
    EXPECT_TRUE(Deciphered(wire.substr(plain.size()), 0x5a) == secret);
}

TEST_F(Stream, APeerThatNeverReadsIsGivenUpAfterShutdown) {
    const Socket server = Open(client);
    Congest();
    EXPECT_EQ(client.events, "connected ");
    Settings::Set("net.timeout_ms", "0");
    client.conn->Shutdown();
    AwaitDisconnection();
    EXPECT_FALSE(HasSocket(1) || HasStream(1));
}

// Under the thread sanitizer the flood outlasts the test's time, since every step of both threads is slowed.
#if !defined(__SANITIZE_THREAD__)
// Each ping is answered, and the server never reads the answers. The system's buffers fill first, then the stream's.
TEST_F(Stream, APeerThatNeverReadsEndsTheStreamOnceTheLimitWaits) {
    // The address sanitizer slows each step some twenty times; a smaller limit keeps the flood within the test's time
    // on a loaded machine.
#if defined(__SANITIZE_ADDRESS__)
    constexpr std::int64_t LIMIT = 1 << 17;
#else
    constexpr std::int64_t LIMIT = 1 << 20;
#endif
    Settings::Set("net.send_limit_bytes", std::to_string(LIMIT));
    client.conn->RegisterCSRPC(85, "ILL", *client.conn, "Ping");
    Socket server = Open(client);
    Pump();
    ASSERT_EQ(client.events, "connected ");
    const int smallest = 1;
    setsockopt(server.Descriptor(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);

    Net::CBuffer ping;
    for (int i = 0; i < 1000; ++i) {
        ping.Write(std::uint16_t{85});
        Net::LuaRPCDefine("ILL").Pack(ping, {7u, std::uint64_t{1000}, std::uint64_t{0}});
    }
    [[maybe_unused]] const std::int64_t before = PeakMemoryKilobytes();
    // A thousand pings a pass at most, and the log's lines let go of, so that what grows is what waits to be sent.
    // The client hears of the end after the pings that it took before, while the server finds its socket reset.
    ByteView pending;
    bool reset = false;
    PumpUntil([&] {
        if (pending.empty())
            pending = ping.Unread();
        try {
            if (!reset)
                pending.remove_prefix(server.Write(pending));
        } catch (const std::system_error&) {
            reset = true;
        }
        log.lines.clear();
        return client.events != "connected ";
    });
    EXPECT_EQ(client.events, "connected disconnected ");
    EXPECT_THAT(log.errors, Contains(HasSubstr(fmt::format("more than {} bytes waiting to be sent", LIMIT))));
    EXPECT_FALSE(HasSocket(1));
    // Without sharing buffers, the same bytes in pongs of 22 would hold some 50 MB. The bound leaves room for the
    // thread sanitizer's shadow memory; the address sanitizer keeps what is freed for a while, so there peaks say
    // nothing.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(PeakMemoryKilobytes() - before, 32 * LIMIT / 1024);
#endif
}
#endif

TEST_F(Stream, APeerThatHalfClosesCanStillBeWrittenTo) {
    Socket server = Open(client);
    server.CloseSend();
    AwaitDisconnection();
    client.Send(5);
    client.conn->Shutdown();
    EXPECT_EQ(Read(server), FromHex("0500"));
    EXPECT_FALSE(HasSocket(1) || HasStream(1));
    EXPECT_EQ(client.events, "connected disconnected ");
}

TEST_F(Stream, APeerThatResetsIsADisconnection) {
    const linger reset{1, 0};
    setsockopt(Open(client).Descriptor(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    AwaitDisconnection();
    EXPECT_FALSE(HasSocket(1));
}

TEST_F(Stream, WritingToAPeerThatHasGoneCausesNoSignal) {
    std::signal(SIGPIPE, SIG_DFL);
    Open(client);
    PumpUntil([this] { return client.Send(5), !HasSocket(1); });
    EXPECT_THAT(log.errors, Contains(HasSubstr("Broken pipe")));
}

TEST_F(Stream, AnIdWithoutALayoutEndsTheStream) {
    for (const auto& [wire, error] : {std::pair{"3175", "rpc id error :30001"}, {"0700", "not registered rpc id :7"}}) {
        Client each;
        each.Expect(30001, "");
        Socket server = Open(each);
        Write(server, FromHex(wire));
        EXPECT_EQ(Read(server), "");
        EXPECT_EQ(each.events, "connected disconnected ");
        EXPECT_THAT(log.errors, Contains(error));
    }
}

TEST_F(Stream, AMessageMayFillTheReceiveBufferButNoMore) {
    constexpr std::uint32_t LONGEST = Net::CBuffer::MAX_BUFFER_SIZE - 6;
    client.Expect(1, "U(600000)");
    Socket server = Open(client);
    for (const std::uint32_t length : {LONGEST, LONGEST, LONGEST + 1}) {
        Bytes message = FromHex("0100");
        AppendLittleEndian(message, length);
        Write(server, message + Bytes(LONGEST, 'x'));
    }
    AwaitDisconnection();
    EXPECT_EQ(client.received.size(), 2u);
    EXPECT_THAT(log.errors, Contains(HasSubstr("too long")));
}

TEST_F(Stream, SendsAreDroppedUntilItIsConnectedAndAllowed) {
    client.Connect(listener.Port());
    client.Send(1);
    Socket server = Accept();
    client.conn->DropSend(true);
    client.Send(2);
    client.conn->DropSend(false);
    client.Send(3);

    client.conn->CloseRecv();
    client.conn->CloseRecv();
    EXPECT_EQ(client.events, "connected disconnected ");
    client.conn->Shutdown();
    client.Send(4);
    EXPECT_EQ(Read(server), FromHex("0300"));
}

TEST_F(Stream, AConnectThatTakesTooLongFailsOnce) {
    Settings::Set("net.timeout_ms", "0");
    client.Connect(listener.Port());
    Pump();
    Pump();
    EXPECT_EQ(client.events, "failed ");
    EXPECT_FALSE(HasSocket(1));
}

// Names are looked up by a resolver that waits for the test to let it answer.
class SlowNames : public Stream {
protected:
    SlowNames() {
        NameLookup::SetResolver([answered = m_Answer.get_future().share()](const std::string&, std::uint16_t port) {
            answered.wait();
            return NameLookup::SystemResolver(DevServer::Listener::HOST, port);
        });
    }
    ~SlowNames() override { Answer(); }

    void Answer() {
        if (!std::exchange(m_Answered, true))
            m_Answer.set_value();
    }

    void ConnectByName(Client& each) const {
        each.conn->Connect("game.invalid", static_cast<std::uint16_t>(listener.Port()), ConnectionType::TCP);
        each.conn->DropSend(false);
    }

private:
    std::promise<void> m_Answer;
    bool m_Answered = false;
};

TEST_F(SlowNames, ALookupHoldsUpNoOtherStream) {
    Client named;
    ConnectByName(named);
    client.Expect(9, "");
    Socket server = Open(client);
    Write(server, FromHex("0900 0900"));
    PumpUntil([this] { return client.received.size() == 2; });
    EXPECT_EQ(named.events, "");

    Answer();
    PumpUntil([&] { return !named.events.empty(); });
    EXPECT_EQ(named.events, "connected ");
    EXPECT_TRUE(listener.Accept());
}

TEST_F(SlowNames, ALookupCountsWithinTheConnectTime) {
    Settings::Set("net.timeout_ms", "0");
    Client named;
    ConnectByName(named);
    PumpUntil([&] { return !named.events.empty(); });
    EXPECT_EQ(named.events, "failed ");
    EXPECT_THAT(log.errors, Contains(HasSubstr("connecting took too long")));
    EXPECT_FALSE(HasSocket(1));
}

} // namespace
} // namespace Quill::Testing
