#include "app/sample_world.h"
#include "engine/graphics/graphics.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {
using Plinth::Picture;

// The sample on screen, entered into the world as a player does, with the world's waiting figure held back until a
// test shows it.
class WorldLevel : public SampleOnScreen {
protected:
    void EnterWorld() {
        SampleOnScreen::EnterWorld(true);
        if (HasFatalFailure())
            return;
        RunScript("world = SampleWorld.current; root = Quill.Game.CClientObjectRoot.Inst");
    }
};

TEST_F(WorldLevel, FiguresDrawUnderTheWindowsAndACategoryHiddenThroughTheMainCameraLeavesThePixels) {
    EnterWorld();
    RunScript("world:ShowWaiting()");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return world:Figure('Sentry'):IsAllFinished()"); }));
    StepFrames(5, 1.0 / 30);

    const Picture all = Plinth::Graphics::CaptureScreen();
    RunScript("world:HideCategory('Npc', true)");
    EXPECT_FALSE(RunScript<bool>("return root:IsLayerVisible(Quill.Engine.LayerDefine.NPC)"));
    EXPECT_TRUE(RunScript<bool>("return Quill.Engine.CMainCamera.Main.layerMask & (1 << Quill.Engine.LayerDefine.NPC) "
                                "== 0"));
    const Picture withoutNpcs = Plinth::Graphics::CaptureScreen();
    RunScript(R"(
        root:HideMainPlayer(true)
        root:SetLayerVisible(false, Quill.Engine.LayerDefine.OtherPlayer))");
    const Picture empty = Plinth::Graphics::CaptureScreen();
    RunScript(R"(
        root:HideNpc(false)
        root:HideMainPlayer(false)
        root:SetLayerVisible(true, Quill.Engine.LayerDefine.OtherPlayer))");
    const Picture again = Plinth::Graphics::CaptureScreen();

    // Two figures of well over a thousand pixels each at this size; the rest of the screen stays as it was.
    EXPECT_GT(Changed(all, withoutNpcs), 2000) << "the two guards were drawn, and went with their layer";
    EXPECT_GT(Changed(withoutNpcs, empty), 6000) << "the three players were drawn";
    EXPECT_EQ(Changed(all, again), 0) << "shown again, the same frame";
    // The windows stay over the figures: the main player, lifted to stand behind the player's card near the top
    // (rows count up from the bottom), shows around it but not through it.
    RunScript("world:Figure('Player').Owner.LocalPosition = Plinth.Vector3(0, 2.4, 0)");
    StepFrames(1, 1.0 / 30);
    const Picture lifted = Plinth::Graphics::CaptureScreen();
    RunScript("root:HideMainPlayer(true)");
    const Picture gone = Plinth::Graphics::CaptureScreen();
    EXPECT_GT(Changed(lifted, gone), 300) << "the lifted player shows between the cards";
    const int w = all.Width();
    const int h = all.Height();
    int cardChanged = 0;
    for (int y = h * 70 / 100; y < h * 80 / 100; ++y) {
        for (int x = w * 15 / 100; x < w * 85 / 100; ++x)
            cardChanged += lifted.At(x, y) == gone.At(x, y) ? 0 : 1;
    }
    EXPECT_EQ(cardChanged, 0);
}

TEST_F(WorldLevel, AFigureWaitsUnseenAndTheMainPlayerAttacksWithItsWeaponInHandWhileTheClipTellsTheScripts) {
    EnterWorld();
    EXPECT_TRUE(RunScript<bool>("return world:Figure('Sentry').MainObject == nil")) << "unseen, nothing loads";
    StepFrames(30, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return world:Figure('Sentry').MainObject == nil"));
    RunScript("world:ShowWaiting()");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return world:Figure('Sentry'):IsAllFinished()"); }));
    EXPECT_TRUE(RunScript<bool>("return world:Figure('Sentry').ModelAnimator.IsReady"));

    RunScript(R"(
        player = world:Figure("Player")
        function Holder() return player.WeaponObject.Parent.Name end
        rest = Holder()
        world:Attack()
        hand = Holder())");
    EXPECT_EQ(RunScript<std::string>("return rest"), "MainAce_Wuqi_Def");
    EXPECT_EQ(RunScript<std::string>("return hand"), "MainAce_R_Wuqi");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return world.heard[#world.heard] == 'attack_end'"); }));
    EXPECT_EQ(RunScript<std::string>("return table.concat(world.heard, ' ')"), "hit attack_end");
    EXPECT_EQ(RunScript<std::string>("return Holder()"), "MainAce_Wuqi_Def") << "put away once the swing ends";
    EXPECT_TRUE(StepUntil([] {
        return RunScript<bool>(
            "return player.ModelAnimator:GetCurrentState() == Quill.Game.LeadingModelAnimator.StandState");
    }));
    // The part on the head slot went with the model's head node.
    EXPECT_EQ(RunScript<std::string>("return player:GetSlotTransform('HeadTop'):Find('part') and 'on' or 'off'"), "on");
}

// The world's camera is the engine's main camera, so a parent constraint near it is kept up, and one far off is not.
TEST_F(WorldLevel, TheWorldsCameraIsTheEnginesMainCameraThatNearbyConstraintsFollow) {
    EnterWorld();
    RunScript(R"(
        local at = Quill.Engine.CMainCamera.Main.Owner.Position
        local function Held(offset)
            local held = Plinth.SceneObject("Held")
            held.Position = Plinth.Vector3(at.x + offset, at.y, at.z)
            return held:AddComponent(ParentConstraint)
        end
        near, far = Held(3), Held(30))");
    EXPECT_TRUE(RunScript<bool>("return near:IsNeedUpdate()"));
    EXPECT_FALSE(RunScript<bool>("return far:IsNeedUpdate()"));
}

} // namespace
} // namespace Quill::Testing
