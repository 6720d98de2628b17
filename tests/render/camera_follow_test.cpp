/*
 * Tests the rig that follows a node and zooms by pinches, the gesture recognizer that feeds it,
 * and the orbit of CameraRotate. Pinches move m_T between -1 (nearest) and 1 (farthest) with the
 * default at 0; m_T sets targetRZY, and RZY eases towards that frame by frame to place the rig.
 * The Follow fixture writes window calls and events into one list, which Told returns and empties,
 * so a check covers what happened since the last one. Time moves only through StepFrames.
 */
#include "core/app_client.h"
#include "core/event_manager.h"
#include "core/setting.h"
#include "engine/gestures.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "render/bindings/bindings.h"
#include "render/camera_follow.h"
#include "render/camera_rotate.h"
#include "render/gesture_recognizer.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "toolkit/camera.h"

#include <gmock/gmock.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Plinth::TouchPhase;
using Plinth::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector3 DEFAULT{180, 7, 1};
constexpr Vector3 NEAREST{180, 3, 0};
constexpr Vector3 FARTHEST{200, 15, 5};

// A rig that follows a node at the origin, with what it does to the game's windows and on the event bus written
// down in order.
class Follow : public testing::Test {
protected:
    // The clock is set to manual stepping before any object exists, and the level is set to an
    // ordinary one because the login level changes how pinches treat the windows.
    Follow() {
        Plinth::Clock::StepByHand();
        Plinth::Gestures::Start();
        Core::CAppClient::SetCurrentLevelName("World");
        // Window calls are noted as "show" or "hide" with the number of excepted windows; below,
        // "92" stands for PinchHideUI and "91" for MainCameraAngleChanged. One shared list makes
        // the order between them testable.
        CameraFollow::s_ShowGameWindows = [this](bool show, std::span<const std::string> excepts) {
            told.push_back(std::string(show ? "show" : "hide") + " but " + std::to_string(excepts.size()));
        };
        removers.push_back(
            Core::EventManager::AddListener<>(Core::EnumEventType::PinchHideUI, [this] { told.emplace_back("92"); }));
        removers.push_back(Core::EventManager::AddListener<>(Core::EnumEventType::MainCameraAngleChanged,
                                                             [this] { told.emplace_back("91"); }));
        SceneObject& rig = SceneObject::Create("Rig");
        SceneObject& eye = SceneObject::Create("Eye", &rig);
        // The rig stays inactive while its component is added and filled in, so that the behaviour
        // starts with these values: mDefaultRZY, for one, is expected to equal DEFAULT.
        rig.SetActive(false);
        follow = rig.AddComponent<CameraFollow>().Get();
        follow->targetRZY = DEFAULT;
        follow->RZY = DEFAULT;
        follow->m_Nearest = NEAREST;
        follow->m_Farthest = FARTHEST;
        follow->rotateObj = &eye;
        follow->m_NearFogFactor = 0.25F;
        follow->m_FarFogFactor = 3;
        rig.SetActive(true);
        StepFrames(1);
        // Created after the rig has started; a test that wants it followed calls SetFollowObj
        // itself.
        followed = &SceneObject::Create("Player");
    }
    // The listeners capture this fixture, so they have to leave the event bus before it goes.
    ~Follow() override {
        for (const Action& remove : removers)
            remove();
        Plinth::Application::Shutdown();
    }

    static Ref<GenericGesture> Pinch(float delta) {
        Ref<GenericGesture> gesture = New<GenericGesture>();
        gesture->deltaPinch = delta;
        return gesture;
    }
    // Hands over the list and leaves an empty one behind.
    std::vector<std::string> Told() { return std::exchange(told, {}); }

    Handle<CameraFollow> follow;
    Handle<SceneObject> followed;
    std::vector<std::string> told;
    std::vector<Action> removers;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(Follow, PinchingTogetherZoomsOutAndLeavingTheBandOnEitherSideHidesTheWindowsButTheListedFew) {
    EXPECT_EQ(CameraFollow::Inst(), follow.Get());
    ExpectNear(follow->mDefaultRZY, DEFAULT);
    // 400 pixels are a whole unit of m_T, so this goes from the default straight to the far end.
    // Hiding the windows comes first, then the two events.
    follow->OnPinchIn(Pinch(400).Get());
    EXPECT_EQ(follow->m_T, 1);
    ExpectNear(follow->targetRZY, FARTHEST);
    EXPECT_THAT(Told(), ElementsAre("hide but 4", "92", "91"));
    EXPECT_FALSE(follow->isShowUI);
    follow->OnPinchIn(Pinch(400).Get());
    EXPECT_EQ(follow->m_T, 1) << "clamped";
    EXPECT_THAT(Told(), ElementsAre("91")) << "already hidden";

    // Back at 0, inside the band, so the windows return. PinchHideUI is sent for hiding, not for
    // showing.
    follow->OnPinchOut(Pinch(400).Get());
    EXPECT_THAT(Told(), ElementsAre("show but 4", "91"));
    // 160 / 400 = 0.4 towards the near end, so the target is 40% NEAREST and 60% DEFAULT.
    follow->OnPinchOut(Pinch(160).Get());
    EXPECT_FLOAT_EQ(follow->m_T, -0.4F);
    ExpectNear(follow->targetRZY, NEAREST * 0.4F + DEFAULT * 0.6F);
    EXPECT_THAT(Told(), ElementsAre("91")) << "the near side of the band is wider";
    // Another 80 makes -0.6, which is outside the band on the near side.
    follow->OnPinchOut(Pinch(80).Get());
    EXPECT_THAT(Told(), ElementsAre("hide but 4", "92", "91"));
    follow->ResetToDefault();
    EXPECT_EQ(follow->m_T, 0);
    EXPECT_THAT(Told(), ElementsAre("show but 4", "91"));

    // Goes to the far end and marks the interface hidden, with both events but no window call.
    follow->SetMaximumPinchIn(false, false);
    EXPECT_EQ(follow->m_T, 1);
    EXPECT_THAT(Told(), ElementsAre("92", "91")) << "hidden without touching the windows";
    // The start of a scene undoes this: the zoom returns to the default, pinches affect the
    // windows again, and they are shown.
    Core::EventManager::Broadcast(Core::EnumEventType::RenderSceneInit);
    EXPECT_EQ(follow->m_T, 0);
    EXPECT_TRUE(follow->mAffectUI);
    EXPECT_THAT(Told(), ElementsAre("show but 4", "91"));
}

TEST_F(Follow, InTheLoginLevelTheWindowsStayAndWhileTheGuideHoldsTheZoomNothingMoves) {
    // Elsewhere the same zoom might hide windows; in this level just the angle event goes out, and
    // isShowUI stays true.
    Core::CAppClient::SetCurrentLevelName(Core::Setting::sDengLu_Level);
    follow->OnPinchIn(Pinch(200).Get());
    EXPECT_FLOAT_EQ(follow->m_T, 0.5F);
    EXPECT_THAT(Told(), ElementsAre("91"));
    EXPECT_TRUE(follow->isShowUI);

    // While the tag is set, pinches in both directions are dropped whole, without even the angle
    // event. The tag is static and would outlast this test, so it is cleared at the end.
    Vellum::ToolkitCamera::onlyGuideTag = true;
    follow->OnPinchIn(Pinch(200).Get());
    follow->OnPinchOut(Pinch(800).Get());
    EXPECT_FLOAT_EQ(follow->m_T, 0.5F);
    EXPECT_THAT(Told(), IsEmpty());
    Vellum::ToolkitCamera::onlyGuideTag = false;
}

TEST_F(Follow, ThePlacementEasesAtAHundredUnitsASecondAndTheFactorsAreOneAtTheDefault) {
    // The node stands at the origin. The y of RZY is the distance, 7 behind at an angle of 180,
    // and its z is added to the height, 0.9 + 1.
    follow->SetFollowObj(followed.Get(), 0.5F);
    ExpectNear(follow->Owner().Position(), {0, 0.9F + 1, -7});
    // A gap of 0.005 is too small to ease: RZY stays where it is instead of closing in on the
    // target.
    follow->RZY = DEFAULT + Vector3{0, 0, 0.005F};
    StepFrames(1, 0.1);
    ExpectNear(follow->RZY, DEFAULT + Vector3{0, 0, 0.005F});

    follow->RZY = DEFAULT;
    // 50 away, but 0.1 seconds at 100 a second allow 10, so the distance goes from 7 to 17 and the
    // rig to z = -17.
    follow->targetRZY = DEFAULT + Vector3{0, 50, 0};
    StepFrames(1, 0.1);
    ExpectNear(follow->RZY, DEFAULT + Vector3{0, 10, 0});
    ExpectNear(follow->Owner().Position(), {0, 1.9F, -17});
    // From a height of 1.9 the view drops by 1 over a distance of 17, to the point at 0.9 above
    // the node.
    const Vector3 look = follow->rotateObj->Forward();
    EXPECT_NEAR(look.y / look.z, -1.0F / 17, 1e-4) << "turned to the followed point";
    // The node moves by 4 after or before nothing else of note: with following stopped in the same
    // frame, the rig must not pick the move up.
    followed->SetPosition({4, 0, 0});
    follow->StopFollow();
    StepFrames(1, 0.1);
    EXPECT_NEAR(follow->Owner().Position().x, 0, 1e-4) << "the rig stays where it is";

    struct Case {
        float t;
        float fog;
    };
    // The factor runs straight from 1 at the default to m_NearFogFactor at -1 and to
    // m_FarFogFactor at 1. At 0.5 that is 0.5 + 0.5 * 3 = 2, at -0.5 it is 0.5 + 0.5 * 0.25 =
    // 0.625.
    for (const auto [t, fog] : {Case{0, 1}, Case{-1, 0.25F}, Case{0.5F, 0.5F + 0.5F * 3}, Case{-0.5F, 0.5F + 0.125F}}) {
        follow->m_T = t;
        EXPECT_FLOAT_EQ(follow->GetFogFactor(), fog) << t;
    }
}

TEST_F(Follow, GesturesReachTheZoomAndADragDuringAPinchIsHeldBack) {
    std::vector<GestureType> heard;
    const GestureRecognizer::Listener drag = [&](GenericGesture*) { heard.push_back(GestureType::OnDrag); };
    GestureRecognizer::AddGestureListener(GestureType::OnDrag, drag);
    // A listener added under the number 7 must not be counted among those for drags.
    GestureRecognizer::AddGestureListener(static_cast<GestureType>(7), drag);
    EXPECT_EQ(GestureRecognizer::Instance()->ListenerCount(GestureType::OnDrag), 1U);
    // Steps a frame after each touch, so the recognizer sees the phases one by one and in order.
    const auto touch = [](int finger, TouchPhase phase, float x, float y) {
        Plinth::Input::InjectTouch({finger, phase, {x, y}});
        StepFrames(1);
    };
    touch(1, TouchPhase::Began, 100, 100);
    touch(2, TouchPhase::Began, 300, 100);
    // The fingers come from 200 to 160 apart, and 40 / 400 gives 0.1.
    touch(2, TouchPhase::Moved, 260, 100);
    EXPECT_FLOAT_EQ(follow->m_T, 0.1F) << "40 pixels together";
    // The third finger moves 100 pixels while the first two still pinch, and the drag listener
    // must hear nothing of it.
    touch(3, TouchPhase::Began, 200, 300);
    touch(3, TouchPhase::Moved, 200, 200);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(GestureRecognizer::Instance()->IsDoingPinch());
    // Lifting one finger ends the pinch, and the next move of the third one is reported as a drag.
    touch(2, TouchPhase::Ended, 260, 100);
    touch(3, TouchPhase::Moved, 200, 150);
    EXPECT_THAT(heard, ElementsAre(GestureType::OnDrag));
    // Lifts the remaining fingers before the mouse takes over.
    touch(1, TouchPhase::Ended, 100, 100);
    touch(3, TouchPhase::Ended, 200, 150);

    Plinth::Input::InjectMouse(Plinth::Vector2{10, 10});
    // Turning the wheel up counts as pinching out, each notch as wheelPinch pixels, so m_T goes
    // down.
    Plinth::Input::InjectWheel({0, 2});
    StepFrames(1);
    EXPECT_FLOAT_EQ(follow->m_T, 0.1F - 2 * Plinth::Gestures::Settings().wheelPinch / 400);
}

TEST_F(Follow, ARigThatGoesTakesItsListenersAndItsInstanceWithIt) {
    // The recognizer is not part of the rig, so its counts can still be read once the rig is gone.
    const GestureRecognizer* recognizer = GestureRecognizer::Instance();
    ASSERT_NE(recognizer, nullptr);
    EXPECT_EQ(recognizer->ListenerCount(GestureType::OnPinchIn), 1U);
    EXPECT_EQ(recognizer->ListenerCount(GestureType::OnPinchOut), 1U);
    follow->Owner().Destroy();
    // The destruction is checked after a frame has been stepped.
    StepFrames(1);
    EXPECT_EQ(CameraFollow::Inst(), nullptr);
    EXPECT_EQ(recognizer->ListenerCount(GestureType::OnPinchIn), 0U);
    EXPECT_EQ(recognizer->ListenerCount(GestureType::OnPinchOut), 0U);
}

TEST_F(Follow, ScriptsListenReplaceAndAreToldOfWrongArguments) {
    BindRender();
    SetGlobal("follow", follow.Get());
    // hear and pinches are globals because later calls refer to them, and removing a listener
    // needs the same function that was added. The hotfix puts a Lua function in place of
    // IsAllowZoom. The input is only injected here; the pinch happens in the next frame.
    RunScript(R"(
        local Recognizer, Type = Quill.Engine.GestureRecognizer, Quill.Engine.GestureType
        pinches = {}
        hear = function(gesture) pinches[#pinches + 1] = gesture.deltaPinch end
        Recognizer.AddGestureListener(Type.OnPinchOut, hear)
        hotfix(Quill.Engine.CameraControl.CameraFollow, "IsAllowZoom", function() return false end)
        Plinth.Input.InjectMouse(Plinth.Vector2(5, 5))
        Plinth.Input.InjectWheel(Plinth.Vector2(0, 1))
    )");
    StepFrames(1);
    // The script hears the gesture even though the rig refuses to zoom: IsAllowZoom holds back the
    // rig and not the recognizer.
    EXPECT_EQ(RunScript<int>("return #pinches"), 1);
    EXPECT_EQ(RunScript<float>("return follow.m_T"), 0) << "the replaced check holds the zoom";
    // hotfix without a function brings the original check back, so the same wheel turn now zooms
    // while the removed listener stays silent.
    RunScript(R"(
        hotfix(Quill.Engine.CameraControl.CameraFollow, "IsAllowZoom")
        Quill.Engine.GestureRecognizer.RemoveGestureListener(Quill.Engine.GestureType.OnPinchOut, hear)
        Plinth.Input.InjectMouse(Plinth.Vector2(5, 5))
        Plinth.Input.InjectWheel(Plinth.Vector2(0, 1))
    )");
    StepFrames(1);
    EXPECT_EQ(RunScript<int>("return #pinches"), 1);
    EXPECT_LT(RunScript<float>("return follow.m_T"), 0);
    // Arguments of the wrong type raise a script error that names the method.
    EXPECT_THAT(ScriptError("follow:SetFollowObj('player', 1)"), testing::HasSubstr("SetFollowObj"));
    EXPECT_THAT(ScriptError("Quill.Engine.CameraControl.CameraRotate.Angle360Y(1, 2)"),
                testing::HasSubstr("Angle360Y"));
}

TEST_F(Follow, AScriptListenerThatRaisesIsLoggedAndTheLaterOnesStillHearThePinch) {
    BindRender();
    const auto log = New<LogCapture>();
    // The raising listener is added first, so the second one can be reached only if the error does
    // not end the round of calls.
    RunScript(R"(
        local Recognizer, Type = Quill.Engine.GestureRecognizer, Quill.Engine.GestureType
        heard = 0
        Recognizer.AddGestureListener(Type.OnPinchOut, function() error("the listener raised") end)
        Recognizer.AddGestureListener(Type.OnPinchOut, function() heard = heard + 1 end)
        Plinth.Input.InjectMouse(Plinth.Vector2(5, 5))
        Plinth.Input.InjectWheel(Plinth.Vector2(0, 1))
    )");
    StepFrames(1);
    EXPECT_EQ(RunScript<int>("return heard"), 1);
    EXPECT_THAT(log->errors, ElementsAre(testing::HasSubstr("the listener raised")));
}

// Uses no fixture, so it sets the clock to manual stepping itself.
TEST(CameraRotate, AnOrbitPlaysForOneAndAHalfSecondsPutsTheCameraBackAndEndsWithTheBehaviour) {
    Plinth::Clock::StepByHand();
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 2, -10});
    const Handle<CameraRotate> rotate = eye.AddComponent<CameraRotate>().Get();
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({0, 0, 5});
    StepFrames(1);

    rotate->BeginRotate(&target);
    EXPECT_TRUE(rotate->isRotate);
    // The camera is moved out by BeginRotate itself, before another frame passes.
    const Vector3 started = eye.Position();
    EXPECT_NEAR((started - Vector3{0, 0, 5}).Length(), 30, 1e-3) << "30 out from the target";
    // Neither a null target nor, further down, a second call stops or restarts an orbit that is
    // running. 11 frames of 0.125 are 1.375 seconds; the twelfth makes 1.5 and ends it, counted
    // from the first call. The camera must return to where it stood before that call, not to a
    // point on the orbit.
    rotate->BeginRotate(nullptr);
    StepFrames(11, 0.125);
    EXPECT_TRUE(rotate->isRotate);
    rotate->BeginRotate(&target);
    StepFrames(1, 0.125);
    EXPECT_FALSE(rotate->isRotate) << "12 frames of an eighth";
    ExpectNear(eye.Position(), {0, 2, -10});

    // With enableRotate off, a call is ignored and no orbit begins.
    rotate->enableRotate = false;
    rotate->BeginRotate(&target);
    EXPECT_FALSE(rotate->isRotate);
    rotate->enableRotate = true;
    rotate->BeginRotate(&target);
    StepFrames(3);
    // Disabling in the middle ends the orbit and puts the camera back at once, without waiting for
    // a frame.
    rotate->SetEnabled(false);
    EXPECT_FALSE(rotate->isRotate);
    ExpectNear(eye.Position(), {0, 2, -10});
    // The orbit stopped with the behaviour, and one begun after it keeps the true place.
    StepFrames(2);
    ExpectNear(eye.Position(), {0, 2, -10});
    rotate->SetEnabled(true);
    rotate->BeginRotate(&target);
    // Two seconds, longer than an orbit lasts. The place to return to must have been taken afresh
    // and correctly after the interrupted one.
    StepFrames(16, 0.125);
    EXPECT_FALSE(rotate->isRotate);
    ExpectNear(eye.Position(), {0, 2, -10});

    struct Case {
        Vector3 a, b;
        float angle;
    };
    // The angle has a direction: from +x to +z it is 90, from +z to +x it is 270, which is 360 -
    // 90. Equal directions must give 0 and not 360.
    for (const auto& [a, b, angle] : {Case{{0, 0, 1}, {1, 0, 0}, 270}, Case{{1, 0, 0}, {0, 0, 1}, 90},
                                      Case{{0, 0, 1}, {0, 0, 1}, 0}, Case{{0, 0, 1}, {0, 0, -1}, 180}})
        EXPECT_NEAR(CameraRotate::Angle360Y(a, b), angle, 1e-3);
}

} // namespace
} // namespace Quill::Render
