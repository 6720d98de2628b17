#include "app/driving.h"
#include "base/files.h"
#include "devserver/file_server.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Once the login window is up, has the game server end the connection with several reasons on the real client, and
// taps each box's OK as a player would. The outdated client's OK goes for the new version, which ends the run.
const std::string SCRIPT = Driving(R"lua(
    local Modules = Quill.UI.CIndirectUIResources
    local Connections = Quill.Game.CServerConnMgr.Inst

    WaitUntil(function() return SampleLogin end)

    Connections:SendDisconnectReason(Quill.Game.SER.App2Gas, 0)
    Frames(5)
    print("reason 0 box: " .. tostring(Open(Modules.MessageBox) ~= nil))

    local function Reason(code)
        Connections:SendDisconnectReason(Quill.Game.SER.App2Gas, code)
        local box = Box()
        print(("reason %d box: %s | cancel %s"):format(code, box.textLabel.text,
            tostring(box.cancelButton.ActiveSelf)))
        Tap(box.okButton)
    end
    for _, code in ipairs({ 8, 99 }) do
        Reason(code)
        WaitUntil(function() return not Open(Modules.MessageBox) end)
        print(("reason %d closed"):format(code))
    end
    Reason(16)
    -- The download ends the application; should it not, the wait fails the run.
    WaitUntil(function() return false end)
)lua");

TEST(DisconnectBoxOnTheClient, ShowsTheReasonAndTheOutdatedClientsOkGoesForTheNewVersion) {
    const TempDir dir;
    const TempDir bin;
    WriteFileAtomically(bin / "xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.seen\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    setenv("PATH", (bin.Path().string() + ":" + std::getenv("PATH")).c_str(), 1);
    const TempDir pages;
    WriteFileAtomically(pages / "download_Velmora.txt", "https://example.test/new\n");
    const DevServer::FileServer server(pages.Path());

    // The primary address is left empty so that the launcher asks nothing of it; the page comes from the backup.
    WriteFileAtomically(dir / "script.lua", SCRIPT);
    const Outcome outcome =
        RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                        "--set update.backup_server={1} --set game.server=",
                                        dir.Path().string(), server.Url()));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("reason 0 box: false"));
    EXPECT_THAT(outcome.output, HasSubstr("reason 8 box: 您被顶号 | cancel false"));
    EXPECT_THAT(outcome.output, HasSubstr("reason 8 closed"));
    EXPECT_THAT(outcome.output, HasSubstr("reason 99 box: 99 99 未包含,需要添加进配表 | cancel false"));
    EXPECT_THAT(outcome.output, HasSubstr("reason 16 box: 当前游戏版本太老，请下载最新客户端进行游戏 | cancel false"));
    // Only the outdated client's OK asks for the page, once: the first answer is used.
    const std::vector<std::string> requests = server.Requests();
    EXPECT_EQ(std::ranges::count(requests, "/download_Velmora.txt"), 1) << testing::PrintToString(requests);
    EXPECT_EQ(ReadFileIfPresent(bin / "xdg-open.seen").value_or(""), "1:https://example.test/new\n");
}

} // namespace
} // namespace Quill::Testing
