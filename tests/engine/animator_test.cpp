/*
 * Drives a small state machine through an Animator and checks its transitions, events, blending,
 * overrides, root motion, loading and use from scripts. FigureController builds the machine, and
 * the fixture puts it on a probe's object that has the child path "Hips/Arm". A test sets
 * parameters, steps frames and then reads the current state, the arm's x and the events heard. A
 * plain frame lasts 0.125 seconds, and the frame that takes an instant transition doesn't yet move
 * the new state on, which explains the number of frames the tests step.
 */
#include "engine/animator.h"
#include "engine/zip.h"
#include "probe.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Plinth {
namespace {

using namespace Quill::Testing;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;
using testing::ElementsAre;
using testing::HasSubstr;

// Moves "Hips/Arm" along x from `from` to `to` over `length` seconds, calling the probe's `Hear` at the beats.
Ref<AnimationClip> Clip(const std::string& name, float length, WrapMode wrapMode, float from, float to,
                        std::vector<std::pair<float, std::string>> beats = {}) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName(name);
    clip->SetLength(length);
    clip->wrapMode = wrapMode;
    TransformTrack arm{.path = "Hips/Arm"};
    // The keys sit at the clip's two ends, so the arm moves at a steady (to - from) / length: the
    // run, 0 to 4 in one second, covers 0.5 in a frame.
    arm.positionTimes = {0, length};
    arm.positions = {{from, 0, 0}, {to, 0, 0}};
    clip->SetTransformTracks({arm});
    for (auto& [time, text] : beats)
        clip->AddEvent({time, "Hear", std::move(text), {}, {}});
    return clip;
}

// Sets no exit time, so such a transition is taken as soon as its conditions hold.
AnimatorStateTransition When(std::string destination, std::vector<AnimatorCondition> conditions) {
    return {.destination = std::move(destination), .conditions = std::move(conditions)};
}

// The exit time is a share of the clip, so 1 means once it has been played through. The duration
// is in seconds, and at 0 the change happens at once.
AnimatorStateTransition AtEnd(std::string destination, float duration = 0) {
    return {.destination = std::move(destination), .hasExitTime = true, .exitTime = 1, .duration = duration};
}

// A figure's machine: standing, running on a bool or on speed, attacking on an integer and back at the attack's
// end, and jumping on a trigger from anywhere.
Ref<AnimatorController> FigureController() {
    const Ref<AnimatorController> controller = New<AnimatorController>();
    controller->SetName("figure");
    controller->SetParameters(
        {{"Attack", Type::Int}, {"Run", Type::Bool}, {"Speed", Type::Float}, {"Jump", Type::Trigger}});
    AnimatorControllerLayer layer;
    // Stand comes first and is where the machine starts. The conditions in one transition must
    // hold together, while separate transitions are alternatives: either Run or Speed above 0.5
    // leads to Run, but the way back needs Run off and Speed below 0.5. With Speed at 0.75 and Run
    // off, the figure goes on running.
    layer.states = {
        {"Stand",
         Clip("stand", 1, WrapMode::Loop, 0, 0),
         1,
         "idle",
         {When("Run", {{Mode::If, "Run"}}), When("Run", {{Mode::Greater, "Speed", 0.5F}}),
          When("Attack1", {{Mode::Equals, "Attack", 1}})}},
        {"Run",
         Clip("run", 1, WrapMode::Loop, 0, 4),
         1,
         "",
         {When("Stand", {{Mode::IfNot, "Run"}, {Mode::Less, "Speed", 0.5F}})}},
        {"Attack1",
         Clip("attack", 0.5F, WrapMode::Once, 10, 20, {{0, "swing"}, {0.25F, "hit"}, {0.5F, "done"}}),
         1,
         "",
         {AtEnd("Stand", 0.25F)}},
        {"Jump", Clip("jump", 0.25F, WrapMode::Once, 0, 0, {{0.25F, "landed"}}), 1, "", {AtEnd("Stand")}},
    };
    AnimatorStateTransition jump = When("Jump", {{Mode::If, "Jump"}});
    // Without this, a trigger set during a jump would start the jump over. As it is, the trigger
    // stays set until the figure is in some other state.
    jump.canTransitionToSelf = false;
    layer.anyStateTransitions = {jump};
    controller->SetLayers({layer});
    return controller;
}

// Holds a probe's object with an Animator that already plays the figure's machine. The order in
// the constructor matters: clips are bound to objects by path, so Hips and Arm are made before the
// controller is given.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        Probe::Bind();
        // The inner call runs first and makes Hips under the probe's object, then the outer one
        // makes Arm under Hips.
        SceneObject::Create("Arm", &SceneObject::Create("Hips", &probe->Owner()));
        animator = probe->Owner().AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(FigureController());
        // Clears the callbacks recorded during setup, so that the first call of Events starts from
        // nothing.
        Probe::Heard();
    }

    // Looks at layer 0 alone. The name may be short, as "Run", or carry the layer's name, as "Base
    // Layer.Attack1". While a blend is running this is still the state being left.
    bool In(const std::string& state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    float ArmX() const { return probe->Owner().Find("Hips/Arm")->LocalPosition().x; }
    static std::string Events() {
        // Kept in a variable because the loop reads its pieces through string views.
        const std::string all = Probe::Heard();
        std::vector<std::string> heard;
        for (const std::string_view each : Quill::Split(all, ' ')) {
            if (!each.ends_with(":update") && !each.ends_with(":late") && !each.ends_with(":start"))
                heard.emplace_back(each);
        }
        return fmt::format("{}", fmt::join(heard, " "));
    }

    LogCapture log;
    Ref<Probe> probe = MakeProbe("figure");
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, EachKindOfParameterLeadsItsTransitionAndBackAgain) {
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas in the table can't capture anything and are
        // handed the animator instead.
        void (*set)(Animator&);
        void (*clear)(Animator&);
    };
    const Case cases[] = {
        {"bool", [](Animator& a) { a.SetBool("Run", true); }, [](Animator& a) { a.SetBool("Run", false); }},
        {"float", [](Animator& a) { a.SetFloat("Speed", 0.75F); }, [](Animator& a) { a.SetFloat("Speed", 0); }},
        {"hashed bool", [](Animator& a) { a.SetBool(Animator::StringToHash("Run"), true); },
         [](Animator& a) { a.SetBool(Animator::StringToHash("Run"), false); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one animator, so one that failed to return to Stand would spoil the
        // next. ASSERT ends the test there.
        ASSERT_TRUE(In("Stand"));
        each.set(*animator);
        StepFrames(1);
        EXPECT_TRUE(In("Run"));
        // The frame before only entered Run. These two bring it to 0.25 seconds, a quarter of the
        // way from 0 to 4.
        StepFrames(2);
        EXPECT_FLOAT_EQ(ArmX(), 1) << "two frames of a second-long run from 0 to 4";
        each.clear(*animator);
        StepFrames(1);
        EXPECT_TRUE(In("Stand"));
    }
    animator->SetInteger("Attack", 1);
    StepFrames(1);
    EXPECT_TRUE(In("Base Layer.Attack1"));
    EXPECT_EQ(animator->GetInteger("Attack"), 1) << "only triggers are spent";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionSpendsIt) {
    animator->SetTrigger("Jump");
    // A trigger taken back before a frame runs leaves no trace: the frame below finds nothing to
    // act on.
    animator->ResetTrigger("Jump");
    StepFrames(1);
    EXPECT_TRUE(In("Stand"));

    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    StepFrames(1);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));

    // Set again while jumping: the jump may not restart itself, so the trigger waits for the next jump.
    animator->SetTrigger("Jump");
    // Two frames are the jump's whole 0.25 seconds, so the second one ends it and goes to Stand.
    // The waiting trigger is not spent in that same frame but in the next.
    StepFrames(2);
    EXPECT_TRUE(In("Stand")) << "the jump ended";
    EXPECT_TRUE(animator->GetBool("Jump"));
    StepFrames(1);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The second jump has only just been entered, so one landing has been heard.
    EXPECT_EQ(Events(), "figure:landed");
}

TEST_F(AnimatorTest, StatesHaveStableHashesOfTheirFullPaths) {
    // The literal pins the hash function down: changing it would break this line even where the
    // comparisons between two computed hashes below still agreed.
    EXPECT_EQ(Animator::StringToHash("Base Layer.Stand"), -422664777) << "the same on every machine and build";
    const AnimatorStateInfo stand = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(stand.fullPathHash, Animator::StringToHash("Base Layer.Stand"));
    EXPECT_EQ(stand.shortNameHash, Animator::StringToHash("Stand"));
    EXPECT_TRUE(stand.IsTag("idle"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Jump")));
    // HasState goes by the full path, so the short name's hash isn't found, although the state
    // info offers a short hash as well.
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Jump")));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).fullPathHash, 0) << "no such layer";
}

TEST_F(AnimatorTest, AnAttackFiresItsEventsInOrderAndBlendsBackAtItsEnd) {
    animator->SetInteger("Attack", 1);
    StepFrames(1);
    EXPECT_TRUE(In("Attack1"));
    EXPECT_EQ(Events(), "");
    // Taken back while the attack runs, since with Attack still at 1 Stand would lead straight
    // into another attack.
    animator->SetInteger("Attack", 0);
    // The frame that entered the attack fired nothing. These two cover 0 to 0.25, with both ends
    // counted.
    StepFrames(2);
    EXPECT_EQ(Events(), "figure:swing figure:hit") << "an event at a state's very start counts";
    // The attack reaches its end at 0.5 and the blend begins. The arm is still at the attack's
    // last place, as none of the blend's 0.25 seconds has passed.
    StepFrames(2);
    EXPECT_EQ(Events(), "figure:done");
    EXPECT_FLOAT_EQ(ArmX(), 20);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Stand"));
    // One frame is half of the blend, so x lies midway between 20 and 0. The next frame completes
    // it, and Stand becomes the current state.
    StepFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(ArmX(), 10) << "half-way from the attack's last place to standing";
    StepFrames(1);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Stand"));
    EXPECT_FLOAT_EQ(ArmX(), 0);
}

TEST_F(AnimatorTest, AnEventThatChangesItsClipsEventsLeavesTheRestOfTheFrameInPlace) {
    // The clips are listed in the order of their states: stand, run, attack, jump.
    AnimationClip& attack = *animator->runtimeAnimatorController()->animationClips().at(2);
    // Replaces the clip's list of events from inside one of those very events, while the frame
    // still has "hit" to deliver.
    probe->react = [&](const std::string& what) {
        if (what == "swing")
            attack.SetEvents({{0.4F, "Hear", std::string(100, 'x'), {}, {}}});
    };
    animator->SetInteger("Attack", 1);
    StepFrames(1);
    animator->SetInteger("Attack", 0);
    StepFrames(1, 0.25);
    EXPECT_EQ(Events(), "figure:swing figure:hit") << "the frame's events as they were when it began";
    // These frames go from 0.25 to 0.5 and meet the new event at 0.4. The old "done" at 0.5 went
    // with the replaced list.
    StepFrames(2);
    EXPECT_EQ(Events(), fmt::format("figure:{}", std::string(100, 'x')));
}

TEST_F(AnimatorTest, AnOverrideControllerPlaysOtherClipsInTheSameStates) {
    const Ref<AnimatorController> base = FigureController();
    const Ref<AnimatorOverrideController> over = New<AnimatorOverrideController>(base);
    animator->SetRuntimeAnimatorController(over);
    animator->SetBool("Run", true);
    // The first frame enters Run and the second moves the arm by 0.125 * 4 = 0.5, since nothing
    // has been overridden yet.
    StepFrames(2);
    EXPECT_TRUE(In("Run"));
    EXPECT_FLOAT_EQ(ArmX(), 0.5F);
    // An override is filed under the name of the clip it replaces, "run", whatever the new clip is
    // called. The state is then at 0.25 after the next frame, and 0.25 * 8 gives 2.
    over->Set("run", Clip("sprint", 1, WrapMode::Loop, 0, 8));
    StepFrames(1);
    EXPECT_TRUE(In("Run")) << "a clip replaced while playing goes on from where the state stands";
    EXPECT_FLOAT_EQ(ArmX(), 2) << "the sprint moves twice as far as the run would";
    // Setting the very same parameters still counts as a change to the machine. The animator
    // notices it although it was given the override controller and not the base.
    base->SetParameters(base->parameters());
    StepFrames(1);
    EXPECT_TRUE(In("Stand")) << "a state machine changed in place starts afresh";
    std::vector<std::string> names;
    // The sprint takes the run's place in the list and appears under its own name.
    for (const Ref<AnimationClip>& clip : over->animationClips())
        names.push_back(clip->Name());
    EXPECT_THAT(names, ElementsAre("stand", "sprint", "attack", "jump"));

    // A null clip takes the override away again.
    over->Set("run", nullptr);
    EXPECT_EQ(over->Get("run"), nullptr);
    EXPECT_NO_THROW(New<AnimatorOverrideController>(over)) << "a chain of overrides";
    // An override controller may stand on another, but here the new one already stands on "over",
    // so accepting it would close a circle. The refusal leaves the old base in place, as the last
    // line checks.
    EXPECT_THROW(over->SetController(New<AnimatorOverrideController>(over)), std::invalid_argument);
    EXPECT_EQ(over->runtimeAnimatorController(), base.Get());
}

TEST_F(AnimatorTest, ClipsAreBoundToTheirObjectsOnceUntilRebound) {
    animator->SetBool("Run", true);
    StepFrames(2);
    // The reference is kept because looking for "Hips/Arm" finds nothing once the arm has been
    // renamed.
    SceneObject& arm = *probe->Owner().Find("Hips/Arm");
    arm.SetName("Renamed");
    StepFrames(1);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1) << "the bound arm is moved without looking for it again";
    animator->Rebind();
    // The arm stays where it was, and the track that lost its object is reported in a warning
    // instead of failing the frame.
    StepFrames(1);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1) << "once rebound, the renamed arm is no longer found";
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("does not have")));
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectInsteadOfPlacingIt) {
    const Ref<AnimationClip> walk = New<AnimationClip>();
    walk->SetName("walk");
    walk->SetLength(1);
    walk->wrapMode = WrapMode::Loop;
    // The track has no path and so moves the animator's own object, which is what root motion acts
    // on.
    TransformTrack self;
    self.positionTimes = {0, 1};
    self.positions = {{0, 0, 0}, {0, 0, 2}};
    walk->SetTransformTracks({self});
    const Ref<AnimatorController> controller = New<AnimatorController>();
    controller->SetLayers({{.states = {{.name = "Walk", .motion = walk}}}});
    probe->Owner().SetLocalPosition({5, 0, 0});
    animator->SetRuntimeAnimatorController(controller);

    // Half a second brings z to 1. The x of 5 set before is overwritten with the clip's 0, because
    // without root motion the clip dictates the position.
    StepFrames(4);
    EXPECT_EQ(probe->Owner().LocalPosition(), (Vector3{0, 0, 1})) << "placed by the clip";
    animator->applyRootMotion = true;
    // 1.5 seconds at 2 a second add 3 to the 1 already there. The clip's own z falls back from 2
    // to 0 at the end of a lap, and that jump must not carry the object backwards.
    StepFrames(12);
    EXPECT_EQ(probe->Owner().LocalPosition(), (Vector3{0, 0, 4})) << "carried 3 more over a lap and a half";
}

TEST_F(AnimatorTest, AMissingParameterIsLoggedAndTheGettersAnswerZero) {
    // Run exists but is a bool, so setting it as an integer warns and leaves it alone.
    animator->SetInteger("Run", 3);
    animator->SetTrigger("Nothing");
    EXPECT_EQ(animator->GetInteger("Nothing"), 0);
    EXPECT_EQ(log.warnings.size(), 3U);
    EXPECT_THAT(log.warnings.at(0), HasSubstr("no parameter \"Run\" of that kind"));
    EXPECT_FALSE(animator->GetBool("Run"));
    // A value that is not a number is refused with an exception, unlike a wrong name, which is
    // merely logged.
    EXPECT_THROW(animator->SetFloat("Speed", NAN), std::invalid_argument);
}

TEST(AnimatorController, IsReadFromABundleAndRefusesWhatDoesNotHold) {
    Probe::Bind();
    // The bundle opens although three of its controllers are damaged, since an asset is read when
    // it is asked for. In "lost" a transition leads to a state that doesn't exist, "vague" has one
    // with neither a condition nor an exit time, and "huge" is one byte over the limit.
    const Ref<Bundle> bundle = Bundle::LoadFromMemory(WriteBundle({
        {"stand.anim", R"({"name": "stand", "length": 1, "wrapMode": "Loop"})"},
        {"figure.controller", R"({"layers": [{"name": "Base Layer", "defaultState": "Stand", "states": [
            {"name": "Run", "transitions": [{"destination": "Stand", "conditions": [{"mode": "IfNot", "parameter": "Run"}]}]},
            {"name": "Stand", "motion": {"$asset": "stand.anim"}}]}],
            "parameters": [{"name": "Run", "type": "Bool"}]})"},
        {"blue.overridecontroller", R"({"runtimeAnimatorController": {"$asset": "figure.controller"},
            "overrides": [{"original": "stand", "clip": {"$asset": "stand.anim"}}]})"},
        {"lost.controller",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"destination": "B", "hasExitTime": true}]}]}]})"},
        {"vague.controller", R"({"layers": [{"states": [{"name": "A", "transitions": [{"destination": "A"}]}]}]})"},
        {"huge.controller", std::string(AnimatorController::MAX_FILE_BYTES + 1, ' ')},
    }));
    const Ref<AnimatorController> figure = bundle->LoadAsset<AnimatorController>("figure.controller");
    ASSERT_TRUE(figure);
    // The default is found by name: Stand is second in the list, so its index is 1 and not 0.
    EXPECT_EQ(figure->DefaultState(0), 1);
    // The first transition of state Run tests parameter 0. The layers come before the parameters
    // in the text, so names can't be looked up until both have been read.
    EXPECT_EQ(figure->ConditionParameters(0, 0, 0), std::vector<int>{0}) << "parameters read after the layers";
    const Ref<AnimatorOverrideController> blue =
        bundle->LoadAsset<AnimatorOverrideController>("blue.overridecontroller");
    ASSERT_TRUE(blue);
    // Both are the same object: the override's reference leads to the controller that was already
    // loaded from this bundle.
    EXPECT_EQ(blue->Machine(), figure.Get());

    for (const char* damaged : {"lost.controller", "vague.controller", "huge.controller"}) {
        SCOPED_TRACE(damaged);
        EXPECT_THROW(bundle->LoadAsset(damaged), Quill::FormatError);
    }
}

TEST(AnimatorScript, ScriptsDriveTheAnimatorAndReplaceItsMethodsForCompiledCallers) {
    Probe::Bind();
    const Ref<Animator> animator = SceneObject::Create("figure").AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(FigureController());
    SetGlobal("animator", animator);
    // Setting the bool alone changes no state: the figure still stands until Update moves it on by
    // the given time, with no engine frame. Lists are counted from 0 here, as in C++. The last
    // line puts a script function in the place of SetTrigger.
    RunScript(R"(
        animator:SetBool("Run", true)
        assert(animator:GetBool("Run") and animator.parameterCount == 4 and animator.layerCount == 1)
        assert(animator:GetCurrentAnimatorStateInfo(0).fullPathHash == Plinth.Animator.StringToHash("Base Layer.Stand"))
        assert(animator.runtimeAnimatorController.animationClips[0].name == "stand")
        animator:Update(0.125)
        assert(animator:GetCurrentAnimatorStateInfo(0):IsName("Run"))
        hotfix(Plinth.Animator, "SetTrigger", function(self, name) fired = name end))");
    EXPECT_THAT(ScriptError("animator:SetInteger({}, 1)"), HasSubstr("SetInteger"));
    // The call from C++ reaches the script's function, which notes the name and does not call the
    // method it replaced, so the trigger stays unset.
    animator->SetTrigger("Jump");
    EXPECT_EQ(RunScript<std::string>("return fired"), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
}

} // namespace
} // namespace Plinth
