/*
 * Checks that a figure's animator and weapon stay matched to its main model while the figure
 * loads, hides, reloads and goes through the pools. The fixture puts models with an animator and
 * mount nodes on the shelf of the base stage, together with a controller. A test sets the
 * controller, the weapon and the mount names first, then calls `LoadMain` and steps frames until
 * the figure says that everything is finished, because the parts arrive over several frames. The
 * last test has the model tables fill in those settings and reads them back.
 */
#include "engine/animator.h"
#include "render/figure_stage.h"
#include "render/model_animator.h"
#include "render/model_tables.h"
#include "support/scripting.h"

#include <fmt/format.h>

namespace Quill::Render {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Figures whose models carry an animator and the two weapon nodes, with a controller that stands.
class FigureAnimator : public FigureStage {
protected:
    FigureAnimator() {
        // The doubled braces are for fmt, which turns them into single ones and fills the lone
        // `{}` with the model's name.
        const char* model = R"({{"name": "{}", "components": [{{"class": "Plinth.Animator"}}], "children": [
            {{"name": "Spine", "children": [{{"name": "Back"}}, {{"name": "Hand"}}]}}]}})";
        shelf->Put("Man.prefab", fmt::format(fmt::runtime(model), "235man"));
        shelf->Put("Other.prefab", fmt::format(fmt::runtime(model), "230other"));
        const Ref<Plinth::AnimatorController> controller = New<Plinth::AnimatorController>();
        Plinth::AnimatorControllerLayer layer;
        layer.states = {{"Stand", New<Plinth::AnimationClip>(), 1, "", {}}};
        controller->SetLayers({layer});
        shelf->assets["Man.controller"] = controller;
    }

    // This only sets the figure up; nothing is loaded until the test calls `LoadMain`, so a test
    // can still change settings or hold a path back.
    CRenderObject& Armed() {
        CRenderObject& figure = Figure();
        figure.SetController("Man.controller", Script::ClassOf<LeadingModelAnimator>());
        figure.SetWeaponPath("Sword.prefab");
        figure.SetDefaultWeaponMountName("Back");
        figure.SetAttackWeaponMountName("Hand");
        return figure;
    }

    // Null stands for both "no weapon" and "a weapon without a parent", so comparing with a mount
    // node fails in either case.
    static SceneObject* WeaponParent(CRenderObject& figure) {
        return figure.WeaponObject() ? figure.WeaponObject()->Parent() : nullptr;
    }
};

TEST_F(FigureAnimator, AFigureGetsItsControllerAndWeaponAtRestAndStartsUp) {
    CRenderObject& figure = Armed();
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    ModelAnimator& animator = *figure.GetModelAnimator();
    EXPECT_TRUE(animator.IsReady);
    // The animator that is driven sits on the loaded model, not on the figure's own object.
    EXPECT_EQ(&animator.ComponentAnimator->Owner(), figure.MainObject());
    EXPECT_EQ(WeaponParent(figure), figure.GetSlotTransform("Back"));
    // The attack mount is already resolved, although the weapon still rests on the back.
    EXPECT_EQ(animator.AttackWeaponMountTransform.Get(), figure.GetSlotTransform("Hand"));
    EXPECT_EQ(figure.MainObject()->GetComponents<AnimatorEventsReciver>().size(), 1U);
}

TEST_F(FigureAnimator, AFigureHiddenBeforeItsControllerLoadsCompletesWhenShownAgain) {
    CRenderObject& figure = Armed();
    figure.SetEnableDelayLoad(true);
    // The shelf counts a load before it starts to wait, so a count above 0 below means that the
    // controller was asked for and is still under way.
    shelf->held = {"Man.controller"};
    int finished = 0;
    figure.AddLoadAllFinishedListener([&](CRenderObject*) { ++finished; });
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return shelf->loads["Man.controller"] > 0; }));
    // The figure is hidden with the controller pending, and only then is the hold lifted. The load
    // may now end, but the animator must not become ready nor the weapon appear while the figure
    // is hidden.
    figure.SetVisible(false);
    shelf->held.clear();
    StepFrames(3);
    EXPECT_FALSE(figure.GetModelAnimator()->IsReady);
    EXPECT_FALSE(figure.WeaponObject());

    figure.SetVisible(true);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    EXPECT_TRUE(figure.GetModelAnimator()->IsReady);
    EXPECT_EQ(WeaponParent(figure), figure.GetSlotTransform("Back"));
    // Hiding and showing must not report completion twice, and the single child below shows that
    // no second model was made.
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(ChildNames(figure.Owner()), ElementsAre("235man"));
}

TEST_F(FigureAnimator, AForcedReloadKeepsItsAnimatorForTheNewModelAndMountsTheWeaponThere) {
    CRenderObject& figure = Armed();
    figure.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    // The model animator is a component of the figure's owner, so it outlives the model. Its link
    // to the engine's animator has to move to the new model, or it would go on driving the old
    // one.
    ModelAnimator* animator = figure.GetModelAnimator();
    figure.SetMainModelPath("Other.prefab");
    figure.LoadMain(true);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    EXPECT_EQ(figure.MainObject()->Name(), "230other");
    ASSERT_EQ(figure.GetModelAnimator(), animator);
    EXPECT_TRUE(animator->IsReady);
    EXPECT_EQ(&animator->ComponentAnimator->Owner(), figure.MainObject()) << "not the old model's animator";
    EXPECT_EQ(WeaponParent(figure), figure.GetSlotTransform("Back")) << "the new weapon is mounted, not loose";
    // A second model animator beside the first would mean that the reload added one and did not
    // reuse the one it had.
    EXPECT_EQ(figure.Owner().GetComponents<ModelAnimator>().size(), 1U);
}

TEST_F(FigureAnimator, APooledFigureAndItsPooledModelComeBackWithoutTheirLastUse) {
    // Room in both pools lets the figure and its model return as the same objects, which the
    // address checks below depend on.
    Resources::CResourceMgr::ModifyMaxPoolSize("__CRenderObjectResource__", 2);
    Resources::CResourceMgr::ModifyMaxPoolSize("Man.prefab", 2);
    CRenderObject& figure = Armed();
    figure.LoadMain(false);
    // This leaves a trace of the first use: the hidden flag has to be cleared by the time the
    // figure is handed out again.
    figure.SetWeaponVisible(false);
    ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
    const Handle<SceneObject> model = figure.MainObject();
    figure.Destroy();

    CRenderObject& again = Figure();
    ASSERT_EQ(&again, &figure);
    EXPECT_FALSE(again.GetModelAnimator());
    EXPECT_TRUE(again.Owner().GetComponents<ModelAnimator>().empty());
    EXPECT_FALSE(again.IsHideWeapon());
    // No controller or weapon is set this time, so whatever shows up beyond the bare model would
    // be left over from the first use.
    again.LoadMain(false);
    ASSERT_TRUE(StepUntil([&] { return again.IsAllFinished(); }));
    ASSERT_EQ(again.MainObject(), model.Get()) << "the model came from its pool";
    EXPECT_EQ(model->GetComponents<AnimatorEventsReciver>().size(), 1U) << "one receiver, one broadcast";
    EXPECT_FALSE(again.WeaponObject());
}

TEST_F(FigureAnimator, AFigureGivenBackOrReloadedMidSwingPutsTheBladeBackInItsWeaponFirst) {
    Resources::CResourceMgr::ModifyMaxPoolSize("Man.prefab", 2);
    // Each case has a weapon of its own, so that neither meets the other's bones in a pool.
    shelf->Put("Blade.prefab", R"({"name": "blade"})");
    for (const char* pooled : {"Sword.prefab", "Blade.prefab"})
        Resources::CResourceMgr::ModifyMaxPoolSize(pooled, 2);
    // False gives the figure back with `Destroy`, true swaps its model by a forced reload. Both
    // part the model from the weapon while the blade hangs in the model's hand.
    for (const bool reload : {false, true}) {
        CRenderObject& figure = Figure();
        figure.SetController("Man.controller", Script::ClassOf<Class1MAnimator>());
        figure.SetWeaponPath(reload ? "Blade.prefab" : "Sword.prefab");
        figure.SetDefaultWeaponMountName("Back");
        figure.LoadMain(false);
        ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
        const Handle<SceneObject> model = figure.MainObject();
        // The second case takes the first one's model from its pool, hand included.
        SceneObject* pooledHand = model->Find("MainAce_R_Wuqi");
        // Making a second hand of the same name on the pooled model would leave two matches for a
        // lookup by name.
        SceneObject& hand = pooledHand ? *pooledHand : SceneObject::Create("MainAce_R_Wuqi", model.Get());
        SceneObject& bone0 = SceneObject::Create("Bone0", figure.WeaponObject());
        const Handle<SceneObject> blade = &SceneObject::Create("Bone1", &bone0);
        // An offset other than zero shows whether the local position is restored along with the
        // parent.
        blade->SetLocalPosition({0, 0.5F, 0});
        figure.WeaponObject()->AddComponent<WeaponAnimator>()->_weaponBones = {&bone0, blade};
        auto& animator = static_cast<Class1MAnimator&>(*figure.GetModelAnimator());
        // The hand, the bones and the weapon's animator are all in place before `Init` and the
        // attack call.
        animator.Init();
        animator.AttackShakeBefore();
        // The swing has moved the blade from its bone to the hand. Without this state the checks
        // after the branch would prove nothing.
        ASSERT_EQ(blade->Parent(), &hand);

        if (reload) {
            figure.SetMainModelPath("Other.prefab");
            figure.LoadMain(true);
            ASSERT_TRUE(StepUntil([&] { return figure.IsAllFinished(); }));
        } else {
            figure.Destroy();
        }
        // The blade must still exist: left in the hand, it would follow the model and be missing
        // from the weapon.
        ASSERT_TRUE(blade) << reload;
        EXPECT_EQ(blade->Parent(), &bone0) << reload;
        EXPECT_EQ(blade->LocalPosition(), (Plinth::Vector3{0, 0.5F, 0})) << reload;
        EXPECT_TRUE(hand.Children().empty()) << "the pooled model holds nothing of the weapon: " << reload;
    }
}

TEST_F(FigureAnimator, ThePlayerTablesMakeFiguresWithTheirControllerAnimatorAndWeapon) {
    // The enums are set as script globals before the model manager is used. The calls on `Inst`
    // pick a figure from the tables, while the last one, made on the class, takes a path.
    RunScript(R"(
        EnumPlayerClass = { eClass1 = 1, eClass2 = 2, eClass3 = 3, eClass4 = 4,
                            eClass5 = 5, eClass6 = 6, eClass7 = 7, eClass8 = 8 }
        EnumGender = { eMale = 0, eFemale = 1 }
        local models = Quill.Game.CModelManager.Inst
        fourth = models:CreateModel(EnumPlayerClass.eClass4, EnumGender.eFemale, nil)
        first = models:CreateModel(EnumPlayerClass.eClass1, 0, nil)
        boss = models:CreateBossModel(nil)
        robber = models:CreateRobberModel(nil)
        plain = Quill.Game.CModelManager.CreateModel("Man.prefab", nil))");
    auto* fourth = RunScript<CRenderObject*>("return fourth");
    EXPECT_EQ(fourth->MainModelPath(), "Character/Player/230pc04_zy01/Prefab/230pc04_zy01.prefab");
    EXPECT_EQ(fourth->WeaponPath(), "Character/Weapon/1204xs_wp/Prefab/1204xs_wp.prefab");
    EXPECT_EQ(fourth->DefaultWeaponMountName(), "MainAce_Wuqi_Def");
    EXPECT_EQ(fourth->AttackWeaponMountName(), "MainAce_R_Wuqi");
    EXPECT_EQ(Script::ClassInfo::Of(*fourth->GetModelAnimator()).Name(), "Quill.Game.LeadingModelAnimator");
    EXPECT_EQ(Script::ClassInfo::Of(*RunScript<CRenderObject*>("return first")->GetModelAnimator()).Name(),
              "Quill.Game.Class1MAnimator");
    auto* boss = RunScript<CRenderObject*>("return boss");
    EXPECT_EQ(boss->MainModelPath(), "Character/Player/302c01/Prefab/302c01.prefab");
    EXPECT_EQ(Script::ClassInfo::Of(*boss->GetModelAnimator()).Name(), "Quill.Game.BossAnimator");
    // No weapon is told apart from an empty path: the boss has no value here at all.
    EXPECT_EQ(boss->WeaponPath(), std::nullopt);
    EXPECT_EQ(Script::ClassInfo::Of(*RunScript<CRenderObject*>("return robber")->GetModelAnimator()).Name(),
              "Quill.Game.RobberAnimator");
    // A figure made from a bare path goes past the tables and so gets no model animator.
    EXPECT_FALSE(RunScript<CRenderObject*>("return plain")->GetModelAnimator());
    // The second argument is 1 here, while `first` was made with 0; both lead to the same animator
    // class.
    EXPECT_TRUE(RunScript<bool>(
        "return Quill.Game.CControllerManager.Inst:GetAnimatorByClass(1, 1) == Quill.Game.Class1MAnimator"));
}

} // namespace
} // namespace Quill::Render
