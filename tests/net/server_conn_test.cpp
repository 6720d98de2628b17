/*
 * Tests the manager that keeps one connection for each kind of server, as scripts use it and as
 * heartbeats and disconnect reasons end it. The fixture starts the tick manager, and the tests
 * then move time by calling `OnTick`, so no test waits for a real heartbeat. Each connection is
 * opened from Lua and accepted here as a plain socket.
 */
#include "core/event_manager.h"
#include "core/tick_mgr.h"
#include "loopback.h"
#include "net/server_conn_mgr.h"

namespace Quill::Testing {
namespace {

using namespace Net;
using Core::CTickMgr;
using testing::ElementsAre;

class ServerConn : public Loopback {
protected:
    ServerConn() {
        CTickMgr::Init(33);
        RunScript("Servers, SER = Quill.Game.CServerConnMgr, Quill.Game.SER");
        SetGlobal("host", std::string(DevServer::Listener::HOST));
    }

    static void Connect() { RunScript("Servers.Inst:ConnectTo(SER.App2Gas, host, port)"); }
    static bool IsAlive() { return CServerConnMgr::Inst().IsAlive(SER::App2Gas); }
};

TEST_F(ServerConn, ScriptsSendAndReceiveByKindOfServer) {
    Connect();
    Socket server = Accept();
    // The handler answers from within the receipt of message 7, once without arguments and once
    // passing on what it got. Sending to a kind that was never connected raises.
    RunScript(R"(
        local define = Quill.Engine.RPC.LuaRPCDefine.CreateLuaRPCDefine("H")
        Servers.Inst.m_Conns[SER.App2Gas].RPC:RegisterLuaRPC(7, "H", "", function(_, args)
            Servers.SendLuaRPC(SER.App2Gas, 1)
            Servers.SendLuaRPCWithIntervalCheck(SER.App2Gas, 2, 100, nil, define, args)
        end)
        assert(not Servers.Inst:IsAlive(SER.App2Login) and not pcall(Servers.SendLuaRPC, SER.App2AppServer, 1))
        assert(Servers.Inst.SLoginDisconnectReason2Message[Servers.EnumDisconnectReason.SERVER_MAINTAIN] == "SERVER_SHUTDOWN")
    )");
    Write(server, FromHex("0700 3412"));
    // Six bytes hold both answers, so this checks their order too.
    EXPECT_EQ(Read(server, 6), FromHex("0100 0200 3412"));
}

TEST_F(ServerConn, TheTenthBeatWithoutAResetDetaches) {
    Connect();
    Socket server = Accept();
    CTickMgr::OnTick(19000);
    // The reset starts the count again, which has to carry the connection through the next 18999.
    CServerConnMgr::ResetHeartBeat(SER::App2Gas);
    CTickMgr::OnTick(18999);
    EXPECT_TRUE(IsAlive());

    // Clears what connecting logged, so that the list below is exactly the detaching, in order.
    log.lines.clear();
    CTickMgr::OnTick(40000);
    EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("OnHearBeatDie:"), "DetachFromServerProc: App2Gas",
                                       "CloseRecv", "Gas OnDisconnected, true", "Shutdown", "Shutdown"));
    EXPECT_EQ(Read(server), "");
}

TEST_F(ServerConn, ANewStreamEscapesTheDetachingAndTheBeatsOfTheOldOne) {
    Connect();
    const Socket first = Accept();
    // Reconnects from inside the disconnect event, so the new stream appears while the old one is
    // still being detached and must not be torn down with it.
    const Action remove = Core::EventManager::AddListener<>(Core::EnumEventType::Disconnect, &Connect);
    CServerConnMgr::Inst().DetachFromServer(SER::App2Gas);
    // Without this, the shutdown below could reconnect by itself.
    remove();
    const Socket second = Accept();
    CTickMgr::OnTick(19000);
    EXPECT_TRUE(IsAlive());

    CServerConnMgr::Inst().ShutDown(SER::App2Gas);
    Connect();
    const Socket third = Accept();
    // The stream before had already lived through 19000, so this one survives only if its beats
    // start from zero.
    CTickMgr::OnTick(19000);
    EXPECT_TRUE(IsAlive());
}

TEST_F(ServerConn, EachDisconnectReasonHasItsText) {
    std::vector<std::string> shown;
    CServerConnMgr::s_ShowDisconnectReason = [&](const std::string& text, bool isOutdated) {
        shown.push_back(isOutdated ? text + " (download)" : text);
    };
    Connect();
    // Four codes give three texts, since 0 and 16 yield only one between them. A code without a
    // text of its own, 99, is shown by its number.
    for (const int code : {0, 16, 8, 99})
        CServerConnMgr::Inst().SendDisconnectReason(SER::App2Gas, code);
    EXPECT_FALSE(IsAlive());
    EXPECT_THAT(shown, ElementsAre("当前游戏版本太老，请下载最新客户端进行游戏 (download)", "您被顶号",
                                   "99 99 未包含,需要添加进配表"));
    EXPECT_THAT(log.lines, testing::Contains("SendDisconnectReason:REPLACE 8"));
}

} // namespace
} // namespace Quill::Testing
