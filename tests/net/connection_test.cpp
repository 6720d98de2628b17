#include "base/settings.h"
#include "core/event_manager.h"
#include "core/tick_mgr.h"
#include "loopback.h"
#include "net/vyn_encryption_algo.h"

#include <fmt/core.h>

namespace Quill::Testing {
namespace {

using Core::CTickMgr;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

// Scripts with a protocol handler, whose events are noted in `heard`.
class Scripts : public Loopback {
protected:
    Scripts() {
        Core::EventManager::AddListener<>(Core::EnumEventType::Disconnect,
                                          [] { RunScript("heard = heard .. 'broadcast '"); });
        RunScript(R"(
            net, heard = Quill.Engine.Network.NetworkMgr.Inst, ""
            protocol = Quill.Engine.Network.NetworkMgr.RpcProtocolHandler()
            callback = {}
            for _, event in ipairs { "OnConnected", "OnConnectFailed", "OnDisconnected" } do
                callback[event] = function(self, id)
                    heard = heard .. event .. id .. " "
                    if self["After" .. event] then self["After" .. event]() end
                end
            end
            function connect(to) return net:CreateTCPClient(0, "127.0.0.1:" .. to, protocol, { m_Callback = callback }) end
        )");
    }

    Socket Connect() {
        RunScript("client = connect(port)");
        return Accept();
    }

    static std::string Heard() { return RunScript<std::string>("return heard"); }
};

Bytes Ping(std::uint64_t serverStamp, std::uint64_t clientStamp = 0) {
    Bytes message = FromHex("5500 09000000");
    AppendLittleEndian(message, serverStamp);
    AppendLittleEndian(message, clientStamp);
    return message;
}

Bytes Pong(std::uint64_t serverStamp, std::uint64_t clientStamp) {
    return FromHex("2300") + Ping(serverStamp, clientStamp).substr(2);
}

TEST_F(Scripts, SendAndReceiveByDefine) {
    Socket server = Connect();
    RunScript(R"(
        assert(connect(port) == -1 and net:GetClientRemoteAddress(client) == "127.0.0.1:" .. port)
        protocol:RegisterLuaRpc(1, "", "Broken", function(_, args) error("broken with " .. #args) end)
        protocol:RegisterLuaRpc(2, "LbfS", "Values", function(id, args)
            assert(id == client and #args == 4)
            net:SendRpc(id, 3, "LbfU", args)
        end)
        assert(not pcall(net.SendRpc, net, client, 4, "CC", { 1, 256 }))
    )");
    Write(server, FromHex("0100  0200 0100 feffffffffffffff 07 0000c03f ff"));
    EXPECT_EQ(Read(server, 18), FromHex("0300 0100 feffffffffffffff 01 0000c03f ff"));
    EXPECT_THAT(log.errors, testing::ElementsAre("create tcp client failed.", HasSubstr("broken with 0")));

    RunScript("net:ShutdownClient(client)");
    EXPECT_EQ(Read(server), "");
    server.CloseSend();
    PumpUntil("heard:find('broadcast')");
    EXPECT_EQ(Heard(), "OnConnected1 OnDisconnected1 broadcast ");
    EXPECT_FALSE(HasSocket(1) || HasStream(1));
}

TEST_F(Scripts, MistakesAreErrorsOrLogLines) {
    EXPECT_THAT(ScriptError("net:CreateTCPClient(0, 'host', protocol, {})"), HasSubstr("no port"));
    EXPECT_THAT(ScriptError("net:SetOpt_TCPNoDelay(1)"), HasSubstr("not implemented"));
    EXPECT_THAT(ScriptError("net:CreateSSLClient(0, 0, 'a:1', 0, 0)"), HasSubstr("not implemented"));
    RunScript(R"(
        net:SendRpc(8, 1, "", {})
        net:StartSendEncrypt(9)
        protocol.Conn:SendCSRPC("Foo", {})
        protocol.Conn = nil
        assert(not protocol:RegisterApplyPatchRpc(1) and not protocol:RegisterCppRpcAsGac2Gateway())
        assert(net:CreateSSLClient(0, nil, "127.0.0.1:1", protocol, {}) == 1 and protocol.Conn:IsAlive())
    )");
    EXPECT_THAT(log.lines, Contains("connection not found id:8"));
    EXPECT_THAT(log.errors, testing::ElementsAre("connection not found id:9", "CS Rpc not found: Foo"));
}

TEST_F(Scripts, AFailedConnectIsADisconnectionFirstAndSparesTheRetry) {
    RunScript(R"(
        function callback.AfterOnDisconnected() client = connect(port) end
        connect("no number")
    )");
    Pump();
    Socket server = Accept();
    EXPECT_EQ(Heard(), "OnDisconnected1 broadcast OnConnectFailed1 OnConnected2 ");
    EXPECT_FALSE(HasStream(1));
    RunScript("net:SendRpc(client, 5, '', {})");
    EXPECT_EQ(Read(server, 2), FromHex("0500"));
}

TEST_F(Scripts, TheEndOfAReplacedStreamIsNotItsSuccessors) {
    Socket first = Connect();
    RunScript("protocol.Conn:Shutdown() connect(0) protocol.Conn:Shutdown()");
    const Socket third = Connect();
    first.CloseSend();
    PumpUntil([] { return !HasStream(1) && !HasStream(2); });
    EXPECT_EQ(Heard(), "OnConnected1 OnConnected3 ");
    EXPECT_TRUE(HasSocket(3) && RunScript<bool>("return protocol.Conn:IsAlive()"));
}

TEST_F(Scripts, CompiledHandlersFollowTheScriptsAndOutliveTheStream) {
    Socket server = Connect();
    RunScript(R"(
        protocol:RegisterLoginTicketRpc(9)
        protocol:RegisterLuaRpc(9, "SSS", "Ticket", function(_, args)
            heard = args[0] .. Quill.Engine.VynEncryptionAlgo.s_Secret
            protocol.Conn:Shutdown()
        end)
    )");
    Write(server, FromHex("0900 0100 0100 0100 51 68 70  0900 0100 0100 0100 52 68 70"));
    PumpUntil([] { return Net::VynEncryptionAlgo::s_Secret == 'R'; });
    EXPECT_EQ(Heard(), "Q0");
    EXPECT_THAT(log.lines, Contains("SendLoginTicket, h, p").Times(2));
}

TEST_F(Scripts, OnlyTheFirstPongHasTheAgreedOffset) {
    setenv("TZ", "EAST-8", 1);
    tzset();
    Settings::Set("net.pong_offset", "3");
    RunScript("assert(protocol:RegisterCppRpcAsGac2Gateway())");
    EXPECT_THAT(log.lines, Contains(StartsWith("rpc not implemented ")).Times(11));
    Socket server = Connect();

    Write(server, FromHex("2800 01020304") + Ping(500, 5) + Ping(1000));
    EXPECT_EQ(Read(server, 22), Pong(1000, 1003));

    const auto local = static_cast<std::uint64_t>(Plinth::Clock::UnixMilliseconds()) + 8 * 3600 * 1000;
    RunScript(fmt::format("protocol.Conn:Ping(9, 1000, 0) protocol.Conn:Ping(9, {}, 0)", local - 3));
    EXPECT_EQ(Read(server, 44), Pong(1000, local) + Pong(local - 3, local + 1));
}

TEST_F(Loopback, AnRpcPassesOnceInItsFirstWindow) {
    std::string refused;
    Core::EventManager::AddListener<std::string>(Core::EnumEventType::RPC_TOO_FREQUENT,
                                                 [&](const std::string& text) { refused += text + ' '; });
    CTickMgr::Init(33);
    Client client;
    Socket server = Open(client);
    const auto sendAfter = [&](std::uint32_t wait, std::uint16_t id, int interval, const char* message) {
        CTickMgr::OnTick(wait);
        client.conn->SendCSRPC(id, interval, message);
    };
    sendAfter(1, 1, 1000, "a");
    sendAfter(400, 1, 1, "slow down");
    sendAfter(0, 1, 0, "b");
    sendAfter(0, 2, 1000, "c");
    sendAfter(599, 1, 1000, "");
    sendAfter(1, 1, 5000, "d");
    client.conn->Shutdown();
    EXPECT_EQ(Read(server), FromHex("0100 0100 0200 0100"));
    EXPECT_EQ(refused, "slow down RPC_TOO_FREQUENT ");
}

} // namespace
} // namespace Quill::Testing
