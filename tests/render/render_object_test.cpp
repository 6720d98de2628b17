/*
 * Follows a figure from creation through loading, hiding, reloading and pooling, for its model,
 * weapon, slots and attached parts. The tests set a figure up, call LoadMain, and step frames
 * until IsAllFinished holds. Paths put in shelf->held do not arrive until they are cleared, which
 * lets a test act while a load is pending, and shelf->loads counts the requests. Later tests drive
 * figures from scripts, where a reference must end with the use of the figure it was taken for,
 * and hide whole categories of figures.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/scene.h"
#include "render/client_object.h"
#include "render/figure_stage.h"
#include "render/layer_define.h"
#include "render/main_camera.h"
#include "support/scripting.h"

namespace Quill::Render {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds nothing to FigureStage; it gives these tests a suite name of their own.
class RenderObject : public FigureStage {};

TEST_F(RenderObject, AFigureLoadsItsModelWeaponSlotsAndPartsAndTellsItsListenersOnce) {
    CRenderObject& figure = Figure();
    EXPECT_EQ(figure.Owner().Name(), "Figure");
    EXPECT_FALSE(figure.MainObject()) << "nothing is loaded on creation";
    figure.SetWeaponPath("Sword.prefab");
    figure.SetDefaultWeaponMountName("Back");
    figure.SetAttackWeaponMountName("Hand");
    figure.SetLayer(LayerDefine::Inst().NPC);
    figure.AddSlot("Crown", "Head", {0, 1, 0}, {0, 90, 0});
    // The model has no node Tail, so this slot can never be placed.
    figure.AddSlot("Nowhere", "Tail", {}, {});
    // Holding the model keeps the figure loading, so the second LoadMain and the AddChild below
    // both fall in the middle of a load.
    shelf->held = {"Man.prefab"};
    int finished = 0;
    // Adds one only when the listener is handed this very figure.
    const CRenderObject::Listener count = [&](CRenderObject* done) { finished += done == &figure; };
    figure.AddLoadAllFinishedListener(count);
    // Registered twice, the listener is still expected to be called once when loading ends.
    figure.AddLoadAllFinishedListener(count);
    figure.LoadMain(false);
    figure.LoadMain(false);
    figure.AddChild("Hat.prefab", "hat", "Crown");
    StepFrames(3);
    EXPECT_EQ(shelf->loads["Man.prefab"], 1) << "a second LoadMain while loading starts nothing";
    EXPECT_FALSE(figure.IsAllFinished());
    shelf->held.clear();
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));

    SceneObject& model = *figure.MainObject();
    EXPECT_EQ(model.Parent(), &figure.Owner());
    // The model is turned half a circle about the vertical axis relative to its figure.
    EXPECT_EQ(model.LocalEulerAngles(), (Plinth::Vector3{0, 180, 0}));
    EXPECT_EQ(figure.GetSlotTransform("Hand"), model.Find("Spine/Hand")) << "inactive nodes are listed too";
    SceneObject* crown = figure.GetSlotTransform("Crown");
    EXPECT_EQ(crown->Parent(), model.Find("Head"));
    EXPECT_EQ(crown->LocalPosition(), (Plinth::Vector3{0, 1, 0}));
    // An unknown slot name gives the figure's own object, not null, so a caller cannot detect a
    // missing slot by a null check.
    EXPECT_EQ(figure.GetSlotTransform("Nowhere"), &figure.Owner()) << "a slot without its parent node is ignored";
    EXPECT_EQ(figure.Child("hat")->Parent(), crown);
    // Nodes of an attached part can be looked up as slots too, not just those of the model.
    EXPECT_EQ(figure.GetSlotTransform("WeaponEffectPoint02"), figure.Child("hat")->Find("WeaponEffectPoint02"));
    EXPECT_TRUE(figure.WeaponObject());
    EXPECT_EQ(finished, 1);
    // The layer set before loading has to reach the model, its inner nodes, an added slot and a
    // part.
    for (SceneObject* node : {&model, model.Find("Spine/Back"), crown, figure.Child("hat")})
        EXPECT_EQ(node->Layer(), LayerDefine::Inst().NPC) << node->Name();

    figure.AddLoadAllFinishedListener(count);
    EXPECT_EQ(finished, 2) << "at once when everything is in place";
    figure.SetLayer(LayerDefine::Inst().Pet);
    EXPECT_EQ(figure.Child("hat")->Layer(), LayerDefine::Inst().Pet);
    // An empty slot name hangs the part directly under the figure.
    figure.AddChild("Cape.prefab", "cape", "");
    ASSERT_TRUE(StepUntil([&] { return figure.Child("cape") != nullptr; }));
    EXPECT_EQ(figure.Child("cape")->Layer(), LayerDefine::Inst().Pet) << "parts that come later take the layer";
}

TEST_F(RenderObject, ACachedFigureLoadsWithinTheCall) {
    for (int round = 0; round < 2; ++round) {
        CRenderObject& figure = Figure();
        figure.LoadMain(false);
        if (round == 0) {
            ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
        } else {
            // No frame is stepped here: with a cached model, LoadMain has finished by the time it
            // returns. Callers must therefore set paths, slots and listeners before calling it.
            EXPECT_TRUE(figure.IsAllFinished()) << "the model was cached by the first round";
        }
    }
}

TEST_F(RenderObject, AFigureHiddenWhileItWaitsForItsWeaponCompletesWhenShownAgain) {
    CRenderObject& figure = Figure();
    figure.SetEnableDelayLoad(true);
    figure.SetWeaponPath("Sword.prefab");
    // Only the weapon is held, so the model arrives first and the figure can be hidden between the
    // two.
    shelf->held = {"Sword.prefab"};
    int finished = 0;
    figure.AddLoadAllFinishedListener([&](CRenderObject*) { ++finished; });
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return figure.MainObject() != nullptr; }));
    figure.SetVisible(false);
    shelf->held.clear();
    StepFrames(3);
    EXPECT_FALSE(figure.WeaponObject()) << "the weapon's load was cancelled";
    // Remembered so that the model after showing can be compared by address.
    SceneObject* model = figure.MainObject();
    figure.SetVisible(true);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    EXPECT_TRUE(figure.WeaponObject());
    EXPECT_EQ(figure.MainObject(), model) << "the model is kept, not loaded twice";
    // A second load of the model would leave another child here.
    EXPECT_THAT(ChildNames(figure.Owner()), ElementsAre("235man"));
    // The listener outlives the cancelled load and is called once, after the resumed one
    // completes.
    EXPECT_EQ(finished, 1);
}

TEST_F(RenderObject, WhileUnseenADelayedFigureLoadsNothingAndResumesExactlyWhatWasCut) {
    CRenderObject& figure = Figure();
    figure.SetEnableDelayLoad(true);
    figure.SetVisible(false);
    figure.LoadMain(false);
    figure.AddChild("Hat.prefab", "hat", "");
    StepFrames(3);
    // Neither the model nor the part was even requested while the figure was hidden.
    EXPECT_THAT(shelf->loads, IsEmpty());

    // This time the figure is hidden with its model already requested, so a running load has to be
    // cut rather than one put off.
    shelf->held = {"Man.prefab"};
    figure.SetVisible(true);
    StepFrames(2);
    figure.SetVisible(false);
    shelf->held.clear();
    StepFrames(3);
    EXPECT_FALSE(figure.MainObject()) << "hidden again, the loads were cut";
    EXPECT_FALSE(figure.Child("hat"));
    // Showing the figure resumes both the model and the part, with no new LoadMain or AddChild.
    figure.SetVisible(true);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    EXPECT_TRUE(figure.Child("hat"));
}

TEST_F(RenderObject, AForcedReloadSwapsTheFigureOnlyOnceTheNewModelIsIn) {
    CRenderObject& figure = Figure();
    figure.SetWeaponPath("Sword.prefab");
    figure.LoadMain(false);
    figure.AddChild("Hat.prefab", "hat", "");
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    // Handles are used because the reload may destroy these objects; a handle then reads as empty,
    // where a plain pointer would dangle.
    const Handle<SceneObject> oldModel = figure.MainObject();
    const Handle<SceneObject> oldWeapon = figure.WeaponObject();
    const Handle<SceneObject> oldHat = figure.Child("hat");

    figure.SetMainModelPath("Other.prefab");
    shelf->held = {"Other.prefab"};
    figure.LoadMain(true);
    // Asked for during the reload, this part belongs to the new model, whereas the hat belongs to
    // the old one and goes with it.
    figure.AddChild("Cape.prefab", "cape", "");
    StepFrames(2);
    EXPECT_EQ(figure.MainObject(), oldModel.Get()) << "the old figure stays while the new one loads";
    shelf->held.clear();
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    EXPECT_EQ(figure.MainObject()->Name(), "other");
    for (const Handle<SceneObject>& old : {oldModel, oldWeapon, oldHat})
        EXPECT_TRUE(!old || !old->ActiveInHierarchy()) << "given back to the pool";
    // Parts attached before a forced reload are not carried over; they have to be added again.
    EXPECT_FALSE(figure.Child("hat"));
    EXPECT_EQ(figure.Child("cape")->Parent(), &figure.Owner()) << "a part that waited for the model comes after it";
}

TEST_F(RenderObject, ThePartsThatShareAnEffectPointListTheSecondAsADuplicateUntilItGoes) {
    CRenderObject& figure = Figure();
    figure.LoadMain(false);
    figure.AddChild("Hat.prefab", "hat", "");
    figure.AddChild("Cape.prefab", "cape", "");
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    // The hat has already taken the name WeaponEffectPoint02, so the cape's node is renamed with
    // _Dup, and both stay reachable through the slot table.
    SceneObject* capePoint = figure.Child("cape")->Children()[0].Get();
    EXPECT_EQ(capePoint->Name(), "WeaponEffectPoint02_Dup");
    EXPECT_EQ(figure.GetSlotTransform("WeaponEffectPoint02_Dup"), capePoint);
    // Removing the part must undo the rename as well as drop the slot entry, since the instance
    // may be used again elsewhere.
    figure.RemoveChild("cape");
    EXPECT_EQ(capePoint->Name(), "WeaponEffectPoint02");
    EXPECT_EQ(figure.GetSlotTransform("WeaponEffectPoint02_Dup"), &figure.Owner());
    EXPECT_EQ(figure.GetSlotTransform("WeaponEffectPoint02"), figure.Child("hat")->Children()[0].Get());
}

TEST_F(RenderObject, AForcedReloadGivesItsPartsBackUnderTheirOwnEffectPointNames) {
    // Leaves room in the pool, so that the cape's instance survives the reload and its name can be
    // read afterwards.
    Resources::CResourceMgr::ModifyMaxPoolSize("Cape.prefab", 2);
    CRenderObject& figure = Figure();
    figure.LoadMain(false);
    figure.AddChild("Hat.prefab", "hat", "");
    figure.AddChild("Cape.prefab", "cape", "");
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    const Handle<SceneObject> capePoint = figure.Child("cape")->Children()[0].Get();
    ASSERT_EQ(capePoint->Name(), "WeaponEffectPoint02_Dup");
    figure.SetMainModelPath("Other.prefab");
    figure.LoadMain(true);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    // Were the instance destroyed instead of pooled, there would be no name to check.
    ASSERT_TRUE(capePoint);
    EXPECT_EQ(capePoint->Name(), "WeaponEffectPoint02") << "its next user finds it by this name";
}

TEST_F(RenderObject, PartsAreReplacedByNameAndHiddenBeforeOrAfterTheyArrive) {
    CRenderObject& figure = Figure();
    figure.LoadMain(false);
    // The wish to hide is kept by part name, so it holds for a part that is added later.
    figure.HideChild("weapon01");
    shelf->held = {"Hat.prefab"};
    figure.AddChild("Hat.prefab", "weapon01", "");
    // The name and prefab match the pending request, so this must not load again, though the slot
    // differs.
    figure.AddChild("Hat.prefab", "weapon01", "Head");
    ASSERT_TRUE(StepUntil([&] { return shelf->loads["Hat.prefab"] > 0; }));
    StepFrames(2);
    EXPECT_EQ(shelf->loads["Hat.prefab"], 1) << "the same request while pending, whatever the slot";
    // A different prefab under the same name replaces the pending one, and the hat must not turn
    // up later beside it.
    figure.AddChild("Cape.prefab", "weapon01", "");
    shelf->held.clear();
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    // The attached object takes the part's name in place of its prefab's.
    EXPECT_EQ(figure.Child("weapon01")->Children()[0]->Parent()->Name(), "weapon01");
    EXPECT_FALSE(figure.Child("weapon01")->ActiveSelf()) << "hidden from the moment it is attached";
    EXPECT_THAT(ChildNames(figure.Owner()), ElementsAre("235man", "weapon01"));

    // Nothing was hidden through SetWeaponVisible yet, so true changes nothing and the earlier
    // HideChild stands.
    figure.SetWeaponVisible(true);
    EXPECT_FALSE(figure.Child("weapon01")->ActiveSelf()) << "shown only after SetWeaponVisible(false)";
    figure.SetWeaponVisible(false);
    figure.SetWeaponVisible(true);
    EXPECT_TRUE(figure.Child("weapon01")->ActiveSelf());
}

TEST_F(RenderObject, APooledFigureComesBackCleanAndWithDelayedLoadingOn) {
    // Figures are pooled under this key; the limit is raised so that the destroyed figure is kept
    // for the next request.
    Resources::CResourceMgr::ModifyMaxPoolSize("__CRenderObjectResource__", 4);
    CRenderObject& figure = Figure();
    figure.SetWeaponPath("Sword.prefab");
    figure.SetDefaultWeaponMountName("Back");
    figure.SetLayer(LayerDefine::Inst().NPC);
    figure.AddSlot("Crown", "Head", {}, {});
    figure.LoadMain(false);
    figure.AddChild("Cape.prefab", "weapon02", "");
    // The settings so far, this one included, are state that must not leak to the figure's next
    // user.
    figure.SetWeaponVisible(false);
    int calls = 0;
    figure.onMainLoaded = [&](CRenderObject*) { ++calls; };
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    EXPECT_EQ(calls, 1);
    figure.Destroy();
    EXPECT_FALSE(figure.Owner().ActiveSelf());

    CRenderObject& again = Figure("Other.prefab");
    // The checks below mean something only if this is the same object, so the test stops here
    // otherwise.
    ASSERT_EQ(&again, &figure) << "taken from the pool";
    EXPECT_TRUE(again.EnableDelayLoad());
    EXPECT_FALSE(again.IsHideWeapon());
    EXPECT_EQ(again.WeaponPath(), std::nullopt);
    EXPECT_EQ(again.DefaultWeaponMountName(), std::nullopt);
    EXPECT_THAT(ChildNames(again.Owner()), IsEmpty());
    EXPECT_EQ(again.Owner().Layer(), LayerDefine::Inst().Default);
    again.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return again.IsAllFinished(); }));
    // The second load would raise this to 2 if the callback had survived pooling.
    EXPECT_EQ(calls, 1) << "the last user's callback is dropped";
    EXPECT_THAT(ChildNames(again.Owner()), ElementsAre("other"));
    EXPECT_EQ(again.GetSlotTransform("Crown"), &again.Owner()) << "slots do not carry over";
}

TEST_F(RenderObject, FailuresAndNonsenseAreLoggedAndSkipped) {
    CRenderObject& figure = Figure("Missing.prefab");
    int finished = 0;
    figure.AddLoadAllFinishedListener([&](CRenderObject*) { ++finished; });
    figure.LoadMain(false);
    // The failed figure is recognised by its log entry, as its listeners are not called.
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(log.errors, "LoadMainCoroutine failed:Missing.prefab"); }));
    EXPECT_EQ(finished, 0);

    CRenderObject& armed = Figure();
    armed.SetWeaponPath("Sword.prefab");
    armed.SetAttackWeaponMountName("Tail");
    // A scale that is not a number is refused, and the model keeps 1, 1, 1.
    armed.SetLocalScale(std::nanf(""));
    // Head exists, so it is the NaN position that makes this slot be skipped, and looking it up
    // gives the figure's own object.
    armed.AddSlot("Bad", "Head", {std::nanf(""), 0, 0}, {});
    armed.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return armed.IsAllFinished(); })) << "a missing mount does not stall the figure";
    EXPECT_EQ(armed.MainObject()->LocalScale(), (Plinth::Vector3{1, 1, 1}));
    EXPECT_EQ(armed.GetSlotTransform("Bad"), &armed.Owner());
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("has no node Tail")));

    // A layer the project lacks reads as -1 from the table.
    for (const int layer : {-1, Plinth::Layers::COUNT}) {
        armed.SetLayer(layer);
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(fmt::format("Layer {} is not a layer", layer))));
    }
    // A part added after the refused layers still loads and gets the Default layer, so the bad
    // values left nothing behind.
    armed.AddChild("Hat.prefab", "hat", "");
    ASSERT_TRUE(StepUntil([&] { return armed.IsAllFinished(); })) << "later loads still finish";
    EXPECT_EQ(armed.Child("hat")->Layer(), LayerDefine::Inst().Default);

    // The model never arrives, yet the part must not wait for it forever: it is attached to the
    // figure itself and the early arrival is logged.
    CRenderObject& early = Figure("Missing.prefab");
    early.AddChild("Hat.prefab", "hat", "");
    ASSERT_TRUE(StepUntil([&] { return early.Child("hat") != nullptr; }));
    EXPECT_EQ(early.Child("hat")->Parent(), &early.Owner()) << "a part without a model hangs under the figure";
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("came before the model")));
}

TEST_F(RenderObject, ScriptsDriveAFigure) {
    SetGlobal("parent", Handle<SceneObject>(&SceneObject::Create("Npc")));
    RunScript(R"(
        local CRenderObject = Quill.Engine.CRenderObject
        figure = CRenderObject.CreateRenderObject("Man.prefab", parent, "Guard")
        figure.Layer = Quill.Engine.LayerDefine.NPC
        done = 0
        figure:AddLoadAllFinishedListener(function(f) done = done + 1; assert(f == figure) end)
        figure:AddSlot("Crown", "Head", Plinth.Vector3(0, 1, 0), Plinth.Vector3(0, 0, 0))
        figure:LoadMain(false))");
    ASSERT_TRUE(StepUntil([&] { return RunScript<int>("return done") == 1; }));
    EXPECT_TRUE(RunScript<bool>("return figure:GetSlotTransform('Crown').Name == 'Crown'"));
    EXPECT_THAT(ScriptError("figure:AddChild({}, 'x', '')"), HasSubstr("AddChild"));
    RunScript(R"(hotfix(Quill.Engine.CRenderObject, "LoadMain", function(self, force) replaced = force end))");
    // Called from C++, LoadMain still runs the script's replacement, which stores its argument, so
    // replaced becomes true.
    CRenderObject::CreateRenderObject("Other.prefab", nullptr, "x")->LoadMain(true);
    EXPECT_TRUE(RunScript<bool>("return replaced"));
}

// The pool hands the same figure to its next user; a script that kept the last user's reference must not drive it.
TEST_F(RenderObject, AScriptsReferenceReadsAsDestroyedOnceThePoolHandsTheFigureOn) {
    Resources::CResourceMgr::ModifyMaxPoolSize("__CRenderObjectResource__", 4);
    CRenderObject& figure = Figure();
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    // The script now holds its own reference to the figure, taken before it is returned to the
    // pool.
    SetGlobal("old", &figure);
    RunScript("kept = old.Owner; old:Destroy()");
    SetGlobal("new", &Figure("Other.prefab"));
    // Both script values must stand for one C++ address, or the next checks would pass for two
    // unrelated figures.
    ASSERT_EQ(RunScript<CRenderObject*>("return new"), &figure) << "the pool did not hand the figure on";
    // The address alone cannot tell the two uses apart: the old reference has to read as dead
    // while the new one, to the same object, is alive.
    EXPECT_TRUE(RunScript<bool>("return not isalive(old) and not rawequal(old, new) and isalive(new)"));
    // The same holds for the figure's scene object, which is reused along with it.
    EXPECT_TRUE(RunScript<bool>("return not isalive(kept) and isalive(new.Owner)"));
    EXPECT_THAT(ScriptError("old:LoadMain(false)"), HasSubstr("destroyed"));
}

TEST_F(RenderObject, ModelsNamedForTheirKindGetATriggerCapsuleThatGivesTheTopAnchor) {
    SceneObject& place = SceneObject::Create("Place");
    // Placed away from the origin, so that mixing up local and world positions would show.
    place.SetPosition({5, 1, 0});
    // A height of 0 stands for no capsule: the model of Man.prefab is named 235man and gets one,
    // that of Other.prefab is named other and does not.
    for (const auto& [path, height] : {std::pair("Man.prefab", 3.8F), std::pair("Other.prefab", 0.0F)}) {
        CRenderObject& figure = Figure(path, &place);
        figure.LoadMain(false);
        ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
        const auto* capsule = figure.MainObject()->GetComponent<Plinth::CapsuleCollider>();
        if (height == 0) {
            EXPECT_FALSE(capsule);
            // Without a capsule the anchor falls back to the figure's own position.
            EXPECT_EQ(figure.TopAnchorPos(), place.Position());
            continue;
        }
        ASSERT_TRUE(capsule);
        EXPECT_TRUE(capsule->isTrigger);
        EXPECT_EQ(capsule->height, height);
        // The centre is at half the height, 3.8 / 2 = 1.9, so the capsule stands on the model's
        // origin.
        EXPECT_EQ(capsule->center, (Plinth::Vector3{0, 1.9F, 0}));
        const Plinth::Vector3 top = figure.TopAnchorPos();
        // The figure stands at y = 1, so its top is at 1 + 3.8 = 4.8 in world space.
        EXPECT_NEAR(top.y, 1 + height, 1e-4);
        EXPECT_NEAR(top.x, 5, 1e-4);
    }
}

// A category hidden through the main camera's mask, or by turning its root off, hides the figures below it.
TEST_F(RenderObject, HidingACategoryHidesItsFigures) {
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.AddComponent<Plinth::Camera>();
    eye.AddComponent<CMainCamera>();
    SceneObject& root = SceneObject::Create("ClientObjectRoot");
    auto objects = root.AddComponent<Render::CClientObjectRoot>();
    // The category's root must carry this name and lie under the client root, as GetParent looks
    // it up by name below.
    SceneObject& npcs = SceneObject::Create("Npc", &root);
    StepFrames(1);
    CRenderObject& figure = Figure("Man.prefab", objects->GetParent("Npc"));
    figure.SetLayer(LayerDefine::Inst().NPC);
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    const Plinth::Camera& camera = *CMainCamera::Main();
    EXPECT_TRUE(camera.SeesLayer(figure.MainObject()->Find("Spine/Back")->Layer()));

    // In this mode the objects stay as they are, and the main camera stops seeing the NPC layer,
    // which is why the figure was given that layer.
    objects->HideNpc(true);
    EXPECT_FALSE(camera.SeesLayer(figure.MainObject()->Find("Spine/Back")->Layer()));
    // Shown again before the mode changes, so that the next check starts from a visible category.
    objects->HideNpc(false);
    Render::CClientObjectRoot::s_UseNewHideMode = false;
    // In the other mode the category's root is switched off, which makes the figures below it
    // inactive in the hierarchy.
    objects->HideNpc(true);
    EXPECT_FALSE(npcs.ActiveSelf());
    EXPECT_FALSE(figure.MainObject()->ActiveInHierarchy());
}

} // namespace
} // namespace Quill::Render
