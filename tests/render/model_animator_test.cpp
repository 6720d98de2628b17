/*
 * Drives the figure animators through a small state machine and checks where the weapon hangs,
 * which parameters are set and what reaches the log and the scripts. FigureController makes the
 * states, and FigureTest::Build puts together a figure, its model and, if asked, a weapon. An
 * action such as Attack1 sets parameters at once, while the state changes with the next frames, so
 * the tests step frames before they read State. Events of the clips go through the receiver on the
 * model to listeners in scripts.
 */
#include "core/log_mgr.h"
#include "render/bindings/bindings.h"
#include "render/model_animator.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::AnimationClip;
using Plinth::Animator;
using Plinth::AnimatorController;
using Plinth::AnimatorControllerLayer;
using Plinth::AnimatorStateTransition;
using Plinth::SceneObject;
using Plinth::Vector3;
using Plinth::WrapMode;
using Type = Plinth::AnimatorControllerParameterType;
using Mode = Plinth::AnimatorConditionMode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Clips with events play once, so that a looping clip cannot send them again; the others loop.
Ref<AnimationClip> Clip(const std::string& name, float length, std::vector<Plinth::AnimationEvent> events = {}) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName(name);
    clip->SetLength(length);
    // The list has to be looked at before the next line moves it away.
    clip->wrapMode = events.empty() ? WrapMode::Loop : WrapMode::Once;
    clip->SetEvents(std::move(events));
    return clip;
}

// Makes a transition with a single condition. The threshold matters for numbers such as Attack and
// stays 0 for bools and triggers.
AnimatorStateTransition When(std::string destination, Mode mode, std::string parameter, float threshold = 0) {
    return {.destination = std::move(destination), .conditions = {{mode, std::move(parameter), threshold}}};
}

// The parameters and states that figures' controllers carry. The first attack calls the events that its model's
// clips call, and ends back at standing.
Ref<AnimatorController> FigureController() {
    const Ref<AnimatorController> controller = New<AnimatorController>();
    // CarryWalk, Jump and Carry appear in no transition below, so a trigger like Jump stays set
    // once it is pulled.
    controller->SetParameters({{"Attack", Type::Int},
                               {"Run", Type::Bool},
                               {"CarryWalk", Type::Bool},
                               {"Jump", Type::Trigger},
                               {"Carry", Type::Trigger},
                               {"Die", Type::Trigger},
                               {"FrontHit", Type::Trigger}});
    // The three events lie at a quarter, a half and three quarters of the clip, so their order is
    // fixed. The 7 comes back as the code in the log line of CarryDone.
    const auto attack = Clip("attack1", 0.5F,
                             {{0.125F, "AnimationEventReceive", "swing", {}, {}},
                              {0.25F, "CarryDone", {}, {}, 7},
                              {0.375F, "AnimationEventReceive", "hit", {}, {}}});
    AnimatorControllerLayer layer;
    // The two attacks end differently: Attack1 goes back to Stand by itself when its clip has run,
    // Attack2 waits until Attack is 0. Neither leads straight to the other, and Run leads only to
    // Stand.
    layer.states = {
        {"Stand",
         Clip("stand", 1),
         1,
         "",
         {When("Run", Mode::If, "Run"), When("Attack1", Mode::Equals, "Attack", 1),
          When("Attack2", Mode::Equals, "Attack", 2)}},
        {"Run", Clip("run", 1), 1, "", {When("Stand", Mode::IfNot, "Run")}},
        {"Attack1", attack, 1, "", {{.destination = "Stand", .hasExitTime = true}}},
        {"Attack2", Clip("attack2", 1), 1, "", {When("Stand", Mode::Equals, "Attack", 0)}},
        {"Die", Clip("die", 1), 1, "", {}},
        {"FrontHit", Clip("fronthit", 1), 1, "", {}},
    };
    // These apply from any state, so death and a hit need no transition of their own in the states
    // above.
    layer.anyStateTransitions = {When("Die", Mode::If, "Die"), When("FrontHit", Mode::If, "FrontHit")};
    controller->SetLayers({layer});
    return controller;
}

// A figure made as the render object makes one: the animator behaviour first, then the model with its animator,
// bones and event receiver, then the controller, then the weapon with two bones.
class FigureTest : public testing::Test {
protected:
    FigureTest() {
        Render::BindRender();
        // The tests compare log lines, so logging has to be on.
        Core::CLogMgr::EnableLog = true;
    }

    // Builds the figure around an animator of type T and leaves its parts in the fixture's
    // pointers. Without a weapon, the weapon pointer stays null and no mounts are set. The
    // reference returned belongs to a component of the figure.
    template <class T>
    T& Build(bool withWeapon = true) {
        figure = &SceneObject::Create("figure");
        auto& animator = *figure->AddComponent<T>();
        // The animator gets its first frame while there is no model yet, so finding the model is
        // left to the calls that follow.
        StepFrames(1);
        model = &SceneObject::Create("model", figure);
        // Turned on here so that a test can see the mounting turn it off.
        model->AddComponent<Animator>()->applyRootMotion = true;
        model->AddComponent<AnimatorEventsReciver>();
        back = &SceneObject::Create("Back", &SceneObject::Create("Hips", model));
        // The hand is a sibling of Back, both under Hips.
        hand = &SceneObject::Create("MainAce_R_Wuqi", back->Parent());
        animator.SetRuntimeAnimatorController(FigureController());
        if (withWeapon) {
            weapon = &SceneObject::Create("weapon");
            SceneObject& bone0 = SceneObject::Create("Bone0", weapon);
            SceneObject& bone1 = SceneObject::Create("Bone1", &bone0);
            // A place other than zero, so that putting the bone back can be told from merely
            // hanging it there.
            bone1.SetLocalPosition({0, 0.5F, 0});
            // The order of this list gives the bones their index: 0 is Bone0, 1 is Bone1.
            weapon->AddComponent<WeaponAnimator>()->_weaponBones = {&bone0, &bone1};
            animator.WeaponTransform = weapon;
            animator.DefaultWeaponMountTransform = back;
            animator.AttackWeaponMountTransform = hand;
            animator.MountWeaponTo(back);
        }
        animator.StartUp();
        return animator;
    }
    // Names the state that layer 0 is in by trying the known names, since the state info is asked
    // by name; "none" means that no name fits.
    std::string State() const {
        const auto info = model->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"Stand", "Run", "Attack1", "Attack2", "Die", "FrontHit"}) {
            if (info.IsName(name))
                return name;
        }
        return "none";
    }

    LogCapture log;
    SceneObject* figure = nullptr;
    SceneObject* model = nullptr;
    SceneObject* back = nullptr;
    SceneObject* hand = nullptr;
    SceneObject* weapon = nullptr;
};

TEST_F(FigureTest, MountingFindsTheModelsAnimatorAndReportsWhatIsMissing) {
    auto& animator = Build<LeadingModelAnimator>(false);
    EXPECT_TRUE(animator.IsReady);
    EXPECT_EQ(animator.ComponentAnimator.Get(), model->GetComponent<Animator>());
    EXPECT_FALSE(animator.ComponentAnimator->applyRootMotion);
    EXPECT_EQ(animator.ComponentAnimator->runtimeAnimatorController(), animator._runtimeAnimatorController.Get());
    EXPECT_EQ(animator.GetCurrentState(), LeadingModelAnimator::StandState);
    // Counts the log lines that name the clip, as it must be listed once although the model may be
    // looked for more than once.
    const auto clipLines = std::ranges::count_if(log.lines, [](const std::string& line) {
        return line.starts_with("-----------------") && line.find("attack1") != std::string::npos;
    });
    EXPECT_EQ(clipLines, 1);
    EXPECT_THAT(log.lines, Contains(HasSubstr(": 当前模型暂未佩戴武器。")));
    EXPECT_TRUE(log.errors.empty());

    // No model at all: the start is logged as an error, the state reads as the largest int, and
    // the actions must still return quietly.
    auto& bare = *SceneObject::Create("bare").AddComponent<LeadingModelAnimator>();
    StepFrames(1);
    EXPECT_FALSE(bare.IsReady);
    bare.StartUp();
    EXPECT_THAT(log.errors, ElementsAre("动画文件挂载失败，可能会影响后续操作！！！"));
    EXPECT_EQ(bare.GetCurrentState(), std::numeric_limits<int>::max());
    bare.Attack1();
    bare.Run();

    // An animator found before its controller counts once, for the call that found it, and its actions do nothing.
    auto& waiting = *SceneObject::Create("waiting").AddComponent<LeadingModelAnimator>();
    SceneObject::Create("model", &waiting.Owner()).AddComponent<Animator>();
    StepFrames(1);
    EXPECT_TRUE(waiting.IsReady) << "found when it started";
    EXPECT_TRUE(waiting.ComponentAnimator);
    EXPECT_FALSE(waiting.CheckAnimatorMounted()) << "already known";
    waiting.Attack1();
    waiting.Run();
    waiting.Jump();
    // With an animator but no controller the state reads 0, not the largest int that stands for no
    // animator.
    EXPECT_EQ(waiting.GetCurrentState(), 0);
    waiting.SetRuntimeAnimatorController(FigureController());
    EXPECT_TRUE(waiting.IsReady);
    EXPECT_EQ(waiting.GetCurrentState(), LeadingModelAnimator::StandState);
}

TEST_F(FigureTest, AnAttackTakesTheWeaponInHandAndItsEventsReachScriptsInOrder) {
    auto& animator = Build<LeadingModelAnimator>();
    EXPECT_EQ(weapon->Parent(), back);
    RunScript(R"(
        heard = {}
        EventManager.AddListener(EnumEventType.MirraAnimationEventRecevie, function(text) heard[#heard + 1] = text end)
        EventManager.AddListener(EnumEventType.YQCarryDone, function() heard[#heard + 1] = "carry done" end))");
    animator.Attack1();
    EXPECT_EQ(weapon->Parent(), hand);
    EXPECT_EQ(weapon->LocalPosition(), (Vector3{}));
    // Five frames have to cover the whole clip of half a second and the way back to Stand.
    StepFrames(5);
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ', ')"), "swing, carry done, hit");
    EXPECT_THAT(log.lines, Contains("-------------->CarryDone code:7"));
    EXPECT_THAT(log.lines, Contains("-------------->AnimFinished:hit"));
    EXPECT_EQ(State(), "Stand");

    // Attack is a number, and a transition does not use it up as it does a trigger. Left at 1 it
    // would send Stand into the attack again.
    animator.Stand();
    animator.Run();
    EXPECT_EQ(weapon->Parent(), back);
    StepFrames(1);
    EXPECT_EQ(State(), "Run");
    animator.Attack1();
    EXPECT_EQ(weapon->Parent(), hand) << "the weapon is taken up whatever the state";
    EXPECT_EQ(animator.ComponentAnimator->GetInteger("Attack"), 0) << "but running is no state to attack from";
    animator.Stand();
    StepFrames(1);
    EXPECT_EQ(State(), "Stand");
    // Attack1 is then called from within Attack2. Just the parameter is checked, because no
    // transition leads from one attack to the other.
    animator.Attack2();
    StepFrames(1);
    EXPECT_EQ(State(), "Attack2");
    animator.Attack1();
    EXPECT_EQ(animator.ComponentAnimator->GetInteger("Attack"), 1) << "one attack follows the other";
}

TEST_F(FigureTest, APutAwayWeaponIsHiddenAndComesBackAtItsMountsPlace) {
    auto& animator = Build<LeadingModelAnimator>();
    // A marker position: mounting where the weapon already hangs must leave it, while a real
    // change of parent sets it to zero.
    weapon->SetLocalPosition({3, 3, 3});
    animator.MountWeaponTo(back);
    EXPECT_EQ(weapon->LocalPosition(), (Vector3{3, 3, 3})) << "already there: nothing moves";
    // Mounting to nothing detaches the weapon and turns it off, so the next mount has to turn it
    // on again as well.
    animator.MountWeaponTo(nullptr);
    EXPECT_FALSE(weapon->ActiveSelf());
    EXPECT_EQ(weapon->Parent(), nullptr);
    animator.PackUpWeapon();
    EXPECT_TRUE(weapon->ActiveSelf());
    EXPECT_EQ(weapon->Parent(), back);
    EXPECT_EQ(weapon->LocalPosition(), (Vector3{}));
    // Taken in hand first, so that the weapon seen on the back afterwards was put there by Jump.
    animator.TakeUpWeapon();
    animator.Jump();
    EXPECT_EQ(weapon->Parent(), back);
    EXPECT_TRUE(animator.ComponentAnimator->GetBool("Jump"));
}

TEST_F(FigureTest, TheSwingingWeaponMovesItsSecondBoneToTheHandAndBack) {
    auto& animator = Build<Class1MAnimator>();
    SceneObject& bone0 = *weapon->Find("Bone0");
    SceneObject& bone1 = *weapon->Find("Bone0/Bone1");
    EXPECT_EQ(animator.MainAce_R_Wuqi.Get(), hand);
    // The bone's own place is remembered at the start; Stand needs it to put the bone back after
    // an attack has set it to zero in the hand.
    EXPECT_EQ(animator.weaponBone1Pos, (Vector3{0, 0.5F, 0}));
    animator.Attack1();
    EXPECT_EQ(bone1.Parent(), hand);
    EXPECT_EQ(bone1.LocalPosition(), (Vector3{}));
    animator.Stand();
    EXPECT_EQ(bone1.Parent(), &bone0);
    EXPECT_EQ(bone1.LocalPosition(), (Vector3{0, 0.5F, 0}));

    // Skipped and logged, never a crash: a place that is no number, and a weapon without bones to swing.
    animator.MoveWeaponNode(&bone1, hand, {NAN, 0, 0}, {});
    EXPECT_EQ(bone1.Parent(), &bone0);
    animator.MoveWeaponNode(nullptr, hand, {}, {});
    EXPECT_EQ(log.warnings.size(), 2U);
    // With one bone left, index 1 lies outside the list, which the attack reports as an error
    // instead of reading past the end.
    weapon->GetComponent<WeaponAnimator>()->_weaponBones.pop_back();
    animator.Attack1();
    EXPECT_THAT(log.errors, ElementsAre("boneIndex out of _weaponBones length"));
    weapon->GetComponent<WeaponAnimator>()->DestroyImmediate();
    // Init runs again after the weapon's component is gone, so that the animator looks for it anew
    // and finds none.
    animator.Init();
    animator.Attack2();
    animator.Stand();
    EXPECT_THAT(log.warnings.back(), HasSubstr("no bones to swing"));
}

TEST_F(FigureTest, BossAndRobberActOnlyFromTheirStates) {
    auto& boss = Build<BossAnimator>(false);
    Animator& machine = *boss.ComponentAnimator;
    // Standing while already in Stand must leave Attack at 0.
    boss.Stand();
    EXPECT_EQ(machine.GetInteger("Attack"), 0);
    boss.Attack2();
    StepFrames(1);
    EXPECT_EQ(State(), "Attack2");
    boss.Attack1();
    EXPECT_EQ(machine.GetInteger("Attack"), 1);
    boss.Stand();
    EXPECT_EQ(machine.GetInteger("Attack"), 0);
    boss.Die();
    StepFrames(1);
    EXPECT_EQ(State(), "Die");
    // The first Die was used up by its transition, so the trigger would read true here if the
    // second call had set it.
    boss.Die();
    EXPECT_FALSE(machine.GetBool("Die")) << "the dead do not die again";

    auto& robber = *SceneObject::Create("robber").AddComponent<RobberAnimator>();
    // This robber has no animator yet, so both calls must do nothing.
    robber.FrontHit();
    robber.Die();
    // Borrows the boss's animator, which is still in Die, to get a dead robber without building a
    // second figure.
    robber.ComponentAnimator = &machine;
    robber.FrontHit();
    EXPECT_FALSE(machine.GetBool("FrontHit")) << "a dead robber is not hit";
    // Die has no way out through its transitions, so the machine is put into Stand directly.
    machine.Play("Stand");
    robber.FrontHit();
    StepFrames(1);
    EXPECT_EQ(State(), "FrontHit");
}

TEST_F(FigureTest, WeaponBonesOutsideTheListAreNull) {
    Build<LeadingModelAnimator>();
    const WeaponAnimator& bones = *weapon->GetComponent<WeaponAnimator>();
    EXPECT_EQ(bones.Item(1), weapon->Find("Bone0/Bone1"));
    // The list holds two bones, so -1 and 2 are the nearest indices outside it; each gives null
    // and one error.
    EXPECT_EQ(bones.Item(-1), nullptr);
    EXPECT_EQ(bones.Item(2), nullptr);
    EXPECT_THAT(log.errors,
                ElementsAre("boneIndex out of _weaponBones length", "boneIndex out of _weaponBones length"));
}

TEST_F(FigureTest, AContactReportsTheIdThatNamesTheOtherObjectsParent) {
    Build<LeadingModelAnimator>(false);
    RunScript(R"(
        met = {}
        EventManager.AddListener(EnumEventType.YQMeetMonster, function(id) met[#met + 1] = id end))");
    auto& receiver = *model->GetComponent<AnimatorEventsReciver>();
    // The largest unsigned 64-bit number has the bits of -1 when read as signed, so either of
    // those two names could reach a script as -1. A single -1 in the result means that one of them
    // was turned away, as "Npc" and "12x" are.
    for (const char* parent : {"10086", "Npc", "18446744073709551615", "-1", "12x"}) {
        SceneObject& other = SceneObject::Create("capsule", &SceneObject::Create(parent));
        receiver.OnTriggerEnter(other.AddComponent<Plinth::Behaviour>().Get());
    }
    // An object without a parent has no name to read an id from, and a null contact has no object;
    // neither may report anything.
    receiver.OnTriggerEnter(SceneObject::Create("loose").AddComponent<Plinth::Behaviour>().Get());
    receiver.OnTriggerEnter(nullptr);
    EXPECT_EQ(RunScript<std::string>("return table.concat(met, ' ')"), "10086 -1");
    EXPECT_THAT(log.lines, Contains("-------------->OnTriggerEnter:capsule"));
}

TEST_F(FigureTest, ScriptsCallTheActionsAndReplaceThemForCompiledCallers) {
    auto& animator = Build<LeadingModelAnimator>();
    SetGlobal("animator", Ref<LeadingModelAnimator>(&animator));
    RunScript(R"(
        assert(animator.IsReady and animator:GetCurrentState() == Quill.Game.LeadingModelAnimator.StandState)
        animator:Attack1()
        assert(animator.WeaponTransform.Parent.Name == "MainAce_R_Wuqi")
        hotfix(Quill.Game.LeadingModelAnimator, "PackUpWeapon", function(self) packed = true end))");
    // Run puts the weapon away through PackUpWeapon, so this compiled call must reach the script's
    // replacement, which sets packed and moves nothing.
    animator.Run();
    EXPECT_TRUE(RunScript<bool>("return packed"));
    EXPECT_EQ(weapon->Parent(), hand) << "the replacement kept the weapon in hand";
    // A number is no mount, so the call must fail with an error that names the method.
    EXPECT_THAT(ScriptError("animator:MountWeaponTo(5)"), HasSubstr("MountWeaponTo"));
}

} // namespace
} // namespace Quill::Render
