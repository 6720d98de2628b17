/*
 * Drives the client through login and chat by a Lua script, over a TLS session with its own
 * server, and reads the result from the printed lines. The script adds three links, scans the
 * visible labels for a point on each, and taps those points by injected touches. Its replaced
 * opener prints each address it is handed, so an address that gets past the client's own check
 * shows up in the output.
 */
#include "app/driving.h"
#include "app/tls_session.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

// Taps three chat links as a player would, with the browser replaced by a line of output: a web page, a local file
// and a script address. A link's place is found by asking each shown line's label which link lies under points of a
// grid over it.
const std::string SCRIPT = Driving(R"lua(
    local Chat = require "sample/chat"
    Quill.Game.BrowserWebView.s_Opener = function(url)
        print("browser: " .. url)
        return true
    end
    WaitUntil(function() return SampleLogin end)
    Tap(SampleLogin.button)
    WaitUntil(function() return SampleHome and SampleHome.player and #Chat.lines >= 3 end)
    Tap(SampleHome.m_Chat)
    WaitUntil(function() return SampleChat end)
    Chat.Add("<link url={Id=https://example.com/news,Display=新闻}>")
    Chat.Add("<link url={Id=file:///etc/passwd,Display=本地}>")
    Chat.Add("<link url={Id=javascript:void,Display=脚本}>")
    Frames(2)

    local wnd = SampleChat
    local places = {}
    for row = 0, #Chat.lines - 1 do
        local cell = wnd.list:IsVisible(row) and wnd.list:GetCellByIndex(row)
        local label = cell and cell:GetComponent("ToolkitLabel")
        for y = -5, label and 5 - label.height or 0, -10 do
            for x = 5, label.width - 5, 15 do
                local point = cell:TransformPoint(Plinth.Vector3(x, y, 0))
                local inside = math.abs(wnd.m_LinesArea:InverseTransformPoint(point).y) < 470
                local url = inside and label:GetUrlAtPosition(point)
                local payload = url and ChatLinkMgr.ParseLinkParam(url)
                if payload and payload.action == "WebLinkClick" then
                    places[payload.parameters] = places[payload.parameters] or point
                end
            end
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
    for _, key in ipairs({ "file%3a%2f%2f%2fetc%2fpasswd", "javascript%3avoid", "https%3a%2f%2fexample.com%2fnews" }) do
        assert(places[key], "no place for " .. key)
        TapAt(places[key])
        print("tapped " .. key)
    end
    -- The desktop's view closes once the browser has the page, and the game goes on.
    WaitUntil(function() return Quill.Game.WebMgr.Inst.webView == nil end)
    print("view closed")
)lua");

// The scan keeps the first point found for each link, and a row without a label is passed over
// because its loop from -5 down to 0 has no steps. Points are in halves of the screen height from
// the middle: on a screen 1000 high, y 0.5 is touched at 500 + 0.5 * 500 = 750.
TEST(WebLinksOnTheClient, ATappedWebLinkOpensInTheBrowserAndOtherAddressesDoNot) {
    const Outcome outcome = RunOverTls(SCRIPT);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The keys are the link parameters still percent-encoded, %3a for a colon and %2f for a slash,
    // while the opener gets the decoded address.
    EXPECT_THAT(outcome.output, HasSubstr("tapped https%3a%2f%2fexample.com%2fnews"));
    EXPECT_THAT(outcome.output, HasSubstr("browser: https://example.com/news"));
    // These absences count only because the script asserts a place for all three links and taps
    // the two refused ones before the web page.
    EXPECT_THAT(outcome.output, Not(HasSubstr("browser: file")));
    EXPECT_THAT(outcome.output, Not(HasSubstr("browser: javascript")));
    // Printed last, so it also shows that the script ran to its end.
    EXPECT_THAT(outcome.output, HasSubstr("view closed"));
}

} // namespace
} // namespace Quill::Testing
