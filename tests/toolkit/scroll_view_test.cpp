/*
 * Scrolls lists by drag, touch, wheel, scroll bar and script, and checks where the content stands
 * and which callbacks ran. A test opens a screen built from JSON text, moves the view, and steps
 * frames where a spring or momentum needs time. The list object itself moves while its panel's
 * clip offset moves the opposite way, so the visible window stays still. Tests that open several
 * screens in a loop destroy the old root before the next one is shown.
 */
#include "drawing/stage.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/center_on_child.h"
#include "toolkit/drag_scroll_view.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_view.h"
#include "toolkit/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Vellum {
namespace {

using namespace Plinth::Testing;

// A root of 200 units over the stage's 200 pixels, so that a unit is a pixel, with a list that shows 100 by 100
// around the screen's middle. The list's content, spliced in, is given in the list's space.
std::string Screen(const std::string& list, const std::string& content, const std::string& siblings = "") {
    // The arguments are pasted in as they are, so extra properties in list and extra objects in
    // siblings must begin with a comma.
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] },
                               { "class": "ToolkitCamera" }],
                "children": [{ "name": "List",
                               "components": [{ "class": "ToolkitPanel", "clipping": "SoftClip",
                                                "baseClipRegion": [0, 0, 100, 100], "clipSoftness": [0, 0] },
                                              { "class": "ToolkitScrollView" )" +
           list + R"( }], "children": [)" + content + "] }" + siblings + "] }";
}

std::string Square(const std::string& name, int x, int y, int width, int height, const std::string& color) {
    // Doubled braces come out as single ones in the JSON; the bare pairs take the arguments in
    // order.
    return fmt::format(R"({{ "name": "{}", "position": [{}, {}, 0],
                             "components": [{{ "class": "ToolkitTexture", "width": {}, "height": {}, "color": {} }}] }})",
                       name, x, y, width, height, color);
}

// Three squares of 100 stacked downwards from the clip's top: the content runs from 50 down to -250.
const std::string COLUMN = Square("Red", 0, 0, 100, 100, "[1, 0, 0, 1]") + "," +
                           Square("Green", 0, -100, 100, 100, "[0, 1, 0, 1]") + "," +
                           Square("Blue", 0, -200, 100, 100, "[0, 0, 1, 1]");

class ScrollViewTest : public Stage {
protected:
    ScrollViewTest() { BindToolkit(); }

    // The callbacks are attached before the first frame, so a stray drag or stop during start-up
    // would show in the counters. The counters belong to the fixture and are not reset here, so a
    // test that opens a second screen and counts again must clear them itself.
    void Open(const std::string& list, const std::string& content = COLUMN, const std::string& siblings = "") {
        SceneObject& shown = Show(Screen(list, content, siblings));
        object = shown.Find("List");
        view = object->GetComponent<ToolkitScrollView>();
        panel = object->GetComponent<ToolkitPanel>();
        view->onDragStarted.Add([this] { ++started; });
        view->onDragFinished.Add([this] { ++finished; });
        view->onMomentumMove.Add([this] { ++glided; });
        view->onStoppedMoving.Add([this] { ++stopped; });
        Frame();
    }

    static void Frame(int count = 1) { Quill::Testing::StepFrames(count); }

    // With COLUMN the content is 300 high in a clip of 100, which leaves 200 to travel. At 0 its
    // top meets the clip's top at 50; at 200 its bottom has risen from -250 to -50, the clip's
    // lower edge.
    float Y() const { return object->LocalPosition().y; }

    // The clip stays where it is on the screen, whatever the content does.
    void ExpectClipInPlace() const {
        // The clip offset is given in the list's own space, so it has to cancel the list's
        // position: at y = -40 the offset is 40.
        EXPECT_FLOAT_EQ(panel->ClipOffset().x, -object->LocalPosition().x);
        EXPECT_FLOAT_EQ(panel->ClipOffset().y, -object->LocalPosition().y);
    }

    SceneObject* object = nullptr;
    ToolkitScrollView* view = nullptr;
    ToolkitPanel* panel = nullptr;
    int started = 0;
    int finished = 0;
    int glided = 0;
    int stopped = 0;
};

TEST_F(ScrollViewTest, ContentDraggedPastItsEndSpringsBackWhenLetGo) {
    Open(R"(, "movement": "Vertical")");
    view->Press(true);
    // The first move only tells a drag from a tap.
    view->Drag({0, -3});
    view->Drag({0, -40});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(view->IsDragging());
    // Exactly -40 and not -43, because the first move of -3 is used up in starting the drag.
    EXPECT_FLOAT_EQ(Y(), -40);
    ExpectClipInPlace();
    Frame();
    view->Press(false);
    EXPECT_EQ(finished, 1);
    Frame();
    // One frame later the spring is under way but not done, so the content lies strictly between
    // -40 and its end at 0.
    EXPECT_GT(Y(), -40);
    EXPECT_LT(Y(), 0);
    // Letting go is not the same as stopping: onStoppedMoving has to wait until the spring has
    // come to rest.
    EXPECT_EQ(stopped, 0);

    Frame(20);
    EXPECT_FLOAT_EQ(Y(), 0);
    ExpectClipInPlace();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(ScrollViewTest, AFingerOnAnEntryDragsTheListThroughTheUiCamera) {
    Open(R"(, "movement": "Vertical")",
         R"({ "name": "Entry", "components": [{ "class": "ToolkitTexture", "width": 100, "height": 100 },
                                             { "class": "Plinth.BoxCollider", "size": [100, 100, 0] },
                                             { "class": "ToolkitDragScrollView" }] })");
    // The template names no scroll view for the entry, so the component has found the one above it
    // by itself.
    EXPECT_EQ(object->Find("Entry")->GetComponent<ToolkitDragScrollView>()->ScrollView(), view);
    // A frame follows each injected touch so that its phase is handled before the next one
    // arrives.
    const auto touch = [](Plinth::TouchPhase phase, float y) {
        // Pixels from the bottom left; the screen's middle is (50, 100).
        Plinth::Input::InjectTouch({1, phase, {50, 100 + y}});
        Frame();
    };
    touch(Plinth::TouchPhase::Began, 0);
    EXPECT_TRUE(view->IsPressed());
    // The move that makes it a drag, past the camera's threshold, only starts it; the next one moves the list.
    touch(Plinth::TouchPhase::Moved, -45);
    // The finger goes from 0 to -45 to start the drag and then to -85, so the list moves by the
    // last 40 and not by 85.
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(Y(), 0);
    touch(Plinth::TouchPhase::Moved, -85);
    EXPECT_FLOAT_EQ(Y(), -40);
    touch(Plinth::TouchPhase::Ended, -85);
    EXPECT_FALSE(view->IsPressed());
    EXPECT_EQ(finished, 1);
    Frame(20);
    // The entry is as high as the clip, so there is nowhere to scroll to and the list returns to
    // 0.
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ScrollViewTest, MomentumCarriesTheContentOnAfterReleaseAndWearsOff) {
    struct Case {
        const char* effect;
        float perDrag;
        // Where it comes to rest, when that is exact: the bottom end lies at 200.
        std::optional<float> rest;
    };
    // With 50 a drag the content is released at 100 and has speed enough to run to the end at 200.
    // With 10 it is released at 20 and must come to rest by itself, somewhere above 30 and short
    // of 200.
    const Case cases[] = {
        {"MomentumAndSpring", 50, 200},
        {"Momentum", 50, 200},
        {"MomentumAndSpring", 10, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.effect) + " " + std::to_string(each.perDrag));
        Open(fmt::format(R"(, "movement": "Vertical", "dragEffect": "{}")", each.effect));
        view->Press(true);
        // This move is used up in starting the drag, which is why the released position is exactly
        // twice perDrag.
        view->Drag({0, 1});
        view->Drag({0, each.perDrag});
        Frame();
        view->Drag({0, each.perDrag});
        view->Press(false);
        const float released = Y();
        EXPECT_FLOAT_EQ(released, 2 * each.perDrag);
        Frame();
        EXPECT_GT(Y(), released);
        EXPECT_GE(glided, 1);
        Frame(40);
        const float rest = Y();
        // Five more frames without any change show that the content is at rest and not merely
        // slow.
        Frame(5);
        EXPECT_FLOAT_EQ(Y(), rest);
        if (each.rest)
            EXPECT_FLOAT_EQ(rest, *each.rest);
        else
            EXPECT_THAT(rest, testing::AllOf(testing::Gt(released + 10), testing::Lt(200)));
        ExpectClipInPlace();
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(view->currentMomentum, Vector3{});
        object->Root().DestroyImmediate();
        // The fixture lives through the whole loop, so without this the counts of one case would
        // add to those of the next.
        started = finished = glided = stopped = 0;
    }
}

TEST_F(ScrollViewTest, WheelAndPanMoveTheContentWithinItsEnds) {
    Open(R"(, "movement": "Vertical")");
    // A turn down goes on towards the end.
    view->Scroll(-1);
    Frame(40);
    // The distance depends on how the wheel's push fades, so the test asks for a clear move within
    // the end and not for a number.
    EXPECT_GT(Y(), 10);
    EXPECT_LE(Y(), 200);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(view->scrollAmount, 0);
    view->Scroll(4);
    Frame(40);
    // Four turns up would carry the content beyond its top, yet it comes to rest exactly at 0.
    EXPECT_FLOAT_EQ(Y(), 0);
    ExpectClipInPlace();

    view->Pan({0, 1000});
    // Pan acts without a frame and stops at the end: 1000 is cut to 200, and panning back by 30
    // then gives 170.
    EXPECT_FLOAT_EQ(Y(), 200);
    view->Pan({0, -30});
    EXPECT_FLOAT_EQ(Y(), 170);
    ExpectClipInPlace();
}

TEST_F(ScrollViewTest, DragFollowsTheMovementAndLeavesAloneAnAxisWhereTheContentFits) {
    struct Case {
        const char* list;
        Vector2 moved;
    };
    // The content is as wide as the clip, and three times as high.
    const Case cases[] = {
        {R"(, "movement": "Vertical", "restrictWithinPanel": false)", {0, 30}},
        {R"(, "movement": "Custom", "customMovement": [0.5, 0.5], "restrictWithinPanel": false)", {15, 15}},
        {R"(, "movement": "Unrestricted", "disableDragIfFits": true, "restrictWithinPanel": false)", {0, 30}},
    };
    // The move of {1, 1} starts the drag, so {30, 30} alone counts: half of it on both axes for
    // the custom movement, and y alone in the other two cases. No bounds are enforced, so the
    // position after release is that of the drag.
    for (const Case& each : cases) {
        Open(each.list);
        view->Press(true);
        view->Drag({1, 1});
        view->Drag({30, 30});
        view->Press(false);
        EXPECT_FLOAT_EQ(object->LocalPosition().x, each.moved.x) << each.list;
        EXPECT_FLOAT_EQ(Y(), each.moved.y) << each.list;
        object->Root().DestroyImmediate();
    }
}

TEST_F(ScrollViewTest, DragAmountsPlaceTheContentBetweenItsEnds) {
    Open(R"(, "movement": "Vertical")");
    struct Case {
        float softness;
        float y;
        float place;
        bool reachBottom;
    };
    const Case cases[] = {
        {0, 0, 0, false}, {0, 1, 200, true}, {0, 0.5F, 100, false}, {10, 1, 210, true}, {10, 0, -10, false},
    };
    // Softness widens the way at both ends: with 10 it runs from -10 to 210, with 0 from 0 to 200.
    // The middle is 100 either way, so starting there shows that CalTargetDragAmoutPos moves
    // nothing before SetDragAmount does.
    for (const Case& each : cases) {
        panel->SetClipSoftness({0, each.softness});
        view->SetDragAmount(0, 0.5F, false);
        const Vector3 target = view->CalTargetDragAmoutPos(0, each.y);
        EXPECT_FLOAT_EQ(target.y, each.place) << each.softness << " " << each.y;
        EXPECT_FLOAT_EQ(target.x, 0);
        EXPECT_FLOAT_EQ(Y(), 100) << "the target is only computed";
        view->SetDragAmount(0, each.y, false);
        EXPECT_FLOAT_EQ(Y(), each.place) << each.softness << " " << each.y;
        ExpectClipInPlace();
        EXPECT_EQ(view->ReachBottom(), each.reachBottom) << each.softness << " " << each.y;
    }

    panel->SetClipSoftness({0, 0});
    view->contentPivot = Pivot::BottomLeft;
    // ResetPosition goes to the end that contentPivot names: the bottom pivot gives 200, the top
    // one gives 0.
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 200);
    view->contentPivot = Pivot::TopLeft;
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 0);

    // Without a clip height the bottom is measured against the screen's height.
    panel->SetBaseClipRegion({0, 0, 100, 0});
    EXPECT_FALSE(view->ReachBottom());
    view->MoveRelative({0, 50, 0});
    EXPECT_TRUE(view->ReachBottom());
    panel->SetBaseClipRegion({0, 0, 100, 100});

    // A list that does not move that way, or content without height, stays where it is.
    view->movement = ToolkitScrollView::Movement::Horizontal;
    EXPECT_EQ(view->CalTargetDragAmoutPos(0, 1), object->LocalPosition());
    view->movement = ToolkitScrollView::Movement::Vertical;
    for (const char* name : {"Red", "Green", "Blue"})
        object->Find(name)->GetComponent<ToolkitTexture>()->SetEnabled(false);
    // The view has to be told that its bounds are out of date once the three textures are
    // disabled; the next call then measures content without height.
    view->InvalidateBounds();
    EXPECT_EQ(view->CalTargetDragAmoutPos(0, 1), object->LocalPosition());
}

TEST_F(ScrollViewTest, WhatLiesOutsideTheClipIsNotDrawnAndMovesWithTheContent) {
    Open(R"(, "movement": "Vertical")");
    // Stage pixels count from the top; the clip covers rows 50 to 150.
    EXPECT_THAT(ScreenAt(50, 100), Near(RED));
    // Red covers rows 50 to 150 and green would begin at row 150, so 145 and 160 lie on either
    // side of the clip's lower edge.
    EXPECT_THAT(ScreenAt(50, 145), Near(RED));
    EXPECT_THAT(ScreenAt(50, 160), Near(BLACK)) << "green lies there, below the clip";

    // Moving up by 100 puts green exactly into the clip, with red ending at row 50 and blue
    // beginning at row 150.
    view->MoveRelative({0, 100, 0});
    Frame();
    EXPECT_THAT(ScreenAt(50, 100), Near(GREEN));
    EXPECT_THAT(ScreenAt(50, 55), Near(GREEN));
    EXPECT_THAT(ScreenAt(50, 40), Near(BLACK)) << "red lies there, above the clip";
    EXPECT_THAT(ScreenAt(50, 160), Near(BLACK)) << "blue lies there, below the clip";
}

TEST_F(ScrollViewTest, ScrollBarShowsThePlaceOfTheContentAndMovesIt) {
    Open(R"(, "movement": "Vertical", "verticalScrollBar": { "$object": "Bar", "$component": "ToolkitScrollBar" })",
         COLUMN,
         R"(, { "name": "Bar", "position": [40, 0, 0],
               "components": [{ "class": "ToolkitTexture", "width": 20, "height": 100 },
                              { "class": "ToolkitScrollBar", "fillDirection": "TopToBottom",
                                "foregroundWidget": { "$object": "Bar", "$component": "ToolkitTexture" } }] })");
    auto* bar = object->Parent()->Find("Bar")->GetComponent<ToolkitScrollBar>();
    ASSERT_EQ(view->VerticalScrollBar(), bar);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    // The bar's size is the visible share of the content: 100 of 300.
    EXPECT_FLOAT_EQ(bar->BarSize(), 1.0F / 3);

    view->SetDragAmount(0, 0.5F, true);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5F);
    EXPECT_FLOAT_EQ(Y(), 100);
    // The handle covers the middle third of the bar.
    const Vector4 region = bar->foregroundWidget->DrawRegion();
    // A handle of 1/3 leaves a free way of 2/3. At a value of 0.5 it starts at 0.5 * 2/3 = 1/3 and
    // ends at 2/3.
    EXPECT_FLOAT_EQ(region.y, 1.0F / 3);
    EXPECT_FLOAT_EQ(region.w, 2.0F / 3);

    // The link works the other way too: setting the bar moves the content at once, with no frame
    // between.
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(Y(), 200);
    ExpectClipInPlace();

    // Dragging the handle down by a sixth of the bar moves it half of its free way.
    bar->SetValue(0);
    int dragged = 0;
    bar->onDragFinished.Add([&] { ++dragged; });
    bar->Press(true);
    // The bar is 100 high and its handle a third of that, so about 66.7 is free. Moving down by
    // 33.3 is half of it, which gives a value of 0.5 and puts the content at 100. Thirds are not
    // exact in floating point, hence the tolerances below.
    bar->Drag({0, -100.0F / 3});
    bar->Press(false);
    EXPECT_NEAR(bar->Value(), 0.5, 1e-5);
    EXPECT_NEAR(Y(), 100, 1e-3);
    EXPECT_EQ(dragged, 1);
}

TEST_F(ScrollViewTest, CenterOnChildSpringsTheChildToTheMiddleOfTheClip) {
    std::string cells;
    for (int i = 0; i < 5; ++i)
        cells += (i ? "," : "") + Square(std::to_string(i), 0, 0, 100, 100, "[1, 1, 1, 1]");
    Open(R"(, "movement": "Horizontal")", R"({ "name": "Row", "components": [{ "class": "ToolkitGrid",
        "cellWidth": 100 }, { "class": "ToolkitCenterOnChild", "springStrength": 13 }], "children": [)" +
                                              cells + "] }");
    // The five cells are all written at 0 and the grid spreads them 100 apart, so cell 3 stands at
    // 300 and the list must move to -300 to centre it.
    auto* centre = object->Find("Row")->GetComponent<ToolkitCenterOnChild>();
    SceneObject* centred = nullptr;
    centre->onCenter = [&](SceneObject* child) { centred = child; };
    // The grid has moved the cells since the screen was built, so the view is made to measure its
    // content afresh before it is asked to centre one.
    view->InvalidateBounds();

    centre->CenterOn(object->Find("Row/3"));
    Frame(20);
    EXPECT_FLOAT_EQ(object->LocalPosition().x, -300);
    ExpectClipInPlace();
    EXPECT_EQ(centred, object->Find("Row/3"));
    EXPECT_EQ(centre->CenteredObject(), centred);

    // Let go nearer the next child, it centres that one.
    view->Press(true);
    view->Drag({-1, 0});
    // From -300 this leads to -370, which is 30 from cell 4 at -400 and 70 from cell 3, so cell 4
    // wins.
    view->Drag({-70, 0});
    view->Press(false);
    Frame(20);
    EXPECT_FLOAT_EQ(object->LocalPosition().x, -400);
    EXPECT_EQ(centred, object->Find("Row/4"));
}

TEST_F(ScrollViewTest, ScriptsDriveTheScrollViewAndMayReplaceHowItKeepsWithinBounds) {
    Open(R"(, "movement": "Vertical")");
    // Blue is left out of the bounds, so they cover red and green: 50 down to -150. They are taken
    // relative to the list and so do not change though it has been scrolled to its end. The
    // replacement stores its argument in a global, which a later script can read.
    Quill::Testing::RunScript(R"(
        local list = root:Find("List")
        local view = list:GetComponent(ToolkitScrollView)
        view:SetDragAmount(0, 1, false)
        assert(view.ReachBottom)
        local bounds = VellumMath.CalculateRelativeWidgetBounds(list, list, false, true, { "Blue" })
        assert(bounds.min.y == -150 and bounds.max.y == 50, tostring(bounds.min.y))
        hotfix(ToolkitScrollView, "RestrictWithinBounds", function(self, instant) restricted = instant return false end)
    )");
    // The drag leads from 200 to 160, well within the ends, and letting go still calls
    // RestrictWithinBounds. It passes false for instant, and the script's version receives it.
    view->Press(true);
    view->Drag({0, 1});
    view->Drag({0, -40});
    view->Press(false);
    EXPECT_EQ(Quill::Testing::RunScript<bool>("return restricted"), false);
    // A string where a number is expected must end in a script error that names the method, not in
    // a silent conversion.
    EXPECT_THAT(Quill::Testing::ScriptError("root:Find('List'):GetComponent(ToolkitScrollView):SetDragAmount('x')"),
                testing::HasSubstr("SetDragAmount"));
}

} // namespace
} // namespace Vellum
