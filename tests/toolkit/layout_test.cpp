/*
 * Checks where tables and grids place their child widgets. Each test builds a small scene of
 * textures with known sizes, sets the layout's fields, lets it run by Reposition or by stepping a
 * frame, and compares local positions with places worked out by hand. Y points upwards, so rows
 * below the start have negative y.
 */
#include "engine/application.h"
#include "support/frames.h"
#include "toolkit/grid.h"
#include "toolkit/table.h"
#include "toolkit/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

SceneObject& Square(const std::string& name, SceneObject& parent, int width, int height) {
    SceneObject& object = SceneObject::Create(name, &parent);
    object.AddComponent<ToolkitTexture>()->SetDimensions(width, height);
    return object;
}

// Positions are relative to the parent, and z is not compared. The name is printed because one
// test checks several objects and carries on after a mismatch.
void ExpectAt(const SceneObject& object, float x, float y) {
    EXPECT_FLOAT_EQ(object.LocalPosition().x, x) << object.Name();
    EXPECT_FLOAT_EQ(object.LocalPosition().y, y) << object.Name();
}

class LayoutTest : public testing::Test {
protected:
    ~LayoutTest() override { Plinth::Application::Shutdown(); }
};

// Two columns of widgets centred on their places: A (40 by 20) and C (60 by 30) in the first row, D (20 by 20, with
// a large shadow that the table leaves out) in the second; B is inactive.
TEST_F(LayoutTest, TableSizesCellsByTheirChildrenAndSkipsHiddenAndExcludedOnes) {
    // From the top left, A's centre lies 5 + 20 across and 5 + 10 down, and C's lies 50 + 5 + 30
    // across. Center shifts these places by half the table, (-60, 35), and BottomRight by the
    // whole of it, (-120, 70).
    struct Case {
        Pivot pivot;
        Vector2 a, c, d;
    };
    // Cells of 40 and 60 by 30 and 20, with 5 around each: the table is 120 by 70.
    const Case cases[] = {
        {Pivot::TopLeft, {25, -15}, {85, -20}, {15, -55}},
        {Pivot::Center, {-35, 20}, {25, 15}, {-45, -20}},
        {Pivot::BottomRight, {-95, 55}, {-35, 50}, {-105, 15}},
    };
    for (const Case& each : cases) {
        SceneObject& object = SceneObject::Create("Table");
        SceneObject& a = Square("A", object, 40, 20);
        SceneObject& b = Square("B", object, 500, 500);
        // If B were counted, it would take the second column, push C into the next row and swell
        // its own row and column to 510.
        b.SetActive(false);
        SceneObject& c = Square("C", object, 60, 30);
        SceneObject& d = Square("D", object, 20, 20);
        Square("Shadow", d, 100, 100);
        auto table = object.AddComponent<ToolkitTable>();
        table->columns = 2;
        table->padding = {5, 5};
        table->pivot = each.pivot;
        // Children are left out by object name. With the shadow counted, D's cell would be 110 by
        // 110 and the table 180 by 150.
        table->m_ExcludeGoNameList = {"Shadow"};
        int told = 0;
        table->onReposition = [&] { ++told; };
        table->Reposition();
        ExpectAt(a, each.a.x, each.a.y);
        ExpectAt(b, 0, 0);
        ExpectAt(c, each.c.x, each.c.y);
        ExpectAt(d, each.d.x, each.d.y);
        EXPECT_EQ(told, 1);
        object.Destroy();
    }
}

TEST_F(LayoutTest, TableGrowsUpwardsAndKeepsHiddenChildrenWhenAskedTo) {
    SceneObject& object = SceneObject::Create("Table");
    SceneObject& first = Square("First", object, 20, 20);
    SceneObject& hidden = Square("Hidden", object, 20, 40);
    hidden.SetActive(false);
    SceneObject& last = Square("Last", object, 20, 20);
    auto table = object.AddComponent<ToolkitTable>();
    table->columns = 1;
    table->direction = ToolkitTable::Direction::Up;
    table->hideInactive = false;
    table->pivot = Pivot::BottomLeft;
    // The heights stack from the bottom as 0 to 20, 20 to 60 and 60 to 80, so the centres lie at
    // 10, 40 and 70. Without the hidden child, the last would lie at 30.
    table->Reposition();
    ExpectAt(first, 10, 10);
    ExpectAt(hidden, 10, 40);
    ExpectAt(last, 10, 70);
}

TEST_F(LayoutTest, GridFillsLinesOfCellsInItsArrangement) {
    // The fifth child has index 4: Horizontal puts it in column 4 % 2 = 0 of row 4 / 2 = 2, and
    // Vertical swaps the two. Center shifts by half the span between the outer cells, here (-50,
    // 50).
    struct Case {
        ToolkitGrid::Arrangement arrangement;
        Pivot pivot;
        Vector2 fourth, fifth;
    };
    // Five children, two to a line, cells of 100 by 50; the second child is inactive.
    const Case cases[] = {
        {ToolkitGrid::Arrangement::Horizontal, Pivot::TopLeft, {100, -50}, {0, -100}},
        {ToolkitGrid::Arrangement::Vertical, Pivot::TopLeft, {100, -50}, {200, 0}},
        {ToolkitGrid::Arrangement::Horizontal, Pivot::Center, {50, 0}, {-50, -50}},
    };
    for (const Case& each : cases) {
        SceneObject& object = SceneObject::Create("Grid");
        std::vector<SceneObject*> children;
        for (const char* name : {"0", "Off", "1", "2", "3", "4"})
            children.push_back(&Square(name, object, 10, 10));
        children[1]->SetActive(false);
        auto grid = object.AddComponent<ToolkitGrid>();
        grid->arrangement = each.arrangement;
        grid->pivot = each.pivot;
        grid->maxPerLine = 2;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->Reposition();
        // The inactive child takes no cell, so indices 4 and 5 are the fourth and fifth active
        // children.
        ExpectAt(*children[4], each.fourth.x, each.fourth.y);
        ExpectAt(*children[5], each.fifth.x, each.fifth.y);
        ExpectAt(*children[1], 0, 0);
        object.Destroy();
    }
}

TEST_F(LayoutTest, AskingToRepositionPlacesTheChildrenAtTheNextUpdateInNameOrder) {
    SceneObject& object = SceneObject::Create("Grid");
    SceneObject& b = Square("B", object, 10, 10);
    SceneObject& a = Square("A", object, 10, 10);
    auto grid = object.AddComponent<ToolkitGrid>();
    grid->cellWidth = 30;
    // The grid places its children in its first frame without being asked, in the order they were
    // created.
    Quill::Testing::StepFrames(1);
    ExpectAt(b, 0, 0);
    ExpectAt(a, 30, 0);

    grid->sorting = ToolkitLayout::Sorting::Alphabetic;
    // The request is a flag that the next update carries out and then clears.
    grid->SetRepositionNow(true);
    Quill::Testing::StepFrames(1);
    EXPECT_FALSE(grid->RepositionNow());
    ExpectAt(a, 0, 0);
    ExpectAt(b, 30, 0);
}

} // namespace
} // namespace Vellum
