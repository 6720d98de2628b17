/*
 * Starts the client once for each of three window sizes, from tall to wide, and has a script enter
 * the world and report whether each bar button lies between the screen's left and right edges. The
 * script turns world positions into pixels by half the screen's height, so a narrow screen leaves
 * less room sideways: at 300x700 a right edge at x = 0.4 lands on 0.4 * 350 + 150 = 290 and is on,
 * while 0.45 gives 307.5 and is cut.
 */
#include "app/driving.h"
#include "base/files.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

// Enters the world and prints, for each button of the main window's bar, whether its sprite lies wholly on the
// screen, in the screen's pixels.
constexpr std::string_view BAR = R"lua(
    WaitUntil(function() return SampleLogin end)
    Tap(SampleLogin.button)
    WaitUntil(function() return SampleHome end)
    Frames(5)
    local half = Plinth.Screen.Height / 2
    local shown = {}
    for _, name in ipairs({ "m_Bag", "m_Settings", "m_Chat", "m_Ask" }) do
        local object = SampleHome[name]
        local width = object:GetComponent("ToolkitSprite").width
        local left = object:TransformPoint(Plinth.Vector3(-width / 2, 0, 0)).x * half + Plinth.Screen.Width / 2
        local right = object:TransformPoint(Plinth.Vector3(width / 2, 0, 0)).x * half + Plinth.Screen.Width / 2
        shown[#shown + 1] = name .. (left >= 0 and right <= Plinth.Screen.Width and " on" or " cut")
    end
    print("bar: " .. table.concat(shown, ", "))
)lua";

TEST(NarrowScreen, TheMainWindowsBarFitsTheScreenAtEveryAspect) {
    for (const auto& [width, height] : {std::pair{300, 700}, std::pair{540, 960}, std::pair{1280, 720}}) {
        // Made anew in each round, so no size starts with the home folder that another left
        // behind.
        TempDir dir;
        WriteFileAtomically(dir / "script.lua", Driving(BAR));
        const Outcome outcome =
            RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                            "--set game.server= --set screen.width={1} --set screen.height={2}",
                                            dir.Path().string(), width, height));
        // Does not stop the loop, so one bad size still lets the others report.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.output, testing::HasSubstr("bar: m_Bag on, m_Settings on, m_Chat on, m_Ask on"))
            << width << "x" << height;
    }
}

} // namespace
} // namespace Quill::Testing
