/*
 * Runs the quill program with a Lua script that works the bag window by touch, then checks the
 * lines it printed. The script scrolls the grid and the list away and back once to warm them,
 * counts the cells, and sends the grid on a second trip. What the test expects of the cells is the
 * difference between the two counts. Picking an item and closing the window come last, with the
 * grid back at its start.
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

// From the main window, opens the bag with a tap, flings its grid and its list with a finger, picks an item, and
// prints what the views hold: the cells they made, live and parked, stay as many once the scrolling is warm.
const std::string SCRIPT = Driving(R"lua(
    local function Drag(from, pixels, moves)
        local step = pixels / moves
        Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Began, position = from })
        coroutine.yield()
        for i = 0, moves do
            local at = Plinth.Vector2(from.x, from.y + (i == 0 and step / 4 or step * i))
            Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Moved, position = at })
            coroutine.yield()
        end
        Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Ended,
                                   position = Plinth.Vector2(from.x, from.y + pixels) })
        coroutine.yield()
    end
    local function Cells(bag)
        return #bag.csobj.Owner:Find("Pool").Children + #bag.csobj.Owner:Find("Items/Grid").Children
            + #bag.csobj.Owner:Find("Messages/Table").Children
    end
    local function First(view, count)
        for i = 0, count - 1 do
            if view:GetVisibleCell(i) then return i end
        end
    end

    WaitUntil(function() return SampleLogin end)
    SampleLogin:Enter()
    WaitUntil(function() return SampleHome end)
    Tap(SampleHome.m_Bag)
    WaitUntil(function() return SampleBag end)
    Frames(5)
    local bag = SampleBag
    print("items " .. #bag.ids)
    -- Where the two views are on the screen; their objects move as they scroll.
    local middle = ScreenCenter(bag.csobj.Owner:Find("Items"))
    -- In the gap between two lines of cells, off the gap between two columns: only what lies behind the cells takes it.
    local grid = Plinth.Vector2(middle.x + Plinth.Screen.Width / 10, middle.y + 6 * Plinth.Screen.Height / 1920)
    local list = ScreenCenter(bag.csobj.Owner:Find("Messages"))
    local function Trip()
        for _ = 1, 6 do Drag(grid, 300, 6) end
        local far = First(bag.grid, #bag.ids)
        for _ = 1, 8 do Drag(grid, -300, 6) end
        Frames(20)
        return far
    end
    Trip()
    for _ = 1, 3 do Drag(list, 300, 6) end
    print("list went to " .. bag.list:GetFirstVisibleIndex())
    for _ = 1, 6 do Drag(list, -300, 12) end
    Frames(20)
    print("list back at " .. bag.list:GetFirstVisibleIndex())
    local warm = Cells(bag)
    print("grid went to " .. Trip())
    print("grid back at " .. First(bag.grid, #bag.ids))
    print("cells made after warming " .. (Cells(bag) - warm))
    Tap(bag.grid:GetVisibleCell(6))
    Frames(2)
    print("picked " .. tostring(bag.picked) .. " " .. bag.m_Picked:GetComponent("ToolkitLabel").text)
    Tap(bag.m_Close)
    WaitUntil(function() return not SampleBag end)
    print("closed")
)lua");

TEST(BagWindowOnTheClient, ShowsEveryItemScrollsTheMessagesWithCellsItReusesAndPicksAnItem) {
    const TempDir dir;
    // A drag of 300 pixels in 6 moves has a step of 50: the finger goes first to 12.5 pixels, then
    // to 50, 100 and on to 300, yielding after each move.
    WriteFileAtomically(dir / "script.lua", SCRIPT);
    const Outcome outcome =
        RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                        "--set game.server=",
                                        dir.Path().string()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The item table that the sample's data build makes.
    EXPECT_THAT(outcome.output, HasSubstr("items 3000"));
    // The number is the lowest index that still has a visible cell, so a 0 would mean that the
    // drags did not move the grid.
    EXPECT_THAT(outcome.output, testing::ContainsRegex("grid went to [1-9]"));
    // A trip drags 6 times 300 pixels out and 8 times 300 back, 1800 against 2400, so the surplus
    // presses the grid against its start.
    EXPECT_THAT(outcome.output, HasSubstr("grid back at 0"));
    EXPECT_THAT(outcome.output, testing::ContainsRegex("list went to [1-9]"));
    EXPECT_THAT(outcome.output, HasSubstr("list back at 0"));
    // The count adds the pool's children to those of the grid and the list, so a cell that is
    // parked or taken out again leaves the sum as it was. Only a newly made or a destroyed cell
    // changes it.
    EXPECT_THAT(outcome.output, HasSubstr("cells made after warming 0"));
    // Indices start at 0, so this is the seventh cell. The 6 comes from the window's picked field
    // and the rest from its label, which checks the state and the shown text together.
    EXPECT_THAT(outcome.output, HasSubstr("picked 6 乌木笔·1007 · 227 文"));
    EXPECT_THAT(outcome.output, HasSubstr("closed"));
}

} // namespace
} // namespace Quill::Testing
