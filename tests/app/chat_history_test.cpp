#include "app/program.h"
#include "app/sample_world.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

// The sample, offline and headless in this process, with the chat window open over the main window and no line in
// its history yet. `Say(n, plain)` adds n lines, each its own, some long enough to wrap, with an emoticon unless plain;
// `View` reads where the list stands.
class ChatHistory : public testing::Test {
protected:
    ChatHistory() {
        Plinth::Clock::StepByHand();
        App::Options options = OfflineSample(home.Path());
        options.headless = true;
        StartProgram(options);
    }
    ~ChatHistory() override { Plinth::Application::Shutdown(); }

    void SetUp() override {
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
        RunScript("SampleLogin:Enter()");
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleHome ~= nil"); }, 1.0 / 30));
        RunScript("Quill.UI.CUIManager.ShowUI(SampleChatWnd.Module)");
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleChat ~= nil"); }, 1.0 / 30));
        StepFrames(10, 1.0 / 30);
        RunScript(R"lua(
            Chat = require "sample/chat"
            local said = 0
            function Say(count, plain)
                for _ = 1, count do
                    said = said + 1
                    local long = said % 3 == 0 and string.rep("东门外有商队经过，带来了新的纸墨。", 3) or ""
                    Chat.Add(("第 %d 条 <link player={Id=9,Name=\"Li\"}> %s%s"):format(said, plain and "" or "#3 ", long))
                end
            end
            local wnd = SampleChat
            local area = wnd.m_LinesArea
            -- Heights in the window's units, down from the top of the view.
            local function Down(y)
                return 480 - area:InverseTransformPoint(Plinth.Vector3(0, y, 0)).y
            end
            function View()
                local rows, live = #Chat.lines, 0
                for row = 0, rows - 1 do
                    if wnd.list:GetCellByIndex(row) then live = live + 1 end
                end
                local first = wnd.list:GetCellByIndex(0)
                return {
                    rows = rows, live = live, bottom = wnd.scroll.ReachBottom,
                    newestShown = rows > 0 and wnd.list:IsVisible(rows - 1),
                    firstTop = first and Down(first.Position.y),
                }
            end
            -- The line at the top of the view, and how far down its cell starts.
            function TopLine()
                for row = 0, #Chat.lines - 1 do
                    if wnd.list:IsVisible(row) then
                        local cell = wnd.list:GetCellByIndex(row)
                        return cell:GetComponent("ToolkitLabel").text, Down(cell.Position.y)
                    end
                end
            end
        )lua");
    }

    const TempDir home;
};

TEST_F(ChatHistory, StartsAtTheTopFollowsNewLinesUnlessScrolledUpAndKeepsTheSetNumberOfLines) {
    RunScript("Say(3)");
    EXPECT_EQ(RunScript<int>("return View().rows"), 3);
    // A short history starts at the top of the view, not at its bottom.
    EXPECT_LT(RunScript<double>("return View().firstTop"), 20);
    EXPECT_TRUE(RunScript<bool>("return View().newestShown"));

    // The setting's default bounds the history; the list follows the newest line and keeps cells only near the view.
    EXPECT_EQ(RunScript<int>("return Chat.kept"), 200);
    RunScript("Say(450)");
    StepFrames(2, 1.0 / 30);
    EXPECT_EQ(RunScript<int>("return View().rows"), 200);
    EXPECT_TRUE(RunScript<bool>("return View().newestShown"));
    EXPECT_TRUE(RunScript<bool>("return View().bottom"));
    const int live = RunScript<int>("return View().live");
    EXPECT_LT(live, 60);
    RunScript("Say(100)");
    EXPECT_LE(RunScript<int>("return View().live"), live + 2);

    // Each line is at its own size: a long one wraps into a taller cell and is never shrunk.
    EXPECT_TRUE(RunScript<bool>(R"lua(
        local cell = SampleChat.list:GetCellByIndex(#Chat.lines - 1)
        local label = cell:GetComponent("ToolkitLabel")
        return label.printedFontSize == label.fontSize and label.fontSize == 36)lua"));

    // Scrolled up, the view stays on the lines it shows while new ones come and old ones go.
    RunScript("SampleChat.scroll:MoveRelative(Plinth.Vector3(0, -700, 0))");
    StepFrames(2, 1.0 / 30);
    const auto top = RunScript<std::tuple<std::string, double>>("return TopLine()");
    RunScript("Say(5)");
    StepFrames(2, 1.0 / 30);
    EXPECT_EQ(RunScript<int>("return View().rows"), 200);
    EXPECT_FALSE(RunScript<bool>("return View().newestShown"));
    const auto after = RunScript<std::tuple<std::string, double>>("return TopLine()");
    EXPECT_EQ(std::get<0>(after), std::get<0>(top));
    EXPECT_NEAR(std::get<1>(after), std::get<1>(top), 1);

    // Back at the end, it follows again.
    // The content is the live cells, so the end comes nearer with each step, as under a player's drags.
    RunScript(R"lua(
        for _ = 1, 50 do
            SampleChat.scroll:InvalidateBounds()
            SampleChat.scroll:SetDragAmount(0.5, 1, false)
        end)lua");
    EXPECT_TRUE(RunScript<bool>("return View().bottom"));
    RunScript("Say(2)");
    EXPECT_TRUE(RunScript<bool>("return View().newestShown"));
    EXPECT_TRUE(RunScript<bool>("return View().bottom"));
}

// Lines of text and links; an emoticon's picture costs its own, in laying out the line as much as here.
TEST_F(ChatHistory, AnArrivingLineAllocatesAFewDozenTimesAtMost) {
    constexpr int LINES = 100;
    RunScript("Say(300, true)");
    StepFrames(2, 1.0 / 30);
    const auto say = RunScript<Script::Function>("return Say");
    // The call itself, without a line.
    const std::size_t calling = CountAllocations([&] { say.Call(0, true); });
    const std::size_t allocations = CountAllocations([&] { say.Call(LINES, true); });
    // Under a sanitizer the script machine's own allocations, the line's texts among them, are counted too.
    EXPECT_LE((allocations - calling) / LINES, COUNTS_EVERY_MALLOC ? 60U : 40U) << allocations;
    EXPECT_TRUE(RunScript<bool>("return View().newestShown"));
}

} // namespace
} // namespace Quill::Testing
