#include "app/program.h"
#include "app/sample_world.h"
#include "base/files.h"
#include "devserver/certificate.h"
#include "devserver/game_server.h"
#include "devserver/listener.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace Quill::Testing {
namespace {

using DevServer::GameServer;

// The sample in this process, logged in over TLS to a game server that the test stops and starts again on the same
// port with the same key, as a server that goes away and comes back does. The player answers by tapping.
class LostServer : public testing::Test {
protected:
    LostServer() {
        Start();
        Plinth::Clock::StepByHand();
        App::Options options = OfflineSample(home.Path());
        options.headless = true;
        options.settings = {"update.server=", "update.ask=false", "game.server=" + server->Address(),
                            "net.server_public_key=" + server->PublicKey()};
        StartProgram(options);
        RunScript(R"(
            Box = function()
                local view = Quill.UI.CUIManager.instance:GetStagel(Quill.UI.CIndirectUIResources.MessageBox)
                return view ~= nil and view.ActiveInHierarchy and view:GetComponent("Quill.UI.CMessageBox") or nil
            end
            -- What the box says and its two captions, or "none".
            BoxShows = function()
                local box = Box()
                if not box then return "none" end
                local function Caption(button)
                    return button:GetComponent("ToolkitLabel", Plinth.Reach.AllChildren).text
                end
                return ("%s | %s | %s"):format(box.textLabel.text, Caption(box.okButton), Caption(box.cancelButton))
            end
            Boxes = function() return Quill.UI.MessageWndManager.s_NextMessageBoxID end
            TapPhase = function(object, phase)
                local at = object.Position
                local half = Plinth.Screen.Height / 2
                Plinth.Input.InjectTouch({ finger = 0, phase = phase,
                    position = Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half) })
            end)");
    }
    ~LostServer() override { Plinth::Application::Shutdown(); }

    void Start() {
        server.emplace(GameServer::Options{.port = port, .tls = tls});
        port = server->Port();
    }
    void Stop() { server.reset(); }

    static bool Holds(const std::string& condition) {
        return StepUntil([&] { return RunScript<bool>("return " + condition); }, 1.0 / 30);
    }

    static std::string Shown() { return RunScript<std::string>("return BoxShows()"); }

    // A tap on the box's button, once its opening has settled, through the pointer as a player's finger goes.
    static void Tap(const char* button) {
        StepFrames(10, 1.0 / 30);
        RunScript(fmt::format("TapPhase(Box().{}, Plinth.TouchPhase.Began)", button));
        StepFrames(1, 1.0 / 30);
        RunScript(fmt::format("TapPhase(Box().{}, Plinth.TouchPhase.Ended)", button));
        StepFrames(2, 1.0 / 30);
    }

    const GameServer::Tls tls{DevServer::Certificate::SelfSigned(DevServer::Listener::HOST),
                              ReadFile(QUILL_SAMPLE_CLIENT_CERTIFICATE)};
    int port = 0;
    std::optional<GameServer> server;
    const LogCapture log;
    const TempDir home;
};

TEST_F(LostServer, TheBoxNamesTheReasonReconnectsOnceTheServerIsBackAndGoesBackToTheLoginWindow) {
    ASSERT_TRUE(Holds("SampleLogin ~= nil"));
    RunScript("SampleLogin:Enter()");
    ASSERT_TRUE(Holds("SampleHome ~= nil and SampleHome.player ~= nil"));
    const std::string address = server->Address();
    EXPECT_EQ(RunScript<std::string>("return require('sample/session').connection"), "已连接 " + address);
    EXPECT_EQ(Shown(), "none");

    Stop();
    ASSERT_TRUE(Holds("Box() ~= nil")) << "a box once the server has gone";
    EXPECT_EQ(Shown(), "服务器已断开。\n要重新连接，还是返回登录界面？ | 重新连接 | 返回登录");
    EXPECT_EQ(RunScript<std::string>("return require('sample/session').connection"), "服务器已断开");

    // With the server still away, reconnecting fails and asks again, with one box.
    const int before = RunScript<int>("return Boxes()");
    Tap("okButton");
    // The failed connect is heard from the network thread, however long that takes; then no second box follows.
    ASSERT_TRUE(Holds(fmt::format("Boxes() > {} and Box() ~= nil", before)));
    StepFrames(30, 1.0 / 30);
    EXPECT_EQ(Shown(), fmt::format("连不上 {}。\n要重新连接，还是返回登录界面？ | 重新连接 | 返回登录", address));
    EXPECT_EQ(RunScript<int>("return Boxes()"), before + 1) << "one request for the failure";

    Start();
    Tap("okButton");
    ASSERT_TRUE(Holds("Box() == nil and SampleHome ~= nil and require('sample/session').server ~= nil"));
    EXPECT_EQ(RunScript<std::string>("return require('sample/session').connection"), "已连接 " + address);
    EXPECT_EQ(RunScript<std::string>("return SampleHome.player.Name"), "Wanderer");

    // Gone again: back to the login window, which connects anew as at the start.
    Stop();
    ASSERT_TRUE(Holds("Box() ~= nil"));
    Start();
    Tap("cancelButton");
    ASSERT_TRUE(Holds("SampleHome == nil and SampleLogin ~= nil and SampleLogin.root.ActiveInHierarchy and "
                      "not require('sample/levels').IsLoading()"))
        << "the login window";
    EXPECT_EQ(Shown(), "none");
    ASSERT_TRUE(Holds("require('sample/session').server ~= nil"));
    EXPECT_EQ(RunScript<std::string>("return require('sample/session').connection"), "已连接 " + address);

    // Lost on the login window, it is only said there; once the player is in the world again, it asks.
    Stop();
    ASSERT_TRUE(Holds("require('sample/session').connection == '服务器已断开'"));
    StepFrames(30, 1.0 / 30);
    EXPECT_EQ(Shown(), "none");
    RunScript("SampleLogin:Enter()");
    ASSERT_TRUE(Holds("SampleHome ~= nil and SampleWorld.current ~= nil and SampleWorld.current:IsReady() and "
                      "Box() ~= nil"));
    EXPECT_EQ(Shown(), "服务器已断开。\n要重新连接，还是返回登录界面？ | 重新连接 | 返回登录");
    Start();
    Tap("okButton");
    ASSERT_TRUE(Holds("Box() == nil and require('sample/session').server ~= nil"));
    EXPECT_EQ(RunScript<std::string>("return SampleHome.player.Name"), "Wanderer");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Quill::Testing
