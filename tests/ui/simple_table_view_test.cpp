/*
 * Tests a table view that keeps cells only for rows in and around its viewport and uses them again
 * for later rows. A test opens a table with a row count, loads it from some row, then moves it by
 * flings, taps, scroll steps or changes to the data. The base fixture holds the shared state: the
 * data source, the scroll view, the cell pool and the delegate's record of picks. Results are read
 * from the live rows and their places on the screen, mostly through one check that the rows run on
 * and cover the viewport.
 */
#include "core/log_mgr.h"
#include "list_view_stage.h"
#include "script/stack.h"
#include "support/allocations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace Quill::UI::Testing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Both ends count, so Range(0, 8) holds nine rows. `to` may be as low as `from` - 1, which gives
// an empty list; anything lower turns into a huge size in the cast.
std::vector<int> Range(int from, int to) {
    std::vector<int> rows(static_cast<std::size_t>(to - from + 1));
    std::iota(rows.begin(), rows.end(), from);
    return rows;
}

// Heights on the screen grow upwards: a cell's position is its top edge, and its bottom is that
// less the height the source gives for the row.
class SimpleTableViewTest : public ListViewTest {
protected:
    // The live rows run on without a gap and cover the viewport, each cell right below the one before it.
    void ExpectContiguousCover() const {
        const std::vector<int> rows = LiveRows();
        // ASSERT returns from this helper alone, so the calling test runs on after a failure here.
        ASSERT_FALSE(rows.empty());
        // Holding the rows against a full range finds gaps, repeats and wrong order at once: 4, 5,
        // 7 is compared with 4, 5, 6, 7.
        EXPECT_THAT(rows, ElementsAreArray(Range(rows.front(), rows.back())));
        const SceneObject* first = tableView->GetCellByIndex(rows.front());
        const SceneObject* last = tableView->GetCellByIndex(rows.back());
        const float top = ClipTop();
        const float bottom = ClipBottom();
        // A table that never took cells back could still pass the other checks, so the number of
        // live rows is capped.
        EXPECT_LE(rows.size(), 40U);
        // Row 0 has nothing before it and may stand below the clip's top; any other first row
        // standing there would leave a bare strip.
        if (rows.front() > 0) {
            EXPECT_GE(ScreenY(first), top);
        }
        // The same at the lower end: the last live row reaches the clip's bottom or goes past it,
        // unless the source has no further row.
        if (rows.back() < source->rows - 1) {
            EXPECT_LE(ScreenY(last) - static_cast<float>(source->HeightOf(rows.back())), bottom);
        }
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const SceneObject* above = tableView->GetCellByIndex(rows[i - 1]);
            const SceneObject* below = tableView->GetCellByIndex(rows[i]);
            EXPECT_NEAR(above->LocalPosition().y - static_cast<float>(source->HeightOf(rows[i - 1])),
                        below->LocalPosition().y, 0.01);
        }
    }

    // This is -1 when nothing is live, whereas LastRow reads the back of the list and needs at
    // least one live row.
    int FirstRow() const { return tableView->GetFirstVisibleIndex(); }
    // The live row that covers that height on the screen, or -1.
    int RowAt(float y) const {
        // A row owns its top edge but not its bottom one, so a height on a border belongs to the
        // lower row: with a top at 20 and a height of 40, y = -20 falls to the next row.
        for (int row : LiveRows()) {
            const float top = ScreenY(tableView->GetCellByIndex(row));
            if (top >= y && top - static_cast<float>(source->HeightOf(row)) < y)
                return row;
        }
        return -1;
    }
    int LastRow() const { return LiveRows().back(); }
};

TEST_F(SimpleTableViewTest, LoadDataFillsAboutFillFactorViewportsFromTheStartRow) {
    struct Case {
        int clip;
        float fill;
        int start;
        std::vector<int> rows;
    };
    // Rows of 100: the fill stops after the row that makes the sum pass the viewport times the factor.
    const Case cases[] = {{400, 2, 0, Range(0, 8)}, {400, 1, 0, Range(0, 4)}, {200, 2, 7, Range(7, 9)}};
    // For a clip of 400 and a factor of 2, eight rows sum to 800, which does not yet pass 800, so
    // a ninth is made. In the last case the source ends at row 9 before the sum of 300 can pass
    // 400.
    for (const Case& c : cases) {
        OpenTable(10, c.clip);
        source->fixedHeight = 100;
        tableView->SetFillFactor(c.fill);
        tableView->LoadData(c.start, false);
        EXPECT_THAT(LiveRows(), ElementsAreArray(c.rows)) << c.clip << " " << c.fill;
        EXPECT_EQ(tableView->GetFirstVisibleIndex(), c.start);
        // The table laid them out downwards from the clip's top.
        EXPECT_FLOAT_EQ(ScreenY(tableView->GetCellByIndex(c.start)), static_cast<float>(c.clip) / 2);
        EXPECT_FLOAT_EQ(ScreenY(tableView->GetCellByIndex(c.start + 1)), static_cast<float>(c.clip) / 2 - 100);
        EXPECT_EQ(tableView->SelectedIndex(), -1);
        EXPECT_THAT(picks->selected, testing::IsEmpty());
        Plinth::Application::Shutdown();
    }
}

TEST_F(SimpleTableViewTest, LoadDataSelectsTheStartRowOnlyWhenThereAreRows) {
    OpenTable(3);
    // Row 5 lies past the three rows, so no cell is made, yet the selection is set and the
    // delegate told: what counts is that the source has rows, not that the start row is one of
    // them.
    tableView->LoadData(5, true);
    EXPECT_EQ(tableView->SelectedIndex(), 5);
    EXPECT_THAT(picks->selected, ElementsAre(5));
    EXPECT_TRUE(tableView->IsEmpty());

    // Without rows the same call takes the selection back to -1, and the picks still hold just the
    // earlier 5.
    source->rows = 0;
    tableView->LoadData(0, true);
    EXPECT_EQ(tableView->SelectedIndex(), -1);
    EXPECT_THAT(picks->selected, ElementsAre(5));
    EXPECT_EQ(tableView->GetFirstVisibleIndex(), -1);
}

TEST_F(SimpleTableViewTest, DraggedAndFlungToBothEndsAndBackItReusesItsCells) {
    OpenTable(10000);
    tableView->LoadData(0, false);
    ExpectContiguousCover();
    // Warm the pools with a stretch of scrolling.
    for (int i = 0; i < 10; ++i)
        Fling(120);
    for (int i = 0; i < 10; ++i)
        Fling(-90, 15);
    // Scrolling both ways has filled the pools by now, so the long trip below may not raise this
    // count.
    const int warm = source->created;
    ASSERT_GT(warm, 0);

    int gestures = 0;
    // The cap ends the loop if the list gets stuck; the check of the last row then fails instead
    // of the test hanging. The way back goes on with the same counter.
    while (LastRow() < 9999 && gestures++ < 20000) {
        Fling(150);
        if (gestures % 97 == 0)
            ExpectContiguousCover();
    }
    EXPECT_EQ(LastRow(), 9999);
    // Sixty steps of a sixtieth give the list a second to come to rest before its edge is read.
    StepFrames(60, 1.0 / 60);
    ExpectContiguousCover();
    EXPECT_TRUE(scroll->ReachBottom());
    // Back at a pace of less than a row per step, as a thumb reading the list goes.
    while (FirstRow() > 0 && gestures++ < 40000)
        Fling(-90, 15);
    StepFrames(60, 1.0 / 60);
    EXPECT_EQ(FirstRow(), 0);
    ExpectContiguousCover();
    // Back at the start, the first row's top is the clip's.
    EXPECT_NEAR(ScreenY(tableView->GetCellByIndex(0)), 80, 0.5);

    EXPECT_EQ(source->created, warm);
    // Every cell is live or parked, and each went live once more than it was parked.
    EXPECT_EQ(static_cast<int>(LiveRows().size() + pool->Children().size()), warm);
    for (const Ref<SceneObject>& parked : pool->Children())
        EXPECT_FALSE(parked->ActiveSelf());
}

TEST_F(SimpleTableViewTest, AReusedCellReportsEachTapOnce) {
    OpenTable(10000);
    tableView->LoadData(0, false);
    for (int i = 0; i < 30; ++i)
        Fling(150);
    // The list has to stand still before a row is chosen by its height, or the tap could land on
    // another one.
    StepFrames(60, 1.0 / 60);
    const int row = RowAt(0);
    ASSERT_NE(row, -1);
    SceneObject* cell = tableView->GetCellByIndex(row);
    auto* counted = cell->GetComponent<CountedCell>();
    // This cell went live several times.
    EXPECT_GT(counted->inits, 1);
    // A cell that gained one more listener each time it went live would report this tap several
    // times; the match wants exactly one pick.
    Tap(At(0, 0));
    EXPECT_THAT(picks->selected, ElementsAre(row));
    EXPECT_EQ(tableView->SelectedIndex(), row);
    EXPECT_TRUE(counted->selected);
    for (int other : LiveRows()) {
        if (other != row) {
            EXPECT_FALSE(tableView->GetCellByIndex(other)->GetComponent<CountedCell>()->selected);
        }
    }
}

TEST_F(SimpleTableViewTest, SelectingAFarRowReloadsFromItAndScrollsItIntoViewWithoutTellingTheDelegate) {
    OpenTable(10000);
    tableView->LoadData(0, false);
    // Row 5000 has no cell to scroll to, so the table loads anew from it.
    tableView->SetSelectedIndex(5000);
    // Loaded from that row, with the rows before it that settling at the start brought in.
    EXPECT_THAT(tableView->GetFirstVisibleIndex(), testing::AllOf(testing::Ge(4990), testing::Le(5000)));
    EXPECT_TRUE(tableView->IsVisible(5000));
    EXPECT_TRUE(tableView->GetCellByIndex(5000)->GetComponent<CountedCell>()->selected);
    EXPECT_THAT(picks->selected, testing::IsEmpty());
    ExpectContiguousCover();

    // A live row below the viewport is brought up until its bottom meets the viewport's.
    const int below = LastRow();
    ASSERT_FALSE(tableView->IsVisible(below) && !tableView->GetCellByIndex(below));
    tableView->SetSelectedIndex(below);
    const SceneObject* cell = tableView->GetCellByIndex(below);
    // The viewport is 160 high about y = 0, so its bottom edge is at -80.
    EXPECT_FLOAT_EQ(ScreenY(cell) - static_cast<float>(source->HeightOf(below)), -80);
    EXPECT_EQ(tableView->SelectedIndex(), below);
}

TEST_F(SimpleTableViewTest, AReloadDuringAFlingKeepsTheListWhereItIs) {
    OpenTable(10000);
    tableView->LoadData(0, false);
    for (int i = 0; i < 5; ++i)
        Fling(150);
    // Let go with speed, and reload while it glides.
    Fling(150);
    // A list already at rest would make the last expectation, that the glide went on, fail for the
    // wrong reason.
    ASSERT_GT(scroll->currentMomentum.Length(), 0);
    const int first = FirstRow();
    const int middle = RowAt(0);
    const float top = ScreenY(tableView->GetCellByIndex(middle));
    source->rows = 9000;
    // The first argument is the row to fill from, the second the one to select, and the delegate
    // hears of that selection.
    tableView->RefreshData(first, middle);
    // The rows stand where they stood; only the cells are new.
    EXPECT_FLOAT_EQ(ScreenY(tableView->GetCellByIndex(middle)), top);
    EXPECT_EQ(tableView->SelectedIndex(), middle);
    EXPECT_TRUE(tableView->GetCellByIndex(middle)->GetComponent<CountedCell>()->selected);
    EXPECT_THAT(picks->selected, ElementsAre(middle));
    ExpectContiguousCover();
    StepFrames(60, 1.0 / 60);
    ExpectContiguousCover();
    // The glide went on after the reload.
    EXPECT_GT(RowAt(0), middle);
}

TEST_F(SimpleTableViewTest, RowsRemovedUnderTheViewPullItBackToTheTail) {
    OpenTable(40);
    tableView->LoadData(0, false);
    for (int i = 0; i < 10; ++i)
        Fling(150);
    StepFrames(60, 1.0 / 60);
    const int first = FirstRow();
    ASSERT_GT(first, 5);
    // The rows from the first live one on are gone; what is left cannot reach the end edge.
    source->rows = first;
    // The source shrinks first and the table is told after, with the first removed row. If that is
    // 12, rows 0 to 11 remain, and 11 has to be the last live one before any frame is stepped.
    tableView->NotifyDataRemove(first);
    EXPECT_EQ(LastRow(), first - 1);
    StepFrames(60, 1.0 / 60);
    ExpectContiguousCover();
    // The last row ends at the viewport's bottom.
    const SceneObject* last = tableView->GetCellByIndex(first - 1);
    EXPECT_NEAR(ScreenY(last) - static_cast<float>(source->HeightOf(first - 1)), -80, 0.5);

    // A list shorter than the viewport rests at its start.
    source->rows = 2;
    // No frame is stepped after this, so the call itself has to put row 0 back at the clip's top.
    tableView->NotifyDataRemove(2);
    EXPECT_THAT(LiveRows(), ElementsAre(0, 1));
    EXPECT_FLOAT_EQ(ScreenY(tableView->GetCellByIndex(0)), 80);
}

TEST_F(SimpleTableViewTest, UpdateIndexesRenumbersOnlyWhenEveryRowStaysInRange) {
    OpenTable(10, 500);
    source->fixedHeight = 100;
    tableView->SetFillFactor(1);
    tableView->LoadData(5, false);
    // Settling at the start brought the row before the first one in.
    ASSERT_THAT(LiveRows(), ElementsAre(4, 5, 6, 7, 8, 9));
    SceneObject* nine = tableView->GetCellByIndex(9);
    // Row 9 would become 10 while ten rows end at 9, so the whole shift is refused. The shift by
    // -5 fails at the other end, where row 4 would become -1.
    tableView->UpdateIndexes(1);
    EXPECT_THAT(LiveRows(), ElementsAre(4, 5, 6, 7, 8, 9));
    tableView->UpdateIndexes(-5);
    EXPECT_THAT(LiveRows(), ElementsAre(4, 5, 6, 7, 8, 9));
    // With eleven rows the same shift fits: 4 to 9 become 5 to 10.
    source->rows = 11;
    tableView->UpdateIndexes(1);
    EXPECT_THAT(LiveRows(), ElementsAre(5, 6, 7, 8, 9, 10));
    // The same cell now answers to a new number, so the rows were renumbered in place and not
    // loaded again.
    EXPECT_EQ(tableView->GetCellByIndex(10), nine);
    EXPECT_EQ(tableView->GetCellByIndex(4), nullptr);
}

TEST_F(SimpleTableViewTest, AStepPastEveryLiveCellReloadsFromTheRowAtTheViewportsStart) {
    OpenTable(10000);
    tableView->LoadData(0, false);
    // The list comes to about 5000, 2500, 3200 and 2700 in turn, so it jumps both ways without
    // meeting the start edge.
    for (float step : {5000.0F, -2500.0F, 700.0F, -500.0F}) {
        SCOPED_TRACE(step);
        scroll->MoveRelative({0, step, 0});
        StepFrames(1, 1.0 / 60);
        ExpectContiguousCover();
        // Probed one unit inside each edge, because RowAt leaves out a row's bottom edge.
        EXPECT_NE(RowAt(ClipTop() - 1), -1);
        EXPECT_NE(RowAt(ClipBottom() + 1), -1);
    }
}

TEST_F(SimpleTableViewTest, ADataSourceThatBreaksItsContractIsRefusedAndTheListStaysSound) {
    OpenTable(1000);
    struct Case {
        const char* what;
        std::function<void(UISimpleTableView&)> during;
        bool answersLive;
        // What becomes of the fill that asked: it raises, it ends at the row, or it runs on.
        enum { Raises, Ends, RunsOn } outcome;
    };
    // A reload or a clear from inside the fill makes LoadData throw; a lost data source or a cell
    // already in use ends the fill quietly before row 3; a scroll leaves it running.
    const Case cases[] = {
        {"clears the data source", [](UISimpleTableView& view) { view.dataSource = nullptr; }, false, Case::Ends},
        {"reloads", [](UISimpleTableView& view) { view.RefreshData(0, -1); }, false, Case::Raises},
        {"clears the list", [](UISimpleTableView& view) { view.Clear(); }, false, Case::Raises},
        {"scrolls",
         [](UISimpleTableView& view) {
             view.scrollView()->MoveRelative({0, 40, 0});
         },
         false, Case::RunsOn},
        {"answers a live cell", nullptr, true, Case::Ends},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hook decides which cell the table receives, and acts up at row 3 only, when rows 0
        // to 2 are live. It refers to this round's case, so it is removed before the round ends.
        source->then = [&](int row, Ref<SceneObject> cell) {
            if (row != 3)
                return cell;
            // One case has no action, and calling an empty std::function would throw.
            if (c.during)
                c.during(*tableView);
            return c.answersLive ? Ref<SceneObject>(tableView->GetCellByIndex(0)) : cell;
        };
        if (c.outcome == Case::Raises) {
            EXPECT_THROW(tableView->LoadData(0, false), std::logic_error);
        } else {
            tableView->LoadData(0, false);
        }
        if (c.outcome == Case::Ends) {
            // The rows before the fault stay live, each with its own cell.
            EXPECT_THAT(LiveRows(), ElementsAre(0, 1, 2));
            EXPECT_EQ(tableView->GetCellByIndex(3), nullptr);
        }
        // The hook goes first, or the next load would meet the same fault; the source is put back
        // because one case clears it. That load shows that a broken fill does not block a later
        // one.
        source->then = nullptr;
        tableView->dataSource = source;
        tableView->LoadData(0, false);
        ExpectContiguousCover();
    }
}

TEST_F(SimpleTableViewTest, AFailingScriptCallbackIsLoggedOnceAFrameAndLeavesNoStrayCell) {
    OpenTable(1000);
    Core::CLogMgr::EnableLog = true;
    // As a script's callback fails after it took its cell.
    source->then = [](int row, Ref<SceneObject> cell) {
        if (row == 3)
            throw Script::Error("cell 3 failed");
        return cell;
    };
    // A script error does not leave LoadData, unlike the std::logic_error of a nested reload: the
    // fill just ends at row 3.
    tableView->LoadData(0, false);
    EXPECT_THAT(LiveRows(), ElementsAre(0, 1, 2));
    constexpr int FRAMES = 8;
    StepFrames(2);
    Fling(-40);
    EXPECT_THAT(LiveRows(), ElementsAre(0, 1, 2));
    int failures = 0;
    for (const std::string& error : log.errors) {
        EXPECT_THAT(error, testing::Not(testing::HasSubstr("duplicate")));
        failures += error.find("cell 3 failed") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(failures, 1);
    // LoadData accounts for one failure and each frame for one more at most, so 8 frames allow 9.
    EXPECT_LE(failures, 1 + FRAMES);
    log.errors.clear();
    source->then = nullptr;
    tableView->LoadData(0, false);
    ExpectContiguousCover();
}

TEST_F(SimpleTableViewTest, AFillFactorOutOfReasonIsRefusedOrBounded) {
    OpenTable(100000);
    for (float factor :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.0F, -1.0F}) {
        EXPECT_THROW(tableView->SetFillFactor(factor), std::invalid_argument) << factor;
    }
    // Written straight into the field, it is read within reason: at most eight viewports of the smallest rows.
    for (float factor : {std::numeric_limits<float>::infinity(), 1e30F, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(factor);
        // The field goes round the setter's check, so the bound has to hold when the fill reads
        // it. With 100000 rows, the source's end cannot be what stops the fill.
        tableView->FillFactor = factor;
        tableView->LoadData(0, false);
        // Eight viewports of 160 hold 64 rows of 20; the one more is the row that takes the sum
        // past the limit.
        EXPECT_LE(LiveRows().size(), 8U * 160 / 20 + 1);
        ExpectContiguousCover();
    }
}

TEST_F(SimpleTableViewTest, WithoutAPoolRootParkedCellsWaitUnderTheTableAndAreReused) {
    OpenTable(10000);
    tableView->_poolRoot = nullptr;
    tableView->LoadData(0, false);
    // Forty steps of 17 move the list 680 units, over four viewports, so cells are parked and
    // reused before the count is taken.
    for (int i = 0; i < 40; ++i) {
        scroll->MoveRelative({0, 17, 0});
        StepFrames(1, 1.0 / 60);
    }
    const int warm = source->created;
    // Clear parks the live cells too, so the content's children are now all the cells ever made.
    tableView->Clear();
    const SceneObject* content = list->Children().front().Get();
    EXPECT_EQ(static_cast<int>(content->Children().size()), warm);
    tableView->LoadData(0, false);
    EXPECT_EQ(source->created, warm);
    EXPECT_EQ(FirstRow(), 0) << testing::PrintToString(LiveRows());
    ExpectContiguousCover();
}

TEST_F(SimpleTableViewTest, ASteadyScrollAllocatesNothingOnceWarm) {
    OpenTable(10000);
    tableView->LoadData(0, false);
    // The warm-up lets pools and containers reach their full size, as growth later on would count
    // as an allocation.
    for (int i = 0; i < 400; ++i) {
        scroll->MoveRelative({0, 53, 0});
        StepFrames(1, 1.0 / 60);
    }
    const int warm = source->created;
    // Moves alone are counted first, then moves with a frame after each, so a failure tells which
    // of the two allocates.
    const std::size_t allocations = Quill::Testing::CountAllocations([&] {
        for (int i = 0; i < 200; ++i)
            scroll->MoveRelative({0, 53, 0});
    });
    EXPECT_EQ(allocations, 0U);
    const std::size_t frames = Quill::Testing::CountAllocations([&] {
        for (int i = 0; i < 200; ++i) {
            scroll->MoveRelative({0, 53, 0});
            StepFrames(1, 1.0 / 60);
        }
    });
    EXPECT_EQ(frames, 0U);
    EXPECT_EQ(source->created, warm);
    ExpectContiguousCover();
}

TEST_F(SimpleTableViewTest, ScriptsFillTheListThroughTablesAndWrongArgumentsRaise) {
    OpenTable(0);
    tableView->dataSource = nullptr;
    tableView->eventDelegate = nullptr;
    SetGlobal("view", Ref<UISimpleTableView>(tableView));
    SetGlobal("template", Ref<SceneObject>(screen->Find("Templates/Cell")));
    // Cells of 40 in a viewport of 160: nine make 360, the first sum past two viewports (320),
    // hence the nine made. After loading from 50, row 57 stands 280 below row 50, so it is not
    // visible although the fill reaches it.
    RunScript(R"lua(
        local made, picked = 0, {}
        view.dataSource = {
            NumberOfRows = function(self) return 100 end,
            CellForRowAtIndex = function(self, index)
                local cell = view:DequeueReusableCellWithIdentifier("row")
                if cell == nil then
                    cell = view:AllocNewCellWithIdentifier(template, "row")
                    made = made + 1
                end
                cell:GetComponent("ToolkitTexture").height = 40
                return cell
            end,
        }
        view.eventDelegate = { OnRowSelected = function(self, index) picked[#picked + 1] = index end }
        view:LoadData(0, true)
        assert(view:GetFirstVisibleIndex() == 0 and view.SelectedIndex == 0 and picked[1] == 0)
        assert(made == 9, made)
        assert(view:GetCellByIndex(8).Name == "row" and view:GetCellByIndex(9) == nil)
        view:LoadData(50, false)
        -- The nine parked cells come back.
        assert(made == 9 and view:IsVisible(50) and not view:IsVisible(57), made)
        assert(view.table ~= nil and view.scrollView ~= nil)
    )lua");
    EXPECT_THAT(ScriptError("view:LoadData('x', false)"), testing::HasSubstr("LoadData"));
    EXPECT_THAT(ScriptError("view:LoadData('x', false)"), testing::HasSubstr("UISimpleTableView"));
}

} // namespace
} // namespace Quill::UI::Testing
