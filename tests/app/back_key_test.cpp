/*
 * Runs the quill program with a Lua script and judges it by its exit code and what it prints. The
 * script presses the back key on the login window, on the main window and on the settings, and
 * after each press prints which of the first two windows is open. The test looks for those lines
 * in the output.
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

// The back key through the sample, offline: the login and main windows let it by, since the game has nothing to go
// back to from them, and a window opened over the main one closes on it.
constexpr std::string_view STEPS = R"lua(
    local Resources = Quill.UI.CUIResources
    local function Back(what)
        Frames(5)
        Plinth.Input.InjectBackKey()
        Frames(5)
        print(what .. ": login " .. tostring(Open(Resources.LoginWnd) ~= nil) .. ", main " ..
              tostring(Open(Resources.MainWnd) ~= nil))
    end
    WaitUntil(function() return SampleLogin end)
    Back("back on the login window")
    Frames(10)
    Plinth.Input.InjectKey({ key = Plinth.Key.Return, isDown = true })
    Frames(1)
    Plinth.Input.InjectKey({ key = Plinth.Key.Return, isDown = false })
    WaitUntil(function() return SampleHome end)
    Back("back on the main window")
    Tap(SampleHome.m_Settings)
    WaitUntil(function() return SampleSettings end)
    Back("back on the settings")
    print("settings open: " .. tostring(Open(SampleSettingsWnd.Module) ~= nil))
)lua";

TEST(BackKeyOnTheClient, PassesTheLoginAndMainWindowsByAndClosesAWindowOverThem) {
    const TempDir dir;
    WriteFileAtomically(dir / "script.lua", Driving(STEPS));
    // One path fills every {0}, so the home directory and the script both lie in the temporary
    // directory of this test.
    const Outcome outcome = RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua "
                                                            "--set update.server= --set game.server=",
                                                            dir.Path().string()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // Main false matters as well: the key must not lead on into the game.
    EXPECT_THAT(outcome.output, HasSubstr("back on the login window: login true, main false"));
    EXPECT_THAT(outcome.output, HasSubstr("back on the main window: login false, main true"));
    EXPECT_THAT(outcome.output, HasSubstr("back on the settings: login false, main true"));
    // Back reports only the login and main windows, so the script prints this line for the
    // settings itself.
    EXPECT_THAT(outcome.output, HasSubstr("settings open: false"));
    // Leaves out the first letter to catch both "Error" and "error".
    EXPECT_THAT(outcome.output, Not(HasSubstr("rror")));
}

} // namespace
} // namespace Quill::Testing
