/*
 * Checks how wheel, pinch, drag and long press move the camera that follows the player, by
 * injecting input through Lua and reading the camera's state back. EnterWorld must come first in
 * each test: it waits until the middle of the screen is free and defines the Lua globals that the
 * later snippets share. After each gesture the test steps frames, a single one where only the
 * target value matters and a second's worth where the camera itself must have arrived.
 */
#include "app/sample_world.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

// The sample, offline and off screen, entered into the world as a player does, with a script that puts gestures in
// the middle of the screen, where the world shows through the windows, and counts what the camera tells.
class WorldCamera : public SampleOnScreen {
protected:
    void EnterWorld() {
        // A fatal assertion in the base method only returns from that method, so the failure has
        // to be asked for before going on.
        SampleOnScreen::EnterWorld(false);
        if (HasFatalFailure())
            return;
        // Gestures come only where no window takes the pointer: the loading screen must have gone, and the windows'
        // tweens ended.
        ASSERT_TRUE(StepUntil(
            [] {
                return RunScript<bool>(
                    "local screen = Quill.UI.CLoadingWnd.Inst return screen == nil or not screen.Owner.ActiveSelf");
            },
            1.0 / 30));
        StepFrames(10, 1.0 / 30);
        ASSERT_TRUE(StepUntil(
            [] {
                // A nil result means no window claims the middle, the point where the gestures are
                // injected.
                return RunScript<bool>(
                    "return Quill.Engine.Utility.GetScreenStagels(Plinth.Vector2(Plinth.Screen.Width "
                    "/ 2, Plinth.Screen.Height / 2)) == nil");
            },
            1.0 / 30))
            << "no window lies over the middle";
        // The globals outlive this call and serve the later snippets. The table heard counts
        // events 91 and 92 from here on, so the counts in the tests start at 0. Distance leaves
        // out height and measures only on the ground plane.
        RunScript(R"(
            follow = Quill.Engine.CameraControl.CameraFollow.Inst
            player = SampleWorld.current:Figure("Player").Owner
            heard = { [91] = 0, [92] = 0 }
            for _, id in ipairs({ 91, 92 }) do
                EventManager.AddListener(id, heard, function(counts) counts[id] = counts[id] + 1 end)
            end
            middle = Plinth.Vector2(Plinth.Screen.Width / 2, Plinth.Screen.Height / 2)
            function Wheel(notches)
                Plinth.Input.InjectMouse(middle)
                Plinth.Input.InjectWheel(Plinth.Vector2(0, notches))
            end
            function Touch(finger, phase, dx)
                Plinth.Input.InjectTouch({ finger = finger, phase = Plinth.TouchPhase[phase],
                                           position = Plinth.Vector2(middle.x + dx, middle.y) })
            end
            function Distance()
                local eye = Quill.Engine.CMainCamera.Main.Owner.Position
                local at = player.Position
                return math.sqrt((eye.x - at.x) ^ 2 + (eye.z - at.z) ^ 2)
            end
        )");
        StepFrames(1, 1.0 / 30);
    }
    // One second of game time, enough for the camera to reach its target in these tests.
    static void Settle() { StepFrames(30, 1.0 / 30); }
};

// The zoom value m_T is 0 at the default placement, grows as the camera moves away and goes
// negative as it comes near. The checks build on each other: each gesture starts from the zoom the
// last one left, and the event counts add up over the whole test.
TEST_F(WorldCamera, TheWheelAndTwoFingersZoomTheFollowingCameraAndLeavingTheBandOnEitherSideHidesTheWindows) {
    EnterWorld();
    const double start = RunScript<double>("return Distance()");
    EXPECT_NEAR(start, 7, 0.01) << "behind the player at the default placement";

    // Each notch is worth 0.1, and turning towards the player is negative, so -3 gives 0.3. The
    // layer is noted first, to compare after the windows are hidden.
    RunScript("mainLayer = SampleHome.root.Layer Wheel(-3)");
    Settle();
    EXPECT_FLOAT_EQ(RunScript<float>("return follow.m_T"), 0.3F) << "turned towards the player, it zooms out";
    EXPECT_GT(RunScript<double>("return Distance()"), start + 1);
    EXPECT_FALSE(RunScript<bool>("return follow.isShowUI"));
    EXPECT_TRUE(RunScript<bool>("local home = SampleHome return home ~= nil and home.root.Layer == mainLayer "
                                "and home.root:GetComponent('ToolkitPanel').alpha > 0.99"))
        << "the main window stays on the screen";
    // Event 92 came once for hiding the windows. Coming back into the band does not add to it,
    // which is why the count after the pinch below is 2 and not 3.
    EXPECT_EQ(RunScript<int>("return heard[92]"), 1);

    RunScript("Wheel(3)");
    Settle();
    EXPECT_TRUE(RunScript<bool>("return follow.m_T == 0 and follow.isShowUI"));
    EXPECT_NEAR(RunScript<double>("return Distance()"), start, 0.01);

    // Two fingers 200 pixels apart go 160 further apart: zoomed in, still in the band.
    RunScript("Touch(1, 'Began', -100) Touch(2, 'Began', 100)");
    StepFrames(1, 1.0 / 30);
    RunScript("Touch(2, 'Moved', 260)");
    StepFrames(1, 1.0 / 30);
    // The fingers go from 200 to 360 pixels apart, and 160 pixels at 1/400 each make 0.4.
    EXPECT_FLOAT_EQ(RunScript<float>("return follow.m_T"), -0.4F);
    EXPECT_TRUE(RunScript<bool>("return follow.isShowUI"));
    RunScript("Touch(2, 'Moved', 340)");
    StepFrames(1, 1.0 / 30);
    // Another 80 pixels add 0.2, which takes the zoom from -0.4 past the limit at -0.5.
    EXPECT_FLOAT_EQ(RunScript<float>("return follow.m_T"), -0.6F);
    EXPECT_FALSE(RunScript<bool>("return follow.isShowUI")) << "the near side of the band ends at a half";
    RunScript("Touch(2, 'Ended', 340) Touch(1, 'Ended', -100)");
    Settle();
    EXPECT_LT(RunScript<double>("return Distance()"), start - 1);
    EXPECT_EQ(RunScript<int>("return heard[92]"), 2);
    const int angles = RunScript<int>("return heard[91]");
    // Two wheel turns and two finger moves; putting the fingers down or lifting them adds nothing.
    EXPECT_EQ(angles, 4) << "once for each change of the zoom";

    // Six notches of 0.1 undo the -0.6, so the window checks below start from 0 and a wheel turn
    // that reached the camera would show as 0.3.
    RunScript("Wheel(-6)");
    StepFrames(1, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return follow.m_T == 0 and follow.isShowUI"));

    // Over a window, in a gap between its parts (beside the chat's caption, below the settings' last box), the wheel
    // is the window's. The points are the designed screen's pixels from its middle, +Y up.
    for (const auto& [window, opened, x, y] :
         {std::tuple("SampleChatWnd", "SampleChat", 300, 680), {"SampleSettingsWnd", "SampleSettings", 0, -240}}) {
        SCOPED_TRACE(window);
        RunScript(fmt::format("Quill.UI.CUIManager.ShowUI({}.Module)", window));
        ASSERT_TRUE(StepUntil([&] { return RunScript<bool>(fmt::format("return {} ~= nil", opened)); }, 1.0 / 30));
        Settle();
        // Both offsets are scaled by half the screen height, for which 960 designed pixels stand.
        // On a screen 960 high, the offset (300, 680) becomes 150 pixels right of and 340 above
        // the middle.
        RunScript(fmt::format(R"(
            Plinth.Input.InjectMouse(Plinth.Vector2(middle.x + {} / 960 * middle.y, middle.y * (1 + {} / 960)))
            Plinth.Input.InjectWheel(Plinth.Vector2(0, -3)))",
                              x, y));
        Settle();
        EXPECT_EQ(RunScript<float>("return follow.m_T"), 0);
        RunScript(fmt::format("Quill.UI.CUIManager.CloseUI({}.Module, false)", window));
        Settle();
    }

    // In the login level the windows are left alone, but the camera still zooms and tells of it.
    RunScript("Quill.Engine.CAppClient.CurrentLevelName = Quill.Engine.Setting.sDengLu_Level Wheel(-4)");
    StepFrames(1, 1.0 / 30);
    EXPECT_FLOAT_EQ(RunScript<float>("return follow.m_T"), 0.4F);
    EXPECT_TRUE(RunScript<bool>("return follow.isShowUI"));
    EXPECT_EQ(RunScript<int>("return heard[92]"), 2);
    // The two more are the wheel turns of -6 and -4; those over the windows were not told.
    EXPECT_EQ(RunScript<int>("return heard[91]"), angles + 2);
}

TEST_F(WorldCamera, ADragTurnsTheCameraALongPressOrbitsAndTheRigTakesItsListenersWhenItGoes) {
    EnterWorld();
    const double start = RunScript<double>("return Distance()");
    RunScript(R"(
        before = Quill.Engine.CMainCamera.Main.Owner.Position
        Touch(0, 'Began', 0)
    )");
    StepFrames(1, 1.0 / 30);
    RunScript("Touch(0, 'Moved', 100)");
    StepFrames(1, 1.0 / 30);
    RunScript("Touch(0, 'Ended', 100)");
    Settle();
    // The yaw starts at 180 and turns 0.3 degrees per pixel, so a drag of 100 pixels ends at 210.
    EXPECT_NEAR(RunScript<float>("return follow.targetRZY.x"), 180 + 100 * 0.3F, 1e-3) << "the mouse drags";
    EXPECT_GT(RunScript<double>("return math.abs(Quill.Engine.CMainCamera.Main.Owner.Position.x - before.x)"), 2);
    EXPECT_NEAR(RunScript<double>("return Distance()"), start, 0.01) << "around the player, at the same distance";

    // A long press plays one orbit around the player and puts the camera back.
    RunScript(R"(
        rotate = Quill.Engine.CMainCamera.Main.Owner:GetComponent("Quill.Engine.CameraControl.CameraRotate")
        placed = Quill.Engine.CMainCamera.Main.Owner.Position
        Touch(0, 'Began', 0)
    )");
    // The finger stays down without moving for a second, so the press is not taken for a drag.
    StepFrames(30, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return rotate.isRotate"));
    RunScript("Touch(0, 'Ended', 0)");
    // The orbit is left to finish by itself after the finger has gone; only then can the camera be
    // back at the noted place.
    StepFrames(50, 1.0 / 30);
    EXPECT_FALSE(RunScript<bool>("return rotate.isRotate"));
    EXPECT_LT(RunScript<double>(R"(
        local now = Quill.Engine.CMainCamera.Main.Owner.Position
        return math.abs(now.x - placed.x) + math.abs(now.y - placed.y) + math.abs(now.z - placed.z))"),
              1e-3);

    // Kept in a global before the rig is destroyed, so that its listeners can still be counted
    // afterwards. The count of 1 shows that the 0 below comes from the rig's going.
    RunScript("recognizer = Quill.Engine.GestureRecognizer.instance");
    EXPECT_EQ(RunScript<int>("return recognizer:ListenerCount(Quill.Engine.GestureType.OnPinchIn)"), 1);
    RunScript("follow.Owner:Destroy()");
    StepFrames(1, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return Quill.Engine.CameraControl.CameraFollow.Inst == nil"));
    EXPECT_EQ(RunScript<int>("return recognizer:ListenerCount(Quill.Engine.GestureType.OnPinchIn)"), 0);
    EXPECT_EQ(RunScript<int>("return recognizer:ListenerCount(Quill.Engine.GestureType.OnPinchOut)"), 0);
}

} // namespace
} // namespace Quill::Testing
