/*
 * Runs the client as a separate headless program with a Lua script that works the GM console
 * window, and judges it by exit code and printed text alone. Play puts the script and the client's
 * home in the caller's directory, so two runs given the same directory share their stored
 * preferences. The first run sends, reopens, cancels, fails and blanks the input, and ends by
 * sending one more chunk; the second has to follow it, since it looks for that chunk.
 */
#include "app/driving.h"
#include "base/files.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

// Once the login window is up, opens the console on the real client, writes in it and taps its buttons as a player
// would, and prints what the screen and the stored preferences show.
const std::string SCRIPT = Driving(R"lua(
    local Console = Quill.UI.CUIResources.GMTWnd
    local Key = Quill.UI.CGMTWnd.Key_Gmt_Luacode_Orvalet
    local function Show()
        Manager.ShowUI(Console)
        WaitUntil(function() return Open(Console) and not Manager.IsLoading(Console) end)
        Frames(1)
        return Open(Console):GetComponent("Quill.UI.CGMTWnd")
    end
    -- A closed window is destroyed, so only an open one has an input to read.
    local function Shows(what)
        local input = Open(Console) and wnd._statusInput.value or "closed"
        print(("%s: [%s] stored [%s]"):format(what, input, Plinth.Preferences.GetString(Key)))
    end

    WaitUntil(function() return SampleLogin end)

    wnd = Show()
    Shows("first")
    Tap(wnd._statusInput.Owner)
    Plinth.Input.InjectText("gmRuns = (gmRuns or 0) + 1 print('chunk ran ' .. gmRuns)")
    Frames(2)
    Tap(wnd._sendBtn)
    WaitUntil(function() return not Open(Console) end)
    Shows("sent")

    wnd = Show()
    Shows("reopened")
    Tap(wnd._cancelBtn)
    WaitUntil(function() return not Open(Console) end)
    Shows("cancelled")

    wnd = Show()
    wnd._statusInput.value = "error('gm chunk fails')"
    Tap(wnd._sendBtn)
    Frames(5)
    Shows("failed")

    wnd._statusInput.value = " \t\n "
    Tap(wnd._sendBtn)
    local center = Quill.UI.CUIResources.MiddleNoticeCenter
    WaitUntil(function() return Open(center) end)
    local notices = Open(center):GetComponent("Quill.UI.CMiddleNoticeCenterWnd")
    WaitUntil(function()
        local item = notices.items[0]
        return item and item.Owner.ActiveSelf and item.lbl.text:find("请输入GM命令", 1, true)
    end)
    print("notice shown")
    Shows("blank")
    print("runs " .. tostring(gmRuns))

    wnd._statusInput.value = "print('kept for later')"
    Tap(wnd._sendBtn)
    WaitUntil(function() return not Open(Console) end)
)lua");

// A later run of the client finds the chunk that the last one sent.
const std::string REOPEN = Driving(R"lua(
    local Console = Quill.UI.CUIResources.GMTWnd
    WaitUntil(function() return SampleLogin end)
    Manager.ShowUI(Console)
    WaitUntil(function() return Open(Console) and not Manager.IsLoading(Console) end)
    Frames(1)
    print("next run: [" .. Open(Console):GetComponent("Quill.UI.CGMTWnd")._statusInput.value .. "]")
)lua");

// Calling it again with the same directory replaces script.lua and leaves home as the earlier run
// left it; a new directory would start from no preferences.
Outcome Play(const TempDir& dir, const std::string& script) {
    WriteFileAtomically(dir / "script.lua", script);
    return RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                           "--set game.server=",
                                           dir.Path().string()));
}

TEST(GMWindowOnTheClient, RunsWhatIsSentKeepsItForTheNextShowingAndAsksForACommandWhenBlank) {
    const TempDir dir;
    // Must match the text that SCRIPT injects letter for letter. Its counter tells one run from
    // the next: a second run would print "chunk ran 2".
    const std::string chunk = "gmRuns = (gmRuns or 0) + 1 print('chunk ran ' .. gmRuns)";
    Outcome outcome = Play(dir, SCRIPT);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("first: [] stored []"));
    EXPECT_THAT(outcome.output, HasSubstr("chunk ran 1"));
    // Sending closes the window, so Shows reads "closed" for the input while the preference
    // already holds the chunk.
    EXPECT_THAT(outcome.output, HasSubstr(fmt::format("sent: [closed] stored [{}]", chunk)));
    EXPECT_THAT(outcome.output, HasSubstr(fmt::format("reopened: [{0}] stored [{0}]", chunk)));
    // Cancelling leaves the preference as the send wrote it.
    EXPECT_THAT(outcome.output, HasSubstr(fmt::format("cancelled: [closed] stored [{}]", chunk)));
    // A chunk that raises is kept, and the window stays for it to be mended.
    EXPECT_THAT(outcome.output, HasSubstr("gm chunk fails"));
    EXPECT_THAT(outcome.output, HasSubstr("failed: [error('gm chunk fails')] stored [error('gm chunk fails')]"));
    EXPECT_THAT(outcome.output, HasSubstr("notice shown"));
    // The blank text stays in the input, but the failed chunk is gone from the preference.
    EXPECT_THAT(outcome.output, HasSubstr("blank: [ \t\n ] stored []"));
    EXPECT_THAT(outcome.output, HasSubstr("runs 1"));
    // Reopening puts the chunk back in the input; neither that nor the cancel may run it.
    EXPECT_THAT(outcome.output, Not(HasSubstr("chunk ran 2")));

    // The same dir, so this new process reads the home that the first one wrote.
    outcome = Play(dir, REOPEN);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("next run: [print('kept for later')]"));
}

} // namespace
} // namespace Quill::Testing
