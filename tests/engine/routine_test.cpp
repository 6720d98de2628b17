/*
 * Runs coroutines on a host behaviour and reads their progress from a trace string. A routine adds
 * its mark when it is resumed and Frames adds a blank ahead of each frame, so the words show which
 * frame did what. StartRoutine runs a routine up to its first yield at once, which is why marks
 * can stand before the first blank.
 */
#include "probe.h"

namespace Plinth {
namespace {

using namespace Quill::Testing;

class EngineRoutine : public testing::Test {
protected:
    Routine Count(char mark, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The yield follows the mark, so the routine needs one more resumption after its last
            // mark to end. With 0 frames it ends without yielding.
            trace += mark;
            co_yield nullptr;
        }
    }

    Routine After(Ref<Object> awaited) {
        co_yield awaited;
        trace += '!';
    }

    Routine Parent(int frames) {
        // This one is started on its own and not awaited, so it outlives a stopped parent.
        host->StartRoutine(Count('s', 9));
        co_yield Count('c', frames);
        trace += '!';
    }

    // What the frames add to the trace, one word each.
    std::string Frames(int count) {
        for (int i = 0; i < count; ++i) {
            trace += ' ';
            StepFrames();
        }
        return std::exchange(trace, {});
    }

    Ref<Behaviour> host = SceneObject::Create("host").AddComponent<Behaviour>();
    std::string trace;
};

TEST_F(EngineRoutine, StepsAtOnceAndThenOncePerFrame) {
    MakeProbe("starter")->react = [this](const std::string& what) {
        if (what == "start")
            host->StartRoutine(Count('b', 2));
    };
    host->StartRoutine(Count('a', 2));
    // The starter's OnStart comes before the routines' turn, so "b" precedes "a" in the first
    // frame, and the new routine is not stepped twice in it.
    EXPECT_EQ(Frames(3), "a ba b ");
}

TEST_F(EngineRoutine, WaitsForScaledSecondsAndOneFrameForAnythingElse) {
    Clock::SetTimeScale(0.5F);
    // At half speed a frame counts for half, so 1.5 frames of scaled time take three real ones.
    // The plain object below waits for just one.
    host->StartRoutine(After(New<WaitForSeconds>(FRAME_SECONDS * 1.5)));
    host->StartRoutine(After(New<Object>()));
    EXPECT_EQ(Frames(4), " !  ! ");
}

TEST_F(EngineRoutine, WaitsForAConditionPolledOnceAFrame) {
    struct Polls final : Condition {
        bool IsReady() override { return ++polls == 3; }
        int polls = 0;
    };
    const Ref<Polls> condition = New<Polls>();
    host->StartRoutine(After(condition));
    // The third poll falls in the second frame: one when the routine yields, then one a frame. The
    // count stays at 3 afterwards.
    EXPECT_EQ(Frames(3), "  ! ");
    EXPECT_EQ(condition->polls, 3);
}

TEST_F(EngineRoutine, GoesOnInTheFrameInWhichItsChildEnds) {
    host->StartRoutine(Parent(0));
    // A child that ends without yielding does not cost its parent a frame.
    EXPECT_EQ(Frames(0), "s!");
    host->StopAllRoutines();
    host->StartRoutine(Parent(2));
    EXPECT_EQ(Frames(2), "sc sc s!");
}

TEST_F(EngineRoutine, StoppingEndsTheAwaitedChildAndReleasesWaiters) {
    const Ref<RunningRoutine> parent = host->StartRoutine(Parent(9));
    host->StartRoutine(After(parent));
    parent->Stop();
    // The child's "c" is gone, the waiter gets its "!" in the next frame, and the independent "s"
    // goes on.
    EXPECT_EQ(Frames(2), "sc s! s");
}

TEST_F(EngineRoutine, EndsWithItsHostButNotWhenThatIsDisabled) {
    const LogCapture log;
    host->StartRoutine(Count('a', 9));
    host->SetEnabled(false);
    EXPECT_EQ(Frames(1), "a a");
    host->Owner().SetActive(false);
    // On an inactive object a routine is done from the outset and an error is logged. Reactivating
    // does not bring back the one that was stopped.
    EXPECT_TRUE(host->StartRoutine(Count('b', 9))->IsDone());
    host->Owner().SetActive(true);
    EXPECT_EQ(Frames(1), " ");
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(EngineRoutine, AScriptsRoutineMayFailOrDestroyItsHost) {
    BindEngine();
    const LogCapture log;
    SetGlobal("host", host);
    RunScript(R"(
        local failing = host:StartRoutine(function() coroutine.yield() error("tripped") end)
        host:StartRoutine(function()
            coroutine.yield(failing)
            host.Owner:DestroyImmediate()
            coroutine.yield()
            error("ran without a host")
        end)
    )");
    // The first routine's error ends it and so frees the second, which destroys the host. The
    // second never gets past its next yield, so its own error stays out of the log.
    StepFrames(3);
    EXPECT_FALSE(host->IsAlive());
    EXPECT_THAT(log.errors, testing::ElementsAre("LuaException: test:2: tripped"));
}

} // namespace
} // namespace Plinth
