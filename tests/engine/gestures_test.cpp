/*
 * Feeds made-up touches and wheel turns to the gesture recogniser and checks which gestures come
 * out, in which order and with which measures. Play injects one touch and then steps frames, so a
 * gesture can depend on held time as well as distance. Heard gathers what listeners are told,
 * while a Target on a scene object gathers the handler names of gestures made over it. The
 * recogniser is started before the fixture's listener is attached.
 */
#include "engine/box_collider.h"
#include "engine/gestures.h"
#include "engine/graphics/camera.h"
#include "engine/pointer_dispatcher.h"
#include "engine/screen.h"
#include "support/frames.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace Plinth {
namespace {

using namespace Quill::Testing;
using enum GestureKind;
using enum TouchPhase;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// What the recogniser tells its listeners, kept as it was told.
class Heard final : public Quill::Object {
public:
    Heard() { Gestures::AddListener({this, &Heard::Hear}); }
    ~Heard() override { Gestures::RemoveListener({this, &Heard::Hear}); }

    std::vector<GestureKind> Kinds() const {
        std::vector<GestureKind> kinds;
        for (const Ref<Gesture>& each : gestures)
            kinds.push_back(each->kind);
        return kinds;
    }

    std::vector<Ref<Gesture>> gestures;

private:
    // Each gesture is made anew, so keeping it keeps what it was.
    void Hear(Gesture& gesture) { gestures.emplace_back(&gesture); }
};

// Takes the gestures made over its object.
class Target final : public Behaviour, public GestureReceiver {
public:
    std::vector<std::string> handlers;

private:
    // A gesture without a handler name is written down as "none", so it still shows in the list
    // and fails a comparison.
    void OnGesture(Gesture& gesture) override { handlers.push_back(gesture.luaFuncName.value_or("none")); }
};

struct Step {
    int finger;
    TouchPhase phase;
    Vector2 position;
    // Frames of 0.125 s after it.
    int frames = 1;
};

class GesturesTest : public testing::Test {
protected:
    GesturesTest() {
        Clock::StepByHand();
        Gestures::Start();
        heard = New<Heard>();
    }
    // The body runs before the members are destroyed, so heard is released, and its listener
    // removed, after Shutdown.
    ~GesturesTest() override { Application::Shutdown(); }

    void Play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            Input::InjectTouch({step.finger, step.phase, step.position});
            StepFrames(step.frames);
        }
    }

    // A box of side 2 at `at`, with a target that hears its handlers, on a screen of 200 by 200 that the picking
    // camera, 10 in front of the origin with a field of 90, spans from -10 to 10 across.
    static SceneObject& BoxInView(Vector3 at) {
        // Equal width and height make the view as wide as it is high: 10 * tan(45°) = 10 to each
        // side at the origin's depth, so a pixel x lands at (x - 100) / 10 there.
        Screen::width = 200;
        Screen::height = 200;
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetPosition({0, 0, -10});
        const auto camera = eye.AddComponent<Camera>();
        camera->fieldOfView = 90;
        Gestures::SetPickingCamera(camera.Get());
        SceneObject& box = SceneObject::Create("Box");
        box.SetPosition(at);
        box.AddComponent<BoxCollider>()->size = {2, 2, 2};
        box.AddComponent<Target>();
        return box;
    }

    Ref<Heard> heard;
};

TEST_F(GesturesTest, TouchesBecomeTapsLongTapsDragsSwipesAndPinches) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<GestureKind> kinds;
    };
    // The cases share one recogniser, so each lifts every finger it put down. A tap may last 0.25
    // s, as the wobble does, but not 0.375 s. The flick and the slow drag cover the same 120 and
    // differ in time, 0.375 s against 1 s, which decides whether a swipe follows. The two fingers
    // are 200 apart, then 160, then 260.
    const Case cases[] = {
        {"a short touch", {{1, Began, {100, 100}}, {1, Ended, {100, 100}}}, {SimpleTap}},
        {"a wobble within the threshold",
         {{1, Began, {100, 100}}, {1, Moved, {108, 104}}, {1, Ended, {108, 104}}},
         {SimpleTap}},
        {"a touch held still", {{1, Began, {100, 100}, 8}, {1, Ended, {100, 100}}}, {LongTapStart}},
        {"a held touch that is released late", {{1, Began, {100, 100}, 3}, {1, Ended, {100, 100}}}, {}},
        {"a quick flick",
         {{1, Began, {100, 100}}, {1, Moved, {150, 100}}, {1, Moved, {220, 100}}, {1, Ended, {220, 100}}},
         {Drag, Drag, Swipe}},
        {"a slow drag",
         {{1, Began, {100, 100}}, {1, Moved, {150, 100}, 6}, {1, Moved, {220, 100}}, {1, Ended, {220, 100}}},
         {Drag, Drag}},
        {"two fingers together, apart and one up",
         {{1, Began, {100, 100}},
          {2, Began, {300, 100}},
          {2, Moved, {260, 100}},
          {2, Moved, {360, 100}},
          {2, Ended, {360, 100}},
          {1, Ended, {100, 100}}},
         {PinchIn, PinchOut, PinchEnd}},
    };
    for (const Case& each : cases) {
        heard->gestures.clear();
        Play(each.steps);
        EXPECT_THAT(heard->Kinds(), ElementsAreArray(each.kinds)) << each.name;
    }
}

TEST_F(GesturesTest, ASwipeAndAPinchCarryTheirWayAndTheirChange) {
    // The drag covers the move alone, 40 - 100 = -60. The swipe runs from the first touch to where
    // the finger lifts, (90, 20) - (100, 100) = (-10, -80), and is Down because y shrinks by more
    // than x does.
    Play({{1, Began, {100, 100}}, {1, Moved, {100, 40}}, {1, Ended, {90, 20}}});
    ASSERT_THAT(heard->Kinds(), ElementsAre(Drag, Swipe));
    const Gesture& swipe = *heard->gestures[1];
    EXPECT_EQ(swipe.swipe, SwipeDirection::Down);
    EXPECT_EQ(swipe.swipeVector, (Vector2{-10, -80}));
    EXPECT_FLOAT_EQ(swipe.swipeLength, Vector2(-10, -80).Length());
    EXPECT_EQ(swipe.startPosition, (Vector2{100, 100}));
    EXPECT_EQ(heard->gestures[0]->deltaPosition, (Vector2{0, -60}));

    heard->gestures.clear();
    // Fingers 200 apart close to 150, a change of 50, and then open to 230, a change of 80. Both
    // changes are positive: the kind tells the direction.
    Play({{3, Began, {100, 100}}, {4, Began, {100, 300}}, {4, Moved, {100, 250}}, {3, Moved, {100, 20}}});
    ASSERT_THAT(heard->Kinds(), ElementsAre(PinchIn, PinchOut));
    EXPECT_FLOAT_EQ(heard->gestures[0]->deltaPinch, 50);
    EXPECT_FLOAT_EQ(heard->gestures[0]->twoFingerDistance, 150);
    EXPECT_FLOAT_EQ(heard->gestures[1]->deltaPinch, 80);
    EXPECT_EQ(heard->gestures[1]->touchCount, 2);
}

TEST_F(GesturesTest, EachTurnOfTheWheelIsAPinchAndItsEndAwayFromThePlayerPinchingOut) {
    Input::InjectMouse(Vector2{200, 200});
    Input::InjectWheel({0, 1});
    StepFrames(1);
    Input::InjectWheel({0, -2});
    StepFrames(1);
    // Each turn ends in its own PinchEnd, so the second pinch is at index 2. Its wheel value of -2
    // doubles the change, again without a sign.
    ASSERT_THAT(heard->Kinds(), ElementsAre(PinchOut, PinchEnd, PinchIn, PinchEnd));
    EXPECT_FLOAT_EQ(heard->gestures[0]->deltaPinch, Gestures::Settings().wheelPinch);
    EXPECT_FLOAT_EQ(heard->gestures[2]->deltaPinch, 2 * Gestures::Settings().wheelPinch);
}

// Claims the left half of the screen, as a window would.
class LeftHalf final : public Quill::Object, public PointerTester {
    // A null answer leaves the point to others, so x = 50 is claimed and x = 100 or more is not.
    Object* HitTest(Vector2 point) override { return point.x < 100 ? this : nullptr; }
    void OnPointer(const PointerEvent& /*event*/, Object& /*hit*/) override {}
};

TEST_F(GesturesTest, WhatTheInterfaceTakesMakesNoGestureAndAGestureReachesTheObjectUnderTheFinger) {
    const auto window = New<LeftHalf>();
    PointerDispatcher::Register(*window, PointerDispatcher::USER_INTERFACE);
    SceneObject& box = BoxInView({5, 0, 0});
    const auto target = box.GetComponent<Target>();
    StepFrames(1);

    Play({{1, Began, {50, 100}}, {1, Ended, {50, 100}}});
    EXPECT_THAT(heard->gestures, IsEmpty()) << "the window took the finger";
    // At x 150 the camera, 10 away and seeing 10 to each side, looks at the box.
    Play({{1, Began, {150, 100}}, {1, Ended, {150, 100}}, {1, Began, {120, 190}}, {1, Ended, {120, 190}}});
    // The first ray meets the box's front face, 9 away, at x = 4.5, within its 4 to 6. The second
    // is at about y = 8 there, far above the box, so its tap is heard but picks nothing.
    ASSERT_THAT(heard->Kinds(), ElementsAre(SimpleTap, SimpleTap));
    EXPECT_EQ(heard->gestures[0]->pickedObject.Get(), &box);
    EXPECT_EQ(heard->gestures[1]->pickedObject.Get(), nullptr);
    EXPECT_THAT(target->handlers, ElementsAre(std::string(Gestures::HandlerName(SimpleTap))));
}

TEST_F(GesturesTest, AListenerThatFailsIsLoggedAndTheLaterListenersAndTheObjectStillHaveTheGesture) {
    const auto target = BoxInView({0, 0, 0}).GetComponent<Target>();
    const Quill::Event<Gesture&>::Listener failing = [](Gesture& /*gesture*/) {
        throw std::runtime_error("listener failed");
    };
    Gestures::AddListener(failing);
    // Attached after the failing one, so it hears the tap only if telling goes on past the
    // exception.
    const auto later = New<Heard>();
    const auto log = New<LogCapture>();
    StepFrames(1);

    Play({{1, Began, {100, 100}}, {1, Ended, {100, 100}}});
    Gestures::RemoveListener(failing);
    EXPECT_THAT(later->Kinds(), ElementsAre(SimpleTap));
    EXPECT_THAT(target->handlers, ElementsAre(std::string(Gestures::HandlerName(SimpleTap))));
    EXPECT_THAT(log->errors, ElementsAre(testing::HasSubstr("listener failed")));
}

} // namespace
} // namespace Plinth
