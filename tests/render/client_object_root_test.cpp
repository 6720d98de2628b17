/*
 * Checks how hiding a category of client objects acts on the scene and the main camera, and how
 * scripts reach the same calls. The fixture builds a camera and a root, gives the root its
 * children, steps a frame and hands the root to scripts as a global. The tests drive it from
 * scripts or compiled code and read the outcome from the camera's culling mask or a child's active
 * flag. The mask is shared by all categories, so one hide is undone before the next is measured.
 * The last test needs no scene and looks at the main player.
 */
#include "core/event_manager.h"
#include "engine/graphics/camera.h"
#include "render/bindings/bindings.h"
#include "render/client_object.h"
#include "render/layer_define.h"
#include "render/main_camera.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::SceneObject;

// A client-object root with its twelve categories, filmed by a main camera that sees every layer.
class ClientObjectRoot : public testing::Test {
protected:
    ClientObjectRoot() {
        Render::BindRender();
        for (const char* name : {"MainPlayer", "OtherPlayer", "Monster", "Npc", "Item", "Pick", "Temple", "Pet",
                                 "LingShou", "Teleport", "House", "ArRoot"})
            SceneObject::Create(name, &root);
        // The children are made after the root component was added, so a frame passes before a
        // test reads the categories.
        StepFrames(1);
        SetGlobal("root", Handle<CClientObjectRoot>(Root()));
    }

    CClientObjectRoot* Root() const { return CClientObjectRoot::Inst(); }
    static int Mask() { return CMainCamera::Inst()->CullingMask(); }
    static int Bit(int layer) { return 1 << layer; }

    // Members are initialised in the order they are declared, so the camera and the root both
    // stand before the constructor body runs.
    SceneObject& eye = []() -> SceneObject& {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.AddComponent<Plinth::Camera>();
        object.AddComponent<CMainCamera>();
        return object;
    }();
    SceneObject& root = []() -> SceneObject& {
        SceneObject& object = SceneObject::Create("ClientObjectRoot");
        object.AddComponent<CClientObjectRoot>();
        return object;
    }();
    const LayerDefine& layers = LayerDefine::Inst();
};

TEST_F(ClientObjectRoot, TheRootFindsItsCategoriesByExactName) {
    EXPECT_EQ(Root()->PetRoot.Get(), root.Find("Pet"));
    EXPECT_EQ(Root()->ArRoot.Get(), root.Find("ArRoot"));
    EXPECT_EQ(RunScript<SceneObject*>("return root:GetParent('Pet')"), root.Find("Pet"));
    // Case counts: a name that matches no category yields the root itself, not null.
    EXPECT_EQ(RunScript<SceneObject*>("return root:GetParent('pet')"), &root);
    EXPECT_EQ(RunScript<SceneObject*>("return root:GetParent('Npc')"), root.Find("Npc"));
    EXPECT_THAT(ScriptError("root:GetParent({})"), testing::HasSubstr("GetParent"));
}

TEST_F(ClientObjectRoot, InLayerModeACategoryIsHiddenFromTheMainCameraAndItsRootStaysActive) {
    RunScript("root:HideNpc(true)");
    // The NPC bit is cleared in the mask while the object itself is left active.
    EXPECT_EQ(Mask() & Bit(layers.NPC), 0);
    EXPECT_TRUE(root.Find("Npc")->ActiveSelf());
    EXPECT_EQ(CMainCamera::Main()->layerMask, Mask());
    RunScript("root:HideNpc(false)");
    // With all 32 bits set the int reads -1, which means that no layer is hidden.
    EXPECT_EQ(Mask(), -1);

    const std::pair<const char*, int> hides[] = {
        {"HidePet", layers.Pet}, {"HideLingshou", layers.LingShou}, {"HideMainPlayer", layers.MainPlayer}};
    // Exactly one bit may be missing each time. The closing call with false puts it back, or the
    // next pass would find two bits cleared.
    for (const auto& [method, layer] : hides) {
        RunScript(fmt::format("root:{}(true)", method));
        EXPECT_EQ(Mask(), ~Bit(layer)) << method;
        RunScript(fmt::format("root:{}(false)", method));
    }
    RunScript("root:HideMainPlayer(true)");
    EXPECT_FALSE(RunScript<bool>("return root.IsHideMainPlayer")) << "it reports the visibility";
    RunScript("root:HideMainPlayer(false)");
    EXPECT_TRUE(RunScript<bool>("return root.IsHideMainPlayer"));
}

TEST_F(ClientObjectRoot, InObjectModeACategoryRootIsTurnedOffAndTheMaskStaysAsItWas) {
    RunScript("Quill.Game.CClientObjectRoot.s_UseNewHideMode = false; root:HidePet(true)");
    EXPECT_FALSE(root.Find("Pet")->ActiveSelf());
    EXPECT_EQ(Mask(), -1);
    // An empty mask clears the main player's bit although nothing hid the player, so the answer
    // below cannot come from a remembered flag.
    RunScript("Quill.Engine.CMainCamera.Inst.CullingMask = 0");
    EXPECT_FALSE(Root()->IsHideMainPlayer()) << "read from the camera in either mode";
    RunScript("root:HidePet(false)");
    EXPECT_TRUE(root.Find("Pet")->ActiveSelf());
}

TEST_F(ClientObjectRoot, TheTopLayerIsOneBitOfTheMaskAndNoCameraMeansNothingIsShown) {
    CMainCamera::Inst()->SetCullingMask(0);
    Root()->SetLayerVisible(true, 31);
    EXPECT_TRUE(Root()->IsLayerVisible(31));
    EXPECT_FALSE(Root()->IsLayerVisible(30));
    // Bit 31 is the sign bit, so the mask turns negative. A visibility test must compare with zero
    // for inequality, since "greater than zero" would miss this layer.
    EXPECT_EQ(Mask(), std::numeric_limits<int>::min());
    // Layer 31 was visible until here, so the false below shows that no old mask is read once the
    // camera is gone. The write to layer 3 must also pass without a camera.
    eye.GetComponent<CMainCamera>()->Destroy();
    StepFrames(1);
    Root()->SetLayerVisible(true, 3);
    EXPECT_FALSE(Root()->IsLayerVisible(31));
}

TEST_F(ClientObjectRoot, ADestroyedRootNoLongerHearsThePlayerVisibilityEventNorStandsAsTheInstance) {
    // The replaced method counts its calls, which makes the event's arrival visible to the test.
    RunScript(R"(
        calls = 0
        hotfix(Quill.Game.CClientObjectRoot, "RefreshPlayerVisibleStatus", function(self, id) calls = calls + 1 end))");
    Core::EventManager::Broadcast(Core::EnumEventType::UpdatePlayerVisibleStatus, std::uint64_t{7});
    EXPECT_EQ(RunScript<int>("return calls"), 1);
    Root()->Destroy();
    // The frame lets the destruction finish before the second broadcast. A subscription left
    // behind would raise the count to 2.
    StepFrames(1);
    Core::EventManager::Broadcast(Core::EnumEventType::UpdatePlayerVisibleStatus, std::uint64_t{7});
    EXPECT_EQ(RunScript<int>("return calls"), 1);
    EXPECT_FALSE(CClientObjectRoot::Inst());
    EXPECT_TRUE(RunScript<bool>("return Quill.Game.CClientObjectRoot.Inst == nil"));
}

TEST(ClientObject, TheBaseGivesLevelOneAPortraitAndPlainFields) {
    Render::BindRender();
    CClientMainPlayer& player = CClientMainPlayer::Inst();
    SetGlobal("player", Ref<CClientMainPlayer>(&player));
    RunScript(R"(
        assert(player == Quill.Game.CClientMainPlayer.Inst)
        assert(player.Level == 1 and player.PortraitName == "hnpc_b" and player.Name == "")
        player.Hp = 30.5; player.HpFull = 100; player.ObjectType = Quill.Game.EnumObjectType.Player
        player.Target = player)");
    EXPECT_EQ(player.Hp(), 30.5);
    EXPECT_EQ(player.ObjectType(), EnumObjectType::Player);
    EXPECT_EQ(player.Target(), &player);
    // The replacement is made on the base class, yet the compiled call on the main player reaches
    // it.
    RunScript(R"(hotfix(Quill.Game.CClientObject, "Level", function(self) return 40 end))");
    EXPECT_EQ(player.Level(), 40U);
}

} // namespace
} // namespace Quill::Render
