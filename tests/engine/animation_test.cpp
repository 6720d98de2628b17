/*
 * Checks how animation clips move scene objects, fire events, and are read from bundles and
 * scripts. Most tests build a clip, with Slide or Beats where a simple movement will do, play it
 * on an object named "door" with a child "Lid", step frames by hand and compare positions, states
 * and the text the probe heard. Reading the probe's record empties it, so an expected list of
 * events covers what happened since the previous reading. The clock's time scale is global as
 * well, and the fixture puts it back after a test.
 */
#include "engine/animation.h"
#include "engine/clock.h"
#include "probe.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Plinth {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// Moves its object's x from 0 to 10 and the child "Lid"'s y scale from 1 to 3 over a second.
Ref<AnimationClip> Slide(WrapMode wrapMode) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetLength(1);
    clip->wrapMode = wrapMode;
    // The x keys are listed end first, so the positions expected later also depend on SetCurves
    // accepting keys out of time order. Transform tracks are stricter: a track whose times run
    // backwards is refused.
    clip->SetCurves({{"", "localPosition.x", {{1, 10}, {0, 0}}}, {"Lid", "localScale.y", {{0, 1}, {1, 3}}}});
    return clip;
}

// Calls the probe's `Hear` with the event's text at these times.
Ref<AnimationClip> Beats(WrapMode wrapMode, std::vector<std::pair<float, std::string>> beats) {
    const Ref<AnimationClip> clip = Slide(wrapMode);
    // The reference is not const because the text is moved out of the list, which was taken by
    // value. With const the move would quietly become a copy.
    for (auto& [time, text] : beats)
        clip->AddEvent({time, "Hear", std::move(text), {}, {}});
    return clip;
}

// Gives a test a probe on "door" with a child "Lid" and a capture of the log. Members are built
// before the constructor's body runs, so the probe is already there when Bind is called. The log
// is declared before the probe, so it exists while the probe is made and outlives it.
class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        Probe::Bind();
        probe->Owner().SetName("door");
        SceneObject::Create("Lid", &probe->Owner());
        // The result is dropped on purpose: this empties the record of what the probe reported
        // while being set up, which would otherwise turn up in the first list a test compares.
        Probe::Heard();
    }
    // The scale belongs to the clock and not to the fixture, so a test that slowed time down would
    // slow the following tests too, even if it ended early on a failure.
    ~AnimationTest() override { Clock::SetTimeScale(1); }

    // Adds a new Animation on every call, so a test that calls it twice destroys the first one
    // before the second, or both would move the same object. The returned reference is good until
    // that component is destroyed.
    Animation& Animate(Ref<AnimationClip> clip, const std::string& name = "slide") {
        Ref<Animation> animation = probe->Owner().AddComponent<Animation>();
        animation->AddClip(clip.Get(), name);
        EXPECT_TRUE(animation->Play(name));
        return *animation;
    }
    // Only the events, without the probe's own callbacks.
    static std::string Events() {
        // The pieces are looked at as string views, so the text they may point into is kept in a
        // variable for the whole loop, and those that pass are copied into strings.
        const std::string all = Probe::Heard();
        std::vector<std::string> heard;
        for (const std::string_view each : Quill::Split(all, ' ')) {
            // Drops the callbacks that come with ordinary frames. Others, such as create, enable,
            // disable and destroy, pass through and do appear in some expected lists.
            if (!each.ends_with(":update") && !each.ends_with(":late") && !each.ends_with(":start"))
                heard.emplace_back(each);
        }
        return fmt::format("{}", fmt::join(heard, " "));
    }
    float X() const { return probe->Owner().LocalPosition().x; }

    LogCapture log;
    Ref<Probe> probe = MakeProbe("door");
};

TEST_F(AnimationTest, ClipsSampleStraightBetweenKeysAndWrapByTheirMode) {
    struct Case {
        WrapMode wrapMode;
        float speed;
        float timeScale;
        int frames;
        float x;
        bool playing;
    };
    // The time reached is frames * 0.25 * speed * timeScale, and x is ten times the place in the
    // clip. Once for 5 frames reaches 1.25, beyond the length of 1, so x rests at 10 and playing
    // ends. Loop for 5 frames wraps 1.25 to 0.25, so x is 2.5. Four frames at half time scale
    // reach 0.5, so x is 5. ClampForever also rests at 10 but still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, 1, 1, 1, 2.5F, true},       {WrapMode::Once, 1, 1, 5, 10, false},
        {WrapMode::Once, 2, 1, 3, 10, false},        {WrapMode::Once, 1, 0.5F, 4, 5, true},
        {WrapMode::Loop, 1, 1, 5, 2.5F, true},       {WrapMode::Loop, 1, 1, 9, 2.5F, true},
        {WrapMode::ClampForever, 1, 1, 9, 10, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("wrap {} speed {} scale {} frames {}", static_cast<int>(each.wrapMode), each.speed,
                                 each.timeScale, each.frames));
        // Puts the object back so that an x left by the case before can't pass for this one's
        // result.
        probe->Owner().SetLocalPosition({});
        Animation& animation = Animate(Slide(each.wrapMode));
        animation.GetState("slide")->speed = each.speed;
        Clock::SetTimeScale(each.timeScale);
        StepFrames(each.frames, 0.25);
        EXPECT_FLOAT_EQ(X(), each.x);
        // The lid's scale runs from 1 to 3 while x runs from 0 to 10, hence 1 + x / 5: at x = 2.5
        // it is 1.5.
        EXPECT_FLOAT_EQ(probe->Owner().Find("Lid")->LocalScale().y, 1 + each.x / 5);
        EXPECT_EQ(animation.IsPlaying("slide"), each.playing);
        EXPECT_EQ(animation.isPlaying(), each.playing);
        animation.DestroyImmediate();
    }
    // Before the first key and after the last the curve holds the nearest key's value. In between,
    // 1.25 lies three quarters of the way from 0.5 to 1.5, so the value is 4 - 0.75 * 2 = 2.5.
    const AnimationCurve curve{"", "localScale.z", {{0.5F, 4}, {1.5F, 2}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25F), 2.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 2);
}

TEST_F(AnimationTest, TransformTracksPlaceTheirObjectsAndTurnTheShorterWay) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetLength(1);
    TransformTrack lid{.path = "Lid"};
    lid.positionTimes = {0, 1};
    lid.positions = {{0, 0, 0}, {4, 2, 0}};
    // A quarter turn about Y, with the end written as its negative: the way round stays a quarter turn.
    lid.rotationTimes = {0, 1};
    lid.rotations = {{0, 0, 0, 2}, {0, -0.70710678F, 0, -0.70710678F}};
    // No path is set here, and the track acts on the sampled object itself. With a single key its
    // scale is the same at whatever time is sampled.
    TransformTrack door;
    door.scaleTimes = {0.5F};
    door.scales = {{2, 2, 2}};
    clip->SetTransformTracks({lid, door});
    // Rotations are brought to unit length when they are set: the key {0, 0, 0, 2} comes back with
    // w = 1. A rotation of length zero can't be treated so and is refused further down.
    EXPECT_FLOAT_EQ(clip->TransformTracks()[0].rotations[0].w, 1);

    // SampleOn poses the objects at once, with no Animation component and no frame. Half-way, the
    // lid stands at half of {4, 2, 0} and has turned 45 of its 90 degrees.
    clip->SampleOn(probe->Owner(), 0.5F);
    const SceneObject& target = *probe->Owner().Find("Lid");
    EXPECT_FLOAT_EQ(target.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(target.LocalPosition().y, 1);
    EXPECT_NEAR(target.LocalEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(probe->Owner().LocalScale(), (Vector3{2, 2, 2}));
    // Seven seconds is far past the last key, so the lid holds its final quarter turn.
    clip->SampleOn(probe->Owner(), 7);
    EXPECT_NEAR(target.LocalEulerAngles().y, 90, 1e-3);

    struct Case {
        const char* what;
        TransformTrack track;
    };
    const float nan = std::nanf("");
    // Pairs a fragment of the expected message with a track that breaks one rule, so a refusal for
    // some other reason fails the test.
    const Case damaged[] = {
        {"differ in number", {.positionTimes = {0, 1}, .positions = {{}}}},
        {"out of order", {.scaleTimes = {1, 0}, .scales = {{}, {}}}},
        {"outside 0 to", {.positionTimes = {-1}, .positions = {{}}}},
        {"no finite number", {.positionTimes = {0}, .positions = {{nan, 0, 0}}}},
        {"no length", {.rotationTimes = {0}, .rotations = {{0, 0, 0, 0}}}},
    };
    for (const Case& each : damaged) {
        try {
            clip->SetTransformTracks({each.track});
            ADD_FAILURE() << each.what;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.what));
        }
    }
    // The refused calls changed nothing: the two tracks set at the start are still there.
    EXPECT_EQ(clip->TransformTracks().size(), 2U);
}

TEST_F(AnimationTest, PlayingStopsTheOthersAndStopRewinds) {
    Animation& animation = Animate(Slide(WrapMode::ClampForever), "a");
    animation.AddClip(Slide(WrapMode::Loop).Get(), "b");
    StepFrames(2, 0.25);
    // Playing what already plays succeeds without rewinding: two frames of 0.25 have brought the
    // state to 0.5, and it stays there.
    EXPECT_TRUE(animation.Play("a")) << "playing already";
    EXPECT_FLOAT_EQ(animation.GetState("a")->time, 0.5F);
    EXPECT_FLOAT_EQ(animation.GetState("a")->NormalizedTime(), 0.5F);
    EXPECT_TRUE(animation.Play("b"));
    EXPECT_FALSE(animation.IsPlaying("a"));
    // A name that was not added gives false rather than an exception.
    EXPECT_FALSE(animation.Play("c"));
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(animation.GetState("b")->time, 0);
    // x is 2.5 after one frame only if "a" starts from zero again. Had it kept its earlier 0.5,
    // the same frame would have brought x to 7.5.
    animation.GetState("a")->SetEnabled(true);
    StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(X(), 2.5F) << "an idle animation wakes when a state is enabled";
}

TEST_F(AnimationTest, EventsFireOnceEachWhenPassedEvenAcrossALongFrame) {
    Animation& animation = Animate(Beats(WrapMode::Once, {{0, "begin"}, {0.5F, "middle"}, {1, "end"}}));
    // The first frame covers 0 to 0.25 and includes the event at the very start. The next ends
    // exactly on 0.5 and fires "middle", which the frame after it doesn't repeat.
    StepFrames(1, 0.25);
    EXPECT_EQ(Events(), "door:begin");
    StepFrames(1, 0.25);
    EXPECT_EQ(Events(), "door:middle");
    StepFrames(3, 0.25);
    EXPECT_EQ(Events(), "door:end");

    // The clip had run out, so Play starts it from the beginning, and a single frame of five
    // seconds passes its three events in order.
    animation.Play("slide");
    StepFrames(1, 5);
    EXPECT_EQ(Events(), "door:begin door:middle door:end");
    EXPECT_FALSE(animation.isPlaying());
    animation.DestroyImmediate();

    Animation& loop = Animate(Beats(WrapMode::Loop, {{0.25F, "a"}, {0.75F, "b"}}));
    StepFrames(1, 0.5);
    StepFrames(1, 0.5);
    EXPECT_EQ(Events(), "door:a door:b");
    StepFrames(1, 0.5);
    EXPECT_EQ(Events(), "door:a");
    // The state goes from 0.5 to 3.75, passing "b" four times and "a" three times, yet each is
    // heard once. "b" at 0.75 comes first because it is the first one met.
    StepFrames(1, 3.25);
    EXPECT_EQ(Events(), "door:b door:a") << "a long frame of a looping clip passes each once, in order";
    // Going backwards, the event where the frame starts is left out and the one where it ends is
    // included, so "b" at 0.75 isn't heard again but "a" at 0.25 is.
    loop.GetState("slide")->speed = -1;
    StepFrames(1, 0.5);
    EXPECT_EQ(Events(), "door:a") << "from 0.75 back to 0.25";
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(AnimationTest, ALoopStaysWithinOneLapAndAStateThatIsNotANumberStandsAtItsStart) {
    Animation& loop = Animate(Beats(WrapMode::Loop, {{0.25F, "a"}}));
    AnimationState& state = *loop.GetState("slide");
    // Twenty seconds are twenty laps, so without wrapping the time would read 20.
    StepFrames(40, 0.5);
    EXPECT_GE(state.time, 0);
    EXPECT_LT(state.time, 1) << "wrapped, so that hours of looping keep their precision";
    Events();
    // Walking through the laps of such a frame one by one would practically never end, so their
    // number has to be bounded.
    state.speed = 1e30F;
    StepFrames(1, 1);
    EXPECT_EQ(Events(), "door:a") << "a runaway speed fires the laps it ends with, and ends";
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        state.time = bad;
        // The speed is set to 1 before the frame, so the 0 found afterwards shows that the frame
        // itself brought the state to a halt.
        state.speed = 1;
        StepFrames(1, 0.1);
        EXPECT_FLOAT_EQ(state.time, 0);
        EXPECT_FLOAT_EQ(state.speed, 0);
    }
}

TEST_F(AnimationTest, AnEventMayDestroyTheAnimatedObjectAndAMissingReceiverIsLogged) {
    // Both beats have the same time, and they are heard in the order in which they were added.
    Ref<AnimationClip> clip = Beats(WrapMode::Once, {{0.25F, "first"}, {0.25F, "last"}});
    clip->AddEvent({0.5F, "Shout", {}, {}, {}});
    Animation& animation = Animate(clip);
    StepFrames(3, 0.25);
    EXPECT_EQ(Events(), "door:first door:last");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("event \"Shout\"")));

    // Stop rewinds the state. Without it, Play would leave the clip at 0.75, past the two beats,
    // and they would not be heard again.
    animation.Stop();
    animation.Play("slide");
    probe->react = [this](const std::string& what) {
        if (what == "first")
            probe->Owner().DestroyImmediate();
    };
    // The frame passes "first" and "last" alike, but "first" destroys the object, so its disable
    // and destroy callbacks are heard and "last" is not delivered.
    StepFrames(1, 1);
    EXPECT_EQ(Events(), "door:first door:disable door:destroy");
}

// A bundle with a clip file and a template whose animation takes it, and a second clip written in place.
TEST_F(AnimationTest, ClipsComeFromClipFilesAndFromTemplates) {
    // Here the keys are written as [time, value] pairs, while the clip inside the template below
    // writes them as objects with "time" and "value". Both forms are read.
    const std::string closeClip = R"({ "name": "Close", "length": 0.5, "wrapMode": "ClampForever",
        "curves": [{ "path": "Lid", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 90]] }],
        "events": [{ "time": 0.5, "functionName": "Hear", "stringParameter": "closed" }] })";
    const std::string door = R"({ "name": "Door", "children": [{ "name": "Lid" }], "components": [
        { "class": "Probe" },
        { "class": "Plinth.Animation", "clip": { "$asset": "anim/close.anim" }, "clips": [
            { "class": "Plinth.AnimationClip", "name": "Open", "length": 1,
              "curves": [{ "property": "localPosition.y", "keys": [{ "time": 0, "value": 1 }, { "time": 1, "value": 3 }] }] }
        ] }] })";
    const Ref<Bundle> bundle =
        Bundle::LoadFromMemory(WriteBundle({{"anim/close.anim", closeClip}, {"door.prefab", door}}));
    const Ref<SceneObject> copy = bundle->LoadAsset<SceneObject>("door.prefab")->Instantiate();
    Animation* animation = copy->GetComponent<Animation>();
    ASSERT_TRUE(animation);
    // The clip named in "clip" counts along with the one listed in "clips".
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->GetClip("Close"), animation->Clip());
    ASSERT_TRUE(animation->GetClip("Open"));
    EXPECT_EQ(animation->GetState("Close")->wrapMode, WrapMode::ClampForever);
    EXPECT_TRUE(animation->IsPlaying("Close")) << "played automatically";
    // One second is past the clip's length of 0.5, so its event fires, and ClampForever holds the
    // lid at 90 degrees.
    StepFrames(1, 1);
    EXPECT_NEAR(copy->Find("Lid")->LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(Events(), "Door:create Door:enable Door:closed");

    EXPECT_TRUE(animation->Play("Open"));
    StepFrames(1, 0.5);
    EXPECT_FLOAT_EQ(copy->LocalPosition().y, 2);
}

TEST_F(AnimationTest, DamagedClipFilesAreRefusedWithAClearError) {
    std::string keys;
    // Counting up to and including the limit makes one key too many, the smallest number that must
    // be refused. The curves and events below are built the same way.
    for (int i = 0; i <= static_cast<int>(AnimationClip::MAX_KEYS); ++i)
        keys += fmt::format("{}[0, {}]", i ? "," : "", i);
    std::string curves;
    for (int i = 0; i <= static_cast<int>(AnimationClip::MAX_CURVES); ++i)
        curves += fmt::format(R"({}{{ "property": "alpha", "keys": [] }})", i ? "," : "");
    std::string events;
    for (int i = 0; i <= static_cast<int>(AnimationClip::MAX_EVENTS); ++i)
        events += fmt::format(R"({}{{ "time": 0, "functionName": "Hear" }})", i ? "," : "");
    // The text that is too large is an empty object padded with spaces, so its size alone is at
    // fault. The misspelt "lenght" shows that an unknown key is refused by name and not skipped.
    const std::pair<std::string, std::string> cases[] = {
        {R"({ "curves": [)" + curves + "] }", "more than 512 curves"},
        {R"({ "events": [)" + events + "] }", "more than 256 events"},
        {R"({ "events": [{ "time": 0, "functionName": "Hear", "stringParameter": ")" + std::string(1025, 'x') +
             R"(" }] })",
         "an event's text longer than 1024 bytes"},
        {"{" + std::string(AnimationClip::MAX_FILE_BYTES, ' ') + "}", "larger than"},
        {R"({ "length": -1 })", "length outside 0 to 3600 seconds"},
        {R"({ "length": 1e9 })", "length outside 0 to 3600 seconds"},
        {R"({ "length": 1, "curves": [{ "property": "alpha", "keys": [[5000, 1]] }] })", "a key outside"},
        {R"({ "curves": [{ "property": "alpha", "keys": [)" + keys + "] }] }", "a curve of more than 4096 keys"},
        {R"({ "curves": [{ "property": "alpha", "keys": [["soon", 1]] }] })", "a number expected"},
        {R"({ "events": [{ "time": -0.5, "functionName": "Hear" }] })", "an event outside"},
        {R"({ "wrapMode": "Bounce" })", "Bounce"},
        {R"({ "lenght": 1 })", "lenght"},
        {R"([1, 2])", "an object expected"},
    };
    for (const auto& [json, message] : cases) {
        // Some of these texts are enormous, so a failure shows no more than their first 80
        // characters.
        SCOPED_TRACE(json.substr(0, 80));
        // Opening the bundle stays outside the try block: a damaged clip must not keep its bundle
        // from opening, and the error comes when the clip itself is loaded.
        const Ref<Bundle> bundle = Bundle::LoadFromMemory(WriteBundle({{"bad.anim", json}}));
        try {
            bundle->LoadAsset("bad.anim");
            ADD_FAILURE() << "read";
        } catch (const Quill::FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr("bad.anim"));
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST_F(AnimationTest, ScriptsBuildAndPlayClips) {
    // With speed 0 the state stands where normalizedTime puts it, 0.5 of a length of 2, so time
    // reads 1. Sample then poses the lid at once, without waiting for a frame.
    RunScript(R"(
        local clip = Plinth.AnimationClip()
        clip.length = 2
        clip.curves = { { path = "Lid", property = "localPosition.z", keys = { { 0, 0 }, { 2, 4 } } } }
        local animation = Plinth.Scene.Find("door"):AddComponent(Plinth.Animation)
        animation:AddClip(clip, "lift")
        assert(animation:GetClip("lift") == clip and animation:GetClipCount() == 1)
        assert(animation:Play("lift") and animation:IsPlaying("lift") and animation.isPlaying)
        local state = animation:GetState("lift")
        state.normalizedTime = 0.5
        state.speed = 0
        animation:Sample()
        assert(state.time == 1 and state.length == 2 and state.name == "lift")
        animation:Stop()
        assert(not animation.isPlaying)
    )");
    // Half-way from 0 to 4. Stop was called after Sample, so this also shows that stopping leaves
    // the objects as they were posed.
    EXPECT_FLOAT_EQ(probe->Owner().Find("Lid")->LocalPosition().z, 2);
}

// A clip copies its events on write, so a view that kept the list it read first would read freed memory.
TEST_F(AnimationTest, AKeptViewOfTheEventsSeesTheClipsEventsNow) {
    // The view is taken while the clip has one event, then must show two after an addition and
    // none after the whole list is replaced.
    RunScript(R"(
        local clip = Plinth.AnimationClip()
        clip:AddEvent({ time = 0.5, functionName = "Hear" })
        local events = clip.events
        clip:AddEvent({ time = 0.7, functionName = "Shout" })
        assert(#events == 2 and events[0].functionName == "Hear" and events[1].functionName == "Shout")
        clip.events = {}
        local count = 0
        for _ in pairs(events) do count = count + 1 end
        assert(count == 0 and #events == 0)
    )");
}

} // namespace
} // namespace Plinth
