/*
 * Plays touches, mouse moves and keys into the toolkit's camera and compares what the widgets hear
 * with the expected messages, mostly in exact order. ShowTwoPanels builds the scene and puts a
 * Recorder on its four widgets, all writing to the shared `heard`. Input is injected first and
 * then a frame is stepped, after which the messages can be read. Tests clear `heard` when only the
 * later messages matter.
 */
#include "engine/pointer_dispatcher.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/camera.h"
#include "toolkit/events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using namespace Vellum::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class CameraTest : public Stage {
protected:
    CameraTest() { BindToolkit(); }

    // The front panel comes first, so that only its depth can put it in front.
    SceneObject& ShowTwoPanels(const std::string& camera = "") {
        // At the centre A has the lowest widget depth, 0 against 9 for B and 2 for D, but its
        // panel has 5 against 1. A therefore wins only if panels are compared before widgets.
        SceneObject& shown = Show(UiScreen(UiPanel("Front", 5, Touchable("A", 0, 0, 40, 0)) + "," +
                                               UiPanel("Back", 1,
                                                       Touchable("D", 0, 0, 60, 2) + "," + Touchable("B", 0, 0, 60, 9) +
                                                           "," + Touchable("C", 0, 60, 30, 0)),
                                           camera));
        for (const char* name : {"Front/A", "Back/B", "Back/C", "Back/D"}) {
            SceneObject* object = shown.Find(name);
            object->AddComponent<Recorder>(&heard, object->Name());
        }
        StepFrames();
        return shown;
    }

    // Steps a frame for each phase, so a press and its release fall into different frames.
    static void Touch(int finger, TouchPhase phase, Vector2 position) {
        InjectTouch({finger, phase, position});
        StepFrames();
    }

    std::vector<std::string> heard;
};

TEST_F(CameraTest, APressDraggedOntoAnotherWidgetTellsEachItsPartInOrder) {
    ShowTwoPanels();
    Touch(1, TouchPhase::Began, At(0, 0));
    EXPECT_THAT(heard, ElementsAre("A select on", "A press down"));
    // Below the threshold nothing drags yet.
    Touch(1, TouchPhase::Moved, At(0, 3));
    Touch(1, TouchPhase::Moved, At(0, 60));
    Touch(1, TouchPhase::Moved, At(0, 65));
    Touch(1, TouchPhase::Ended, At(0, 65));
    // The first drag reports 0,60 although the finger moved only 57 since the frame before: the 3
    // held back below the threshold are included. The next reports just the 5 from 60 to 65. No
    // click follows, as the press became a drag.
    EXPECT_THAT(heard, ElementsAre("A select on", "A press down", "A drag start", "A drag 0,60", "C drag over A",
                                   "A drag 0,5", "C drag out A", "C drop A", "A drag end", "A press up"));
    EXPECT_EQ(ToolkitCamera::lastHit.collider->Owner().Name(), "C");
    EXPECT_EQ(ToolkitCamera::lastEventPosition, At(0, 65));
}

TEST_F(CameraTest, TheDeepestPanelWinsThenTheDeeperWidgetAndATapClicks) {
    SceneObject& shown = ShowTwoPanels();
    struct Case {
        Vector2 at;
        const char* clicked;
    };
    // A lies over B and D only by its panel's depth; B lies over D by its own.
    for (const Case& each : {Case{At(0, 0), "A"}, Case{At(0, -25), "B"}, Case{At(0, 60), "C"}}) {
        heard.clear();
        Touch(1, TouchPhase::Began, each.at);
        Touch(1, TouchPhase::Ended, each.at);
        const std::string name = each.clicked;
        EXPECT_THAT(heard, testing::IsSupersetOf({name + " press down", name + " press up", name + " click"})) << name;
        EXPECT_EQ(heard.back(), name + " click");
    }
    // Clipped away or off every collider, a touch is left to the canvas and the scene.
    EXPECT_EQ(Plinth::PointerDispatcher::HitAt(At(-45, -90)).target, nullptr);
    EXPECT_EQ(Plinth::PointerDispatcher::HitAt(At(0, 0)).target, shown.Find("Front/A"));
    EXPECT_FALSE(ToolkitCamera::Raycast(At(-45, -90)));
    // A miss also clears the last hit, so no collider stays behind from an earlier one.
    EXPECT_FALSE(ToolkitCamera::lastHit.collider);
    EXPECT_TRUE(ToolkitCamera::Raycast(At(0, 0)));
    EXPECT_EQ(ToolkitCamera::lastHit.collider->Owner().Name(), "A");
}

TEST_F(CameraTest, ASecondFingerIsIgnoredWithoutMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        SceneObject& shown = ShowTwoPanels(multiTouch ? "" : R"(, "allowMultiTouch": false)");
        heard.clear();
        Touch(1, TouchPhase::Began, At(0, 0));
        Touch(2, TouchPhase::Began, At(0, 60));
        // The second finger comes and goes while the first is still down, so A's click has to
        // arrive last in both rounds.
        Touch(2, TouchPhase::Ended, At(0, 60));
        Touch(1, TouchPhase::Ended, At(0, 0));
        const bool heardC = std::ranges::count(heard, std::string("C click")) == 1;
        EXPECT_EQ(heardC, multiTouch);
        EXPECT_EQ(heard.back(), "A click") << multiTouch;
        // Removed at once, so that the next round's touches cannot meet these panels.
        shown.DestroyImmediate();
    }
}

TEST_F(CameraTest, TheSelectedObjectHearsKeysAndSubmitsOnReturn) {
    ShowTwoPanels();
    Touch(1, TouchPhase::Began, At(0, 0));
    Touch(1, TouchPhase::Ended, At(0, 0));
    heard.clear();
    Plinth::Input::InjectKey({Plinth::Key::Return});
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("A key 13", "A submit"));
    heard.clear();
    // Pressing elsewhere moves the selection; pressing what is not the toolkit's ends it.
    Touch(1, TouchPhase::Began, At(0, 60));
    Touch(1, TouchPhase::Ended, At(0, 60));
    Touch(1, TouchPhase::Began, At(-45, -90));
    Touch(1, TouchPhase::Ended, At(-45, -90));
    // The old selection ends before the new one begins, and both come before the press itself.
    EXPECT_THAT(heard,
                ElementsAre("A select off", "C select on", "C press down", "C press up", "C click", "C select off"));
    EXPECT_EQ(ToolkitCamera::SelectedObject(), nullptr);
}

TEST_F(CameraTest, TheMouseHoversWheelsAndAsksForATooltipWhenItRests) {
    ShowTwoPanels();
    Plinth::Input::InjectMouse(At(0, 60));
    // The mouse rests for nine frames so that the tooltip is up before the wheel turns.
    StepFrames(9);
    Plinth::Input::InjectWheel({1, -2});
    StepFrames();
    Plinth::Input::InjectMouse(At(-45, -90));
    StepFrames();
    // The wheel is heard twice: as a scroll with its vertical part alone, and as a pan with both
    // parts.
    EXPECT_THAT(heard, ElementsAre("C hover in", "C tooltip show", "C scroll -2", "C pan 1,-2", "C tooltip hide",
                                   "C hover out"));
}

TEST_F(CameraTest, TwoQuickClicksMakeADoubleClick) {
    ShowTwoPanels();
    for (int tap = 0; tap < 3; ++tap) {
        // Press and release go into the same frame, which Touch cannot do, so the clicks come one
        // frame of 0.1 apart.
        InjectTouch({1, TouchPhase::Began, At(0, 0)});
        InjectTouch({1, TouchPhase::Ended, At(0, 0)});
        StepFrames(1, 0.1);
    }
    EXPECT_EQ(std::ranges::count(heard, std::string("A click")), 3);
    // The second click completes a pair and uses it up; the third must not form another with it.
    EXPECT_EQ(std::ranges::count(heard, std::string("A double click")), 1);
}

} // namespace
} // namespace Vellum
