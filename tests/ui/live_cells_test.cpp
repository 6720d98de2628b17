/*
 * Checks the helpers that list views use for their live cells: the measuring of a cell's box and
 * the ordered container of entries. For the boxes, the toolkit's own results serve as the expected
 * values, and each kind of cell is built, measured both ways and removed again. For the container,
 * entries are taken from the ends and from within, then pushed through it in a sliding window, and
 * the order left over is compared.
 */
#include "engine/application.h"
#include "toolkit/texture.h"
#include "toolkit/vellum_math.h"
#include "ui/live_cells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Plinth::Vector3;
using Vellum::Bounds;
using Vellum::ToolkitTexture;
using Vellum::VellumMath;

class LiveCellsTest : public testing::Test {
protected:
    // gtest makes a new fixture for each test, so the engine is shut down after each one.
    ~LiveCellsTest() override { Plinth::Application::Shutdown(); }
};

MATCHER_P(IsNear, expected, "") {
    // The tolerance is an absolute distance between the two points. A distance that is not a
    // number fails, because the comparison is then false.
    return (arg - expected).Length() < 1e-3;
}

// Uses EXPECT, so one wrong corner does not hide the others; `what` tells which case and which box
// failed.
void ExpectSameBox(const Bounds& measured, const Bounds& toolkit, const std::string& what) {
    EXPECT_THAT(measured.Min(), IsNear(toolkit.Min())) << what;
    EXPECT_THAT(measured.Max(), IsNear(toolkit.Max())) << what;
}

// Returns the widget so that a case can go on to set its pivot or disable it. The sides may
// differ.
ToolkitTexture& AddSquare(SceneObject& object, int width, int height) {
    ToolkitTexture& texture = *object.AddComponent<ToolkitTexture>();
    texture.SetDimensions(width, height);
    return texture;
}

// The views measure a cell of one widget by a shorter road than the toolkit; every kind of cell must come out as the
// toolkit measures it.
TEST_F(LiveCellsTest, ACellMeasuresAsTheToolkitMeasuresIt) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& cell)> build;
        std::vector<std::string> exclude;
    };
    const std::vector<Case> cases{
        {"one widget", [](SceneObject& cell) { AddSquare(cell, 100, 40); }, {}},
        {"turned",
         [](SceneObject& cell) {
             AddSquare(cell, 100, 40);
             // In the world the corners of a 100 by 40 widget turned by 30 degrees span about
             // 106.6 by 84.6.
             cell.SetLocalEulerAngles({0, 0, 30});
         },
         {}},
        {"mirrored and stretched",
         [](SceneObject& cell) {
             AddSquare(cell, 100, 40);
             // The negative scale swaps left and right, so the smallest corner must be sought anew
             // after the transform.
             cell.SetLocalScale({-2, 0.5F, 1});
         },
         {}},
        {"under a turned parent",
         [](SceneObject& cell) {
             AddSquare(cell, 60, 60).SetPivot(Vellum::Pivot::TopLeft);
             // The tilt about x moves corners out of the plane, so the depth of the box is tested
             // too.
             cell.Parent()->SetLocalEulerAngles({20, 0, 45});
         },
         {}},
        {"disabled", [](SceneObject& cell) { AddSquare(cell, 100, 40).SetEnabled(false); }, {}},
        {"left out by name", [](SceneObject& cell) { AddSquare(cell, 100, 40); }, {"Cell"}},
        {"two widgets",
         [](SceneObject& cell) {
             AddSquare(cell, 100, 40);
             // Neither widget covers the other: together they span 100 by 200, which measuring
             // just one would miss.
             AddSquare(cell, 20, 200);
         },
         {}},
        {"with an active child",
         [](SceneObject& cell) {
             AddSquare(cell, 100, 40);
             SceneObject& badge = SceneObject::Create("Badge", &cell);
             badge.SetLocalPosition({80, 30, 0});
             AddSquare(badge, 30, 30);
         },
         {}},
        {"with an inactive child",
         [](SceneObject& cell) {
             AddSquare(cell, 100, 40);
             SceneObject& badge = SceneObject::Create("Badge", &cell);
             // So far off that counting the badge on one side only would show up as a large
             // difference.
             badge.SetLocalPosition({500, 0, 0});
             AddSquare(badge, 30, 30);
             badge.SetActive(false);
         },
         {}},
        {"inactive",
         [](SceneObject& cell) {
             AddSquare(cell, 100, 40);
             cell.SetActive(false);
         },
         {}},
    };
    for (const Case& each : cases) {
        SceneObject& list = SceneObject::Create("List");
        list.SetLocalPosition({-30, 250, 0});
        SceneObject& cell = SceneObject::Create("Cell", &list);
        // Unless the case turns the list, the cell stands at (-15, 180, 0) in the world, so its
        // own box and its world box cannot be mistaken for each other.
        cell.SetLocalPosition({15, -70, 0});
        each.build(cell);
        const Bounds own = VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, false, true, each.exclude);
        const Bounds world = VellumMath::CalculateAbsoluteWidgetBounds(&cell, each.exclude);
        // One call yields both boxes; the two single-box functions must agree with the toolkit as
        // well.
        const CellBox box = MeasureCell(cell, each.exclude);
        ExpectSameBox(box.own, own, std::string(each.name) + ", own box");
        ExpectSameBox(OwnCellBounds(cell, each.exclude), own, std::string(each.name) + ", own box alone");
        ExpectSameBox(box.world, world, std::string(each.name) + ", world box");
        ExpectSameBox(AbsoluteCellBounds(cell, each.exclude), world, std::string(each.name) + ", world box alone");
        list.DestroyImmediate();
    }
}

// Cells leave a list at either end and now and then from within; the rest keep their order.
TEST_F(LiveCellsTest, EntriesKeepTheirOrderWhereverOneLeaves) {
    OrderedEntries<int> entries;
    for (int i = 0; i < 10; ++i)
        entries.emplace_back(i);
    // The value must be present, since the result of the search is erased unchecked. It is taken
    // by copy, so passing `entries.front()` stays valid while that entry goes.
    const auto erase = [&](int value) { entries.erase(std::ranges::find(entries, value)); };
    erase(0);
    erase(9);
    erase(2);
    erase(7);
    EXPECT_THAT(entries, testing::ElementsAre(1, 3, 4, 5, 6, 8));
    EXPECT_EQ(entries.front(), 1);
    // New entries go last even once those at the front are gone, and the room they left is used again.
    for (int i = 10; i < 30; ++i) {
        entries.emplace_back(i);
        erase(entries.front());
    }
    // Twenty rounds add 10 to 29 and drop twenty from the front: the six left from before, then 10
    // to 23.
    EXPECT_THAT(entries, testing::ElementsAre(24, 25, 26, 27, 28, 29));
    while (!entries.empty())
        erase(entries.front());
    entries.emplace_back(42);
    EXPECT_THAT(entries, testing::ElementsAre(42));
}

} // namespace
} // namespace Quill::UI
