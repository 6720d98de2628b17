/*
 * Runs a Lua client against the development server over real sockets: a whole login, an echo, a
 * flood of messages, and a count of descriptors. Constructing `Playing` performs the login, so its
 * tests begin with `client`, `protocol` and `player` set as Lua globals and with the ciphers
 * running. The descriptor test uses `Loopback` itself, plays the server by hand and runs the
 * network passes from the test's own thread.
 */
#include "devserver/game_server.h"
#include "loopback.h"
#include "records/bindings/bindings.h"

namespace Quill::Testing {
namespace {

// The real network thread, and scripts that log in to the development server as a game's would.
class Playing : public Loopback {
protected:
    Playing() {
        Records::BindRecords();
        StartThread();
        SetGlobal("address", server.Address());
        // The order inside handler 201 matters. Decryption of what arrives starts before 101 is
        // sent, so an answer to 101 can already be deciphered; encryption starts after it, so 101
        // itself leaves in plain bytes and what follows is ciphered.
        RunScript(R"(
            net = Quill.Engine.Network.NetworkMgr.Inst
            protocol = Quill.Engine.Network.NetworkMgr.RpcProtocolHandler()
            protocol:RegisterCppRpcAsGac2Gateway()
            protocol:RegisterLoginTicketRpc(200)
            protocol:RegisterLuaRpc(201, "CC", "CipherKeys", function(id, args)
                net:SetRecvEncryptCipher(id, args[0])
                net:SetSendEncryptCipher(id, args[1])
                net:StartRecvDecrypt(id)
                net:SendRpc(id, 101, "", {})
                net:StartSendEncrypt(id)
            end)
            protocol:RegisterApplyPatchRpc(202)
            protocol:RegisterLuaRpc(203, "U", "Player", function(_, args)
                player = Quill.Game.Properties.CPropertyBasic_Player()
                assert(player:LoadFromString(args[0]))
            end)

            local callback = {}
            function callback:OnConnected(id) net:SendRpc(id, 100, "S", { "guest" }) end
            function callback:OnConnectFailed() error("the connect failed") end
            function callback:OnDisconnected() error("the server hung up") end
            client = net:CreateTCPClient(0, address, protocol, { m_Callback = callback })
        )");
        // Handler 203 sets `player` last in the login, so a test body cannot run before the player
        // has been loaded.
        PumpUntil("player");
    }

    // As a member it is built before the constructor's body asks for its address, and destroyed
    // before `~Loopback` stops the network thread.
    const DevServer::GameServer server;
};

// Over plain TCP the server's code patch is refused.
TEST_F(Playing, ALoginBringsTicketAndPlayerAndAButtonIsEchoed) {
    RunScript(R"(
        assert(Quill.Engine.VynEncryptionAlgo.s_Secret ~= 0)
        assert(not DevServerPatched and Quill.Engine.CodePatchMgr.CurrentPatchId == 0)
        assert(player.Name == "Wanderer" and player.Grade == 12)

        protocol:RegisterLuaRpc(204, "IS", "Echoed", function(_, args) echoed = args[0] .. " " .. args[1] end)
        net:SendRpc(client, 102, "IS", { 1, "你好" })
    )");
    PumpUntil("echoed == '1 你好'");
    // The list must match exactly, so an error logged anywhere in the login fails the test too.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("ApplyPatchEx: refused patch 1")));
}

TEST_F(Playing, AHundredThousandCipheredMessagesComeBackOnceAndInOrder) {
    constexpr int COUNT = 100000;
    // Holding the connection here lets the test look at it after the script has shut its client
    // down.
    const auto conn = RunScript<Ref<Net::RPCConnection>>("return protocol.Conn");
    const auto message = [](int number) {
        return Net::ValueList{static_cast<std::uint32_t>(number), Net::TaggedValue::ByteString(std::to_string(number))};
    };
    int echoed = 0;
    int wrong = 0;
    // `echoed` is both the count and the number expected next. If message 5 were lost, 6 would be
    // compared with 5 and so would count as wrong, as would those after it.
    conn->RegisterLuaRPC(204, "IS", "", [&](int, const Net::ValueList& args) { wrong += args != message(echoed++); });
    const Net::LuaRPCDefine define("IS");
    for (int number = 0; number < COUNT; ++number)
        conn->SendLuaRPC(102, -1, std::nullopt, define, message(number));

    // The server hangs up when it has answered everything.
    RunScript("net:ShutdownClient(client)");
    // Waiting for the end rather than for the count lets surplus echoes show up in `echoed` as
    // well.
    PumpUntil([&] { return !conn->IsAlive(); });
    EXPECT_EQ(echoed, COUNT);
    EXPECT_EQ(wrong, 0);
}

TEST_F(Loopback, AThousandConnectionsLeaveNoDescriptorBehind) {
    // The iterator's own descriptor is in both counts, so it cancels out.
    const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = descriptors();
    Client client;
    // The loop counter doubles as the stream id, which relies on ids starting at 1 and rising by
    // one with each connect.
    for (int id = 1; id <= 1000; ++id) {
        Socket server = Open(client);
        // Either side may be the one that ends it.
        id % 2 ? client.conn->CloseRecv() : server.CloseSend();
        client.conn->Shutdown();
        PumpUntil([&] { return !HasSocket(id) && !HasStream(id); });
    }
    EXPECT_EQ(descriptors(), before);
    // Only `client` may still hold the connection; a stream that kept its reference would raise
    // this count.
    EXPECT_EQ(client.conn->RefCount(), 1u);
}

} // namespace
} // namespace Quill::Testing
