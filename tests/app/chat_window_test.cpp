#include "app/driving.h"
#include "base/files.h"
#include "devserver/certificate.h"
#include "devserver/game_server.h"
#include "devserver/listener.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;

// Enters the world, opens the chat from the main window once the server's lines have come, and taps the lines as a
// player would: on each kind of link, and on the blank beside one. A link's place is found by asking the label which
// link lies under points of a grid over it.
const std::string SCRIPT = Driving(R"lua(
    local Chat = require "sample/chat"
    Plinth.Log.Enabled = true
    Quill.CLogMgr.EnableLog = true
    WaitUntil(function() return SampleLogin end)
    Tap(SampleLogin.button)
    WaitUntil(function() return SampleHome and SampleHome.player and #Chat.lines >= 3 end)
    Tap(SampleHome.m_Chat)
    WaitUntil(function() return SampleChat end)
    Chat.Add("坏链接：<link url={Id=file:///etc/passwd,Display=本地}>")
    Frames(2)

    local wnd = SampleChat
    local object = wnd.m_Lines
    -- For each link, the middle of its first row.
    local places, blank = {}, nil
    for y = 470, -470, -10 do
        local row, itemOnRow = {}, false
        for x = -450, 450, 15 do
            local url = wnd.lines:GetUrlAtPosition(object:TransformPoint(Plinth.Vector3(x, y, 0)))
            local payload = url and ChatLinkMgr.ParseLinkParam(url)
            if payload then
                local key = payload.parameters:find("^file") and "file" or payload.action .. " " .. payload.type
                row[key] = row[key] or { x, x }
                row[key][2] = x
                itemOnRow = itemOnRow or payload.type == "item"
            elseif itemOnRow and not blank and x > 0 then
                blank = object:TransformPoint(Plinth.Vector3(x, y, 0))
            end
        end
        for key, span in pairs(row) do
            places[key] = places[key] or object:TransformPoint(Plinth.Vector3((span[1] + span[2]) / 2, y, 0))
        end
    end
    local function TapAt(point)
        local half = Plinth.Screen.Height / 2
        local at = Plinth.Vector2(Plinth.Screen.Width / 2 + point.x * half, half + point.y * half)
        Frames(10)
        for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
            Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = at })
            coroutine.yield()
        end
        Frames(2)
    end

    print("shown: " .. wnd.lines.processedText:gsub("\r", ""):gsub("\n", " / "))
    for _, key in ipairs({ "ItemClick item", "PlayerClick player", "WebLinkClick url" }) do
        assert(places[key], "no place for " .. key)
        Chat.ShowStatus("")
        TapAt(places[key])
        print(key .. " -> " .. Chat.status)
    end
    assert(places.file, "no place for the link to a file")
    TapAt(places.file)

    assert(blank, "no blank beside the item link")
    Chat.ShowStatus("")
    TapAt(blank)
    print("blank -> [" .. Chat.status .. "]")

    Tap(wnd.m_Emoticons)
    print("emoticons -> " .. Chat.status)
    wnd.field.value = "你好 #12"
    Tap(wnd.m_Send)
    print("typed: " .. Chat.lines[#Chat.lines])
    Tap(wnd.m_Close)
    WaitUntil(function() return not Open(SampleChatWnd.Module) end)
    print("chat closed")
)lua");

TEST(ChatWindowOnTheClient, EachLinkKindRunsItsActionAndBlankSpaceRunsNothing) {
    const TempDir dir;
    const DevServer::GameServer game{
        {.tls = DevServer::GameServer::Tls{
             DevServer::Certificate::SelfSigned(DevServer::Listener::HOST, DevServer::Certificate::Key::Rsa),
             ReadFile(QUILL_SAMPLE_CLIENT_CERTIFICATE)}}};
    WriteFileAtomically(dir / "script.lua", SCRIPT);
    const Outcome outcome =
        RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                        "--set game.server={1} --set net.server_public_key={2}",
                                        dir.Path().string(), game.Address(), game.PublicKey()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("shown: [FFD700]掌柜[-]：新到 "));
    EXPECT_THAT(outcome.output, HasSubstr("ItemClick item -> 物品：青竹笔"));
    EXPECT_THAT(outcome.output, HasSubstr("PlayerClick player -> 玩家：Wanderer（10001）"));
    EXPECT_THAT(outcome.output, HasSubstr("连接回调 WebLinkClick: https://example.com/guide"));
    EXPECT_THAT(outcome.output, HasSubstr("blank -> []"));
    EXPECT_THAT(outcome.output, HasSubstr("emoticons -> 表情面板即将开放"));
    EXPECT_THAT(outcome.output, HasSubstr("typed: [sky]我[-]：你好 #12"));
    EXPECT_THAT(outcome.output, HasSubstr("chat closed"));
    // A link to anything but a web page is logged and left shut.
    EXPECT_THAT(outcome.output, HasSubstr("not opened: file:///etc/passwd"));
}

} // namespace
} // namespace Quill::Testing
