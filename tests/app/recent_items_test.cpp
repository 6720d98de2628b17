#include "app/program.h"
#include "app/sample_world.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

// Strokes of a finger across the row of recent items, from one side of the screen to the other, each let go at speed
// so that the row glides on; then the row is left to come to rest.
void Stroke(int direction) {
    SetGlobal("direction", direction);
    RunScript(R"(
        local row = SampleHome.root:Find("Recent")
        local half = Plinth.Screen.Height / 2
        local y = half + row.Position.y * half
        local from = Plinth.Screen.Width * (0.5 + 0.35 * direction)
        stroke = { y = y, from = from, step = -direction * Plinth.Screen.Width * 0.07 }
        Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Began, position = Plinth.Vector2(from, y) }))");
    StepFrames(1, 1.0 / 30);
    for (int i = 1; i <= 10; ++i) {
        SetGlobal("i", i);
        RunScript(R"(
            Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Moved,
                                       position = Plinth.Vector2(stroke.from + stroke.step * i, stroke.y) }))");
        StepFrames(1, 1.0 / 30);
    }
    RunScript(R"(
        Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Ended,
                                   position = Plinth.Vector2(stroke.from + stroke.step * 10, stroke.y) }))");
    StepFrames(45, 1.0 / 30);
}

// The main window's row of recent items, dragged and flung by a finger to its last item and back to its first: cells
// are reused, each fill shows the cell's own item, and once the cells are warm no more are made.
TEST(RecentItems, TheRowIsFlungToBothEndsOnAFewReusedCells) {
    const TempDir home;
    StartOfflineSample(home.Path());
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    StepFrames(30, 1.0 / 30);
    RunScript(R"(
        loop = SampleHome.recent
        cells = {}
        -- Counts the cells, and checks each live one against its item, every time it is asked.
        function Check()
            local count = 0
            for _, info in pairs(loop.itemsList) do
                local cell = info.itemObj
                cells[cell] = true
                local name = cell:Find("Name"):GetComponent("ToolkitLabel").text
                assert(name == Item_Item[loop.datasList[info.dataIndex]].Name, name)
            end
            for _ in pairs(cells) do count = count + 1 end
            return count
        end)");
    EXPECT_EQ(RunScript<int>("return loop.firstItem.dataIndex"), 0);
    RunScript("Check()");

    int warm = 0;
    for (int i = 0; i < 30 && RunScript<int>("return loop.lastItem.dataIndex") < 29; ++i) {
        Stroke(1);
        const int cells = RunScript<int>("return Check()");
        if (i == 2)
            warm = cells;
    }
    EXPECT_EQ(RunScript<int>("return loop.lastItem.dataIndex"), 29) << "the row reached its end";
    for (int i = 0; i < 30 && RunScript<int>("return loop.firstItem.dataIndex") > 0; ++i)
        Stroke(-1);
    EXPECT_EQ(RunScript<int>("return loop.firstItem.dataIndex"), 0) << "and came back to its start";
    EXPECT_EQ(RunScript<int>("return Check()"), warm) << "on the cells it had made early on";
    EXPECT_LE(RunScript<int>("return #loop.itemLoop"), 3);
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::Testing
