/*
 * Fills a grid from a counting data source, scrolls it by flings or direct steps, and checks which
 * items have live cells, where those stand and how many cells were ever created. Most tests load
 * first, move, let frames pass, and then read the grid back through LiveItems or ExpectLinesCover.
 * The source's `asked` and `created` records tell a reused cell from a new one, so a test notes
 * them after a warm-up and compares them at the end. The last test replaces source and delegate
 * with script tables.
 */
#include "list_view_stage.h"
#include "support/allocations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace Quill::UI::Testing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Both ends are included, so Range(0, 11) holds twelve numbers. When `to` lies below `from` the
// result is empty; without the max, a negative count would turn into a huge size.
std::vector<int> Range(int from, int to) {
    std::vector<int> items(static_cast<std::size_t>(std::max(0, to - from + 1)));
    std::iota(items.begin(), items.end(), from);
    return items;
}

class SimpleGridViewTest : public ListViewTest {
protected:
    // The showing cells are not read with their item numbers, so each is matched by asking the
    // grid which item it answers for. A cell that no current item answers for is left out, which
    // is why some tests also check the size of OnShowingCell. The cost grows with items times
    // cells.
    std::vector<int> LiveItems() const {
        std::vector<int> items;
        for (const auto& cell : gridView->OnShowingCell()) {
            for (int item = 0; item < items_->items; ++item) {
                if (gridView->GetVisibleCell(item) == cell.Get()) {
                    items.push_back(item);
                    break;
                }
            }
        }
        std::ranges::sort(items);
        return items;
    }

    // Whole lines without a gap, each cell at its place in the grid, covering the viewport.
    void ExpectLinesCover(int perLine, float lineHeight = 30) const {
        const std::vector<int> items = LiveItems();
        // An assertion that fails here leaves just this helper, before front() and back() are
        // called on an empty vector; the calling test goes on.
        ASSERT_FALSE(items.empty());
        EXPECT_THAT(items, ElementsAreArray(Range(items.front(), items.back())));
        EXPECT_EQ(items.front() % perLine, 0);
        EXPECT_LE(items.size(), 40U);
        const SceneObject* first = gridView->GetVisibleCell(items.front());
        for (int item : items) {
            const SceneObject* cell = gridView->GetVisibleCell(item);
            const int line = item / perLine - items.front() / perLine;
            EXPECT_NEAR(ScreenX(cell), ScreenX(first) + 25.0F * static_cast<float>(item % perLine), 0.01);
            EXPECT_NEAR(ScreenY(cell), ScreenY(first) - lineHeight * static_cast<float>(line), 0.01);
        }
        // With earlier items left, the first line may begin at most one line height below the
        // viewport's top. At item 0 there is nothing to bring in, so a pulled list is not held to
        // this.
        if (items.front() > 0) {
            EXPECT_GE(ScreenY(first), ClipTop() - lineHeight);
        }
        // The last line must reach the viewport's bottom unless the data ends there.
        if (items.back() < items_->items - 1) {
            EXPECT_LE(ScreenY(gridView->GetVisibleCell(items.back())) - lineHeight, ClipBottom());
        }
    }

    // Both need at least one live cell, as front() and back() of an empty vector are undefined.
    int FirstItem() const { return LiveItems().front(); }
    int LastItem() const { return LiveItems().back(); }
};

TEST_F(SimpleGridViewTest, LoadDataMakesWholeLinesUntilTheyCoverTheViewportAndOneMore) {
    // Three a line, 100 high, in a viewport of 250: it stops at the end of the fourth line, when 400 > 250 + 100.
    OpenGrid(100, 3, 250, 100);
    gridView->LoadData();
    EXPECT_THAT(LiveItems(), ElementsAreArray(Range(0, 11)));
    EXPECT_FLOAT_EQ(ScreenY(gridView->GetVisibleCell(3)), ScreenY(gridView->GetVisibleCell(0)) - 100);
    EXPECT_FLOAT_EQ(ScreenX(gridView->GetVisibleCell(2)), ScreenX(gridView->GetVisibleCell(0)) + 50);
    EXPECT_EQ(gridView->OnShowingCell().size(), 12U);
    EXPECT_EQ(gridView->SelectedIndex(), -1);

    // The item count changes between loads, so the second load must also remove the twelve cells
    // of the first.
    items_->items = 0;
    gridView->LoadData();
    EXPECT_THAT(LiveItems(), IsEmpty());
    EXPECT_EQ(gridView->GetVisibleCell(0), nullptr);
}

TEST_F(SimpleGridViewTest, RefreshDataWithNoItemsClearsAndGoesBackToTheStart) {
    for (int perLine : {1, 3}) {
        SCOPED_TRACE(perLine);
        OpenGrid(200, perLine);
        gridView->LoadData();
        // The grid has to be away from its start, or the return to offset 0 would prove nothing.
        for (int i = 0; i < 10; ++i)
            Fling(120);
        StepFrames(60, 1.0 / 60);
        ASSERT_GT(FirstItem(), 0);
        const std::size_t asked = items_->asked.size();
        items_->items = 0;
        gridView->RefreshData();
        // No item was asked for, not even -1, and nothing is left live.
        EXPECT_EQ(items_->asked.size(), asked);
        EXPECT_THAT(LiveItems(), IsEmpty());
        EXPECT_FLOAT_EQ(list->LocalPosition().y, 0);
        EXPECT_FLOAT_EQ(panel->ClipOffset().y, 0);
        Plinth::Application::Shutdown();
    }
}

TEST_F(SimpleGridViewTest, RefreshDataKeepsThePlaceAndMakesEachItemOnce) {
    OpenGrid(10000, 4);
    gridView->LoadData();
    for (int i = 0; i < 6; ++i)
        Fling(120);
    StepFrames(60, 1.0 / 60);
    const std::vector<int> before = LiveItems();
    const float top = ScreenY(gridView->GetVisibleCell(before.front()));
    const std::size_t asked = items_->asked.size();
    gridView->RefreshData();
    // The part of the record past the old size holds just the items this refresh asked for, in the
    // order asked.
    std::vector<int> again(items_->asked.begin() + static_cast<std::ptrdiff_t>(asked), items_->asked.end());
    // Lines from the first live one, each item once, until a line passes the viewport's bottom.
    EXPECT_EQ(again.front(), before.front());
    // The front was compared before this, since sorting loses the order of asking. Sorting puts
    // repeated items side by side, where adjacent_find sees them.
    std::ranges::sort(again);
    EXPECT_EQ(std::ranges::adjacent_find(again), again.end());
    EXPECT_FLOAT_EQ(ScreenY(gridView->GetVisibleCell(before.front())), top);
    ExpectLinesCover(4);
}

TEST_F(SimpleGridViewTest, RefreshDataAfterTheItemsShrankPullsTheLastLineBack) {
    OpenGrid(400, 4);
    gridView->LoadData();
    for (int i = 0; i < 12; ++i)
        Fling(120);
    StepFrames(60, 1.0 / 60);
    const int first = FirstItem();
    // The old first item must lie beyond the 30 that remain, so that the grid cannot simply keep
    // its place.
    ASSERT_GT(first, 40);
    // Fewer items than the first live one: the refill starts from the first item of the new last line.
    items_->items = 30;
    // Thirty items at four a line make seven full lines and a last one with items 28 and 29.
    // Together with the line before, 24 to 27, that gives 24 to 29.
    gridView->RefreshData();
    // That line begins at the viewport's top, and the move brought the line before it in.
    EXPECT_THAT(LiveItems(), ElementsAreArray(Range(24, 29)));
    EXPECT_NEAR(ScreenY(gridView->GetVisibleCell(28)), ClipTop(), 0.01);
    // Dragged back, the earlier lines come in again.
    for (int i = 0; i < 6; ++i)
        Fling(-60, 10);
    StepFrames(60, 1.0 / 60);
    EXPECT_EQ(FirstItem(), 0);
    ExpectLinesCover(4);
}

TEST_F(SimpleGridViewTest, DraggedAndFlungToBothEndsAndBackItReusesItsCells) {
    // 500 lines of 90, so that the trip takes few enough frames under the sanitizers too.
    OpenGrid(2000, 4, 160, 90);
    gridView->LoadData();
    ExpectLinesCover(4, 90);
    // The flings both ways warm the grid up, so that cells exist for either direction before
    // `created` is noted.
    for (int i = 0; i < 10; ++i)
        Fling(120);
    for (int i = 0; i < 10; ++i)
        Fling(-240, 4);
    const int warm = items_->created;
    ASSERT_GT(warm, 0);
    int gestures = 0;
    // A line is added per scroll step, so a step stays below a line's height.
    while (LastItem() < 1999 && gestures++ < 40000) {
        Fling(240, 4);
        // A full check looks up every live cell among 2000 items, so it runs on each 97th gesture.
        if (gestures % 97 == 0)
            ExpectLinesCover(4, 90);
    }
    EXPECT_EQ(LastItem(), 1999);
    StepFrames(60, 1.0 / 60);
    EXPECT_TRUE(scroll->ReachBottom());
    // The counter runs on from the first loop, and its higher limit leaves room for the way back.
    // The limits end a loop when the grid gets stuck, and the expectation after it then fails.
    while (FirstItem() > 0 && gestures++ < 80000)
        Fling(-240, 4);
    StepFrames(60, 1.0 / 60);
    EXPECT_EQ(FirstItem(), 0);
    ExpectLinesCover(4, 90);
    EXPECT_EQ(items_->created, warm);
    // Live and parked cells together make up every cell created, so none was lost or destroyed on
    // the trip.
    EXPECT_EQ(static_cast<int>(LiveItems().size() + pool->Children().size()), warm);
}

TEST_F(SimpleGridViewTest, PulledPastEitherEndAndLetGoItSettlesAtThatEndFilled) {
    OpenGrid(400, 4);
    gridView->LoadData();
    for (int pull : {1, 3}) {
        SCOPED_TRACE(pull);
        Fling(-100.0F * static_cast<float>(pull), 10);
        StepFrames(120, 1.0 / 60);
        EXPECT_EQ(FirstItem(), 0);
        EXPECT_NEAR(ScreenY(gridView->GetVisibleCell(0)), ClipTop(), 0.5);
        ExpectLinesCover(4);
    }
    int gestures = 0;
    while (LastItem() < 399 && gestures++ < 4000)
        Fling(60, 10);
    StepFrames(120, 1.0 / 60);
    for (int pull : {1, 3}) {
        SCOPED_TRACE(pull);
        Fling(100.0F * static_cast<float>(pull), 10);
        StepFrames(120, 1.0 / 60);
        EXPECT_EQ(LastItem(), 399);
        // ScreenY gives a cell's top edge, so its height of 30 is taken off to get the bottom.
        EXPECT_NEAR(ScreenY(gridView->GetVisibleCell(399)) - 30, ClipBottom(), 0.5);
        ExpectLinesCover(4);
    }
}

TEST_F(SimpleGridViewTest, AStepPastEveryLiveLineReloadsFromTheLineAtTheViewportsStart) {
    OpenGrid(10000, 4);
    gridView->LoadData();
    const int warm = items_->created;
    // Forward and back by many viewports in one step each, then by a few lines more than the live ones.
    for (float step : {3000.0F, -1500.0F, 400.0F, -300.0F}) {
        SCOPED_TRACE(step);
        const float before = panel->ClipOffset().y;
        scroll->MoveRelative({0, step, 0});
        StepFrames(1, 1.0 / 60);
        ExpectLinesCover(4);
        // The first line starts at most one line above the viewport's top.
        const float moved = before - panel->ClipOffset().y;
        // The clip offset falls by as much as the list rises, hence the old value minus the new
        // one.
        EXPECT_NEAR(moved, step, 0.01);
        EXPECT_LE(ScreenY(gridView->GetVisibleCell(FirstItem())), ClipTop() + 30.01);
    }
    EXPECT_EQ(items_->created, warm);
}

TEST_F(SimpleGridViewTest, ADataSourceThatBreaksItsContractIsRefusedAndTheGridStaysSound) {
    OpenGrid(1000, 4);
    struct Case {
        const char* what;
        std::function<void(UISimpleGridView&)> during;
        bool answersLive;
        // What becomes of the fill that asked: it raises, it ends at the row, or it runs on.
        enum { Raises, Ends, RunsOn } outcome;
    };
    const Case cases[] = {
        {"clears the data source", [](UISimpleGridView& view) { view.DataSource = nullptr; }, false, Case::Ends},
        {"reloads", [](UISimpleGridView& view) { view.RefreshData(); }, false, Case::Raises},
        {"loads", [](UISimpleGridView& view) { view.LoadData(); }, false, Case::Raises},
        {"scrolls",
         [](UISimpleGridView& view) {
             view.ScrollView()->MoveRelative({0, 40, 0});
         },
         false, Case::RunsOn},
        {"answers a live cell", nullptr, true, Case::Ends},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Item 5 is the second cell of the second line, so the source misbehaves in the middle of
        // a line with 0 to 4 already placed. The hook gets the cell meant for the item and returns
        // the one the grid will receive.
        items_->then = [&](int item, Ref<SceneObject> cell) {
            if (item != 5)
                return cell;
            // The case that answers a live cell has no action of its own, and calling an empty
            // std::function would throw.
            if (c.during)
                c.during(*gridView);
            return c.answersLive ? Ref<SceneObject>(gridView->GetVisibleCell(0)) : cell;
        };
        if (c.outcome == Case::Raises) {
            EXPECT_THROW(gridView->LoadData(), std::logic_error);
        } else {
            gridView->LoadData();
        }
        if (c.outcome == Case::Ends) {
            EXPECT_THAT(LiveItems(), ElementsAreArray(Range(0, 4)));
            EXPECT_EQ(gridView->OnShowingCell().size(), 5U);
        }
        // The hook refers to this round's case, so it is removed before the round ends. The source
        // is set again because one case cleared it; after that a plain load must give whole lines,
        // whatever went wrong before.
        items_->then = nullptr;
        gridView->DataSource = items_;
        gridView->LoadData();
        ExpectLinesCover(4);
    }
}

TEST_F(SimpleGridViewTest, CellsThatTakeNoRoomStopAtTheCeilingOfLiveCells) {
    // Lines of height 0 never cover the viewport, so without a ceiling the fill would run through
    // all 3000 items.
    OpenGrid(3000, 4, 160, 0);
    gridView->LoadData();
    EXPECT_EQ(static_cast<int>(gridView->OnShowingCell().size()), MAX_LIVE_CELLS);
    gridView->RefreshData();
    EXPECT_EQ(static_cast<int>(gridView->OnShowingCell().size()), MAX_LIVE_CELLS);
    // The refresh reached the ceiling again without creating a cell, so it filled from the parked
    // ones.
    EXPECT_EQ(items_->created, MAX_LIVE_CELLS);
}

TEST_F(SimpleGridViewTest, WithoutAPoolRootParkedCellsWaitUnderTheGridAndAreReused) {
    OpenGrid(10000, 4);
    // The pool root is cleared before the first load, so every cell of this test is parked without
    // one.
    gridView->_poolRoot = nullptr;
    gridView->LoadData();
    // Forty steps of 17 move 680, about 22 lines, so many cells have been parked and taken again
    // before the count.
    for (int i = 0; i < 40; ++i) {
        scroll->MoveRelative({0, 17, 0});
        StepFrames(1, 1.0 / 60);
    }
    const int warm = items_->created;
    gridView->Clear();
    EXPECT_EQ(static_cast<int>(list->Children().front()->Children().size()), warm);
    gridView->LoadData();
    EXPECT_EQ(items_->created, warm);
    ExpectLinesCover(4);
}

TEST_F(SimpleGridViewTest, ASteadyScrollAllocatesNothingOnceWarm) {
    OpenGrid(10000, 4);
    gridView->LoadData();
    // The warm-up of 400 steps covers 6800 and the measured part 3400 more, far from the end of
    // 2500 lines at 30 each. The counted steps thus all run in the middle of the data.
    for (int i = 0; i < 400; ++i) {
        scroll->MoveRelative({0, 17, 0});
        StepFrames(1, 1.0 / 60);
    }
    const int warm = items_->created;
    const std::size_t allocations = Quill::Testing::CountAllocations([&] {
        for (int i = 0; i < 200; ++i) {
            scroll->MoveRelative({0, 17, 0});
            StepFrames(1, 1.0 / 60);
        }
    });
    EXPECT_EQ(allocations, 0U);
    EXPECT_EQ(items_->created, warm);
    ExpectLinesCover(4);
}

TEST_F(SimpleGridViewTest, AClickAlwaysReachesTheDelegateButSelectsOnlyWhenSelectable) {
    OpenGrid(100, 4);
    gridView->LoadData();
    StepFrames(10);
    // The second cell of the second line.
    const Plinth::Vector2 at = At(-50 + 25 + 12, 80 - 30 - 15);
    Tap(at);
    EXPECT_THAT(itemPicks->selected, ElementsAre(5));
    EXPECT_EQ(gridView->SelectedIndex(), -1);
    EXPECT_FALSE(gridView->GetVisibleCell(5)->GetComponent<CountedGridCell>()->selected);

    gridView->SetIsSelectable(true);
    StepFrames(10);
    Tap(at);
    EXPECT_THAT(itemPicks->selected, ElementsAre(5, 5));
    EXPECT_EQ(gridView->SelectedIndex(), 5);
    EXPECT_TRUE(gridView->GetVisibleCell(5)->GetComponent<CountedGridCell>()->selected);

    // 100 is one past the last item, and -1 stands for no selection; neither changes the
    // selection, so -1 cannot be used to clear it.
    for (int ignored : {100, -1}) {
        gridView->SetSelectedIndex(ignored);
        EXPECT_EQ(gridView->SelectedIndex(), 5);
    }
    gridView->SetSelectedIndex(2);
    EXPECT_TRUE(gridView->GetVisibleCell(2)->GetComponent<CountedGridCell>()->selected);
    EXPECT_FALSE(gridView->GetVisibleCell(5)->GetComponent<CountedGridCell>()->selected);
    // Setting the index in code moves the selection but does not tell the delegate.
    EXPECT_THAT(itemPicks->selected, ElementsAre(5, 5));
}

TEST_F(SimpleGridViewTest, ScriptsFillTheGridThroughTables) {
    OpenGrid(0, 4);
    // The fixture's own source and delegate go first, so whatever the grid asks is answered by the
    // script's tables.
    gridView->DataSource = nullptr;
    gridView->EventDelegate = nullptr;
    SetGlobal("view", Ref<UISimpleGridView>(gridView));
    SetGlobal("template", Ref<SceneObject>(screen->Find("Templates/Cell")));
    // Six lines make 180 and seven 210; the fill stops once it passes the viewport and one more
    // line, 160 + 30 = 190, hence 7 * 4 = 28 cells. The refresh must take all of them from the
    // reusable ones, so `made` stays at 28, and it keeps the selected index.
    RunScript(R"lua(
        local made = 0
        view.DataSource = {
            NumberOfItems = function(self) return 50 end,
            CellForItemAtIndex = function(self, index)
                local cell = view:DequeueReusableCellWithIdentifier("item")
                if cell == nil then
                    cell = view:AllocNewCellWithIdentifier(template, "item")
                    made = made + 1
                end
                return cell
            end,
        }
        view.EventDelegate = { OnItemSelected = function(self, index) end }
        view:LoadData()
        -- Lines of 30 in a viewport of 160: seven lines of four.
        assert(made == 28, made)
        assert(#view.OnShowingCell == 28 and view:GetVisibleCell(27) ~= nil and view:GetVisibleCell(28) == nil)
        view.IsSelectable = true
        view.SelectedIndex = 3
        assert(view.SelectedIndex == 3 and view.ScrollView ~= nil)
        view:RefreshData()
        assert(made == 28 and view.SelectedIndex == 3)
    )lua");
    // A table in place of the item number must raise an error that names the method.
    EXPECT_THAT(ScriptError("view:GetVisibleCell({})"), testing::HasSubstr("GetVisibleCell"));
}

} // namespace
} // namespace Quill::UI::Testing
