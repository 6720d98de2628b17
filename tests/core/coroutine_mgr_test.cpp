#include "core/bindings/bindings.h"
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

using testing::ElementsAre;

struct Gate final : IWaitable {
    bool IsReady() override {
        ++polls;
        return open;
    }

    bool open = false;
    int polls = 0;
};

class CoroutineMgr : public testing::Test {
protected:
    CoroutineMgr() {
        CLogMgr::EnableLog = true;
        BindCore();
    }

    // Waits, acts, yields what is ready, and leaves its mark.
    Routine After(Ref<Object> awaited, char mark, Action act) {
        co_yield awaited;
        if (act)
            act();
        co_yield Ready();
        marks += mark;
    }
    Routine EachFrame(char mark) {
        for (;;) {
            marks += mark;
            co_yield New<WaitForNextUpdate>();
        }
    }
    static Ref<Object> Ready() { return New<WaitForSceneLoadFake>("here"); }
    Ref<CCoroutine> Start(Ref<Object> awaited, char mark, Action act = {}) {
        return runner.StartCoroutine(After(std::move(awaited), mark, std::move(act)));
    }
    std::string Update() {
        runner.Update();
        return std::exchange(marks, "");
    }

    CCoroutineMgr& runner = CCoroutineMgr::Inst();
    Testing::LogCapture log;
    std::string marks;
};

TEST_F(CoroutineMgr, RoutineThatNeverWaitsEndsWhileItIsStarted) {
    EXPECT_TRUE(Start(Start(Ready(), 'a'), 'b')->IsReady());
    EXPECT_EQ(marks, "ab");
}

// As on the engine's behaviours: the runner is one.
TEST_F(CoroutineMgr, YieldingNothingOrNoWaitableWaitsOneFrame) {
    const Ref<CCoroutine> nothing = Start(nullptr, 'n');
    const Ref<CCoroutine> bytes = Start(New<ByteBuffer>(), 'b');
    EXPECT_FALSE(nothing->IsReady());
    EXPECT_EQ(marks, "");
    EXPECT_EQ(Update(), "");
    Testing::StepFrames();
    EXPECT_EQ(marks, "nb");
    EXPECT_TRUE(nothing->IsReady());
    EXPECT_TRUE(bytes->IsReady());
}

// Nothing of a routine runs once its owner is destroyed or discarded, nor once it is turned off, unless the routine
// was started to go on meanwhile; not even the waitable is polled again.
TEST_F(CoroutineMgr, RoutineEndsWithItsOwnerUnresumed) {
    enum Life { LIVES, TURNED_OFF, DESTROYED, DISCARDED };
    struct Case {
        Life life;
        bool whileInactive;
        bool resumed;
    };
    const Case cases[] = {{LIVES, false, true},      {TURNED_OFF, false, false}, {TURNED_OFF, true, true},
                          {DESTROYED, false, false}, {DESTROYED, true, false},   {DISCARDED, true, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.life << " " << each.whileInactive);
        Plinth::SceneObject& object = Plinth::SceneObject::Create("owner");
        if (each.life == DISCARDED)
            object.SetActive(false);
        const Ref<Plinth::Behaviour> owner = object.AddComponent<Plinth::Behaviour>();
        const Ref<Gate> gate = New<Gate>();
        const Ref<CCoroutine> handle = runner.StartCoroutine(*owner, After(gate, 'r', {}), each.whileInactive);
        ASSERT_FALSE(handle->IsReady());
        if (each.life == TURNED_OFF)
            object.SetActive(false);
        if (each.life == DESTROYED || each.life == DISCARDED)
            object.DestroyImmediate();
        gate->open = true;
        const int polls = gate->polls;
        EXPECT_EQ(Update(), each.resumed ? "r" : "");
        EXPECT_EQ(gate->polls, polls + (each.resumed ? 1 : 0));
        EXPECT_TRUE(handle->IsReady());
        if (each.life != DESTROYED && each.life != DISCARDED)
            object.DestroyImmediate();
    }
}

TEST_F(CoroutineMgr, RoutinesKeepTheirOrderAndThoseStartedMeanwhileWaitAFrame) {
    const Ref<Gate> gate = New<Gate>();
    Start(gate, 'a');
    Start(New<WaitForNextUpdate>(), 'b', [&] { Start(New<WaitForNextUpdate>(), 'n'); });
    Start(gate, 'c');
    EXPECT_EQ(Update(), "b");
    gate->open = true;
    EXPECT_EQ(Update(), "acn");
    EXPECT_EQ(gate->polls, 6);
}

TEST_F(CoroutineMgr, CancelledRoutineIsNeverSteppedAgainAndCountsAsReady) {
    Ref<CCoroutine> self;
    self = Start(New<WaitForNextUpdate>(), 's', [&] { runner.CancelCoroutine(self); });
    const Ref<CCoroutine> other = Start(New<WaitForNextUpdate>(), 'o');
    const Ref<CCoroutine> waiter = Start(other, 'w');
    runner.CancelCoroutine(other);
    runner.CancelCoroutine(nullptr);
    EXPECT_EQ(Update(), "w");
    EXPECT_EQ(Update(), "");

    runner.CancelCoroutine(waiter);
    EXPECT_TRUE(self->Cancelled());
    EXPECT_FALSE(waiter->Cancelled());
}

TEST_F(CoroutineMgr, FailureIsLoggedAndEndsTheRoutine) {
    const Action fail = [] { throw std::runtime_error("broken"); };
    EXPECT_TRUE(Start(Ready(), 'x', fail)->IsReady());

    const Ref<CCoroutine> late = Start(New<WaitForNextUpdate>(), 'x', fail);
    Start(New<WaitForNextUpdate>(), 'a');
    EXPECT_EQ(Update(), "a");
    EXPECT_FALSE(late->IsReady());
    EXPECT_EQ(Update(), "");
    EXPECT_TRUE(late->IsReady());
    EXPECT_THAT(log.errors, ElementsAre("broken", "broken"));
}

// The engine's routines of a behaviour and this runner's are one: stepped once a frame, where the main behaviour
// steps them or else by the frame, and stopped together with their owner.
TEST_F(CoroutineMgr, RoutinesOfTheEngineAndOfTheRunnerAreStepped) {
    Plinth::SceneObject& object = Plinth::SceneObject::Create("owner");
    const Ref<Plinth::Behaviour> owner = object.AddComponent<Plinth::Behaviour>();
    owner->StartRoutine(EachFrame('e'));
    runner.StartCoroutine(*owner, EachFrame('r'));
    EXPECT_EQ(std::exchange(marks, ""), "er");
    Testing::StepFrames();
    EXPECT_EQ(std::exchange(marks, ""), "er");

    const Action stepped = [this] { runner.Update(); };
    Plinth::Application::FrameBegan().Add(stepped);
    Testing::StepFrames(2);
    EXPECT_EQ(std::exchange(marks, ""), "erer") << "the frame's own pass is left out where the runner was stepped";
    Plinth::Application::FrameBegan().Remove(stepped);

    owner->StopAllRoutines();
    Testing::StepFrames();
    EXPECT_EQ(marks, "");
    object.DestroyImmediate();
}

TEST_F(CoroutineMgr, PairsPollTheirSecondOnlyWhenItMatters) {
    const Ref<Gate> both = New<Gate>();
    const Ref<Gate> either = New<Gate>();
    Start(New<WaitForNextUpdate>() * both, 'b');
    Start(New<WaitForNextUpdate>() + either, 'e');
    EXPECT_EQ(Update(), "e");
    both->open = true;
    EXPECT_EQ(Update(), "b");
    EXPECT_EQ(both->polls, 2);
    EXPECT_EQ(either->polls, 1);
}

TEST_F(CoroutineMgr, ScriptsWaitOnCombinationsButCannotChainThemWithoutEnd) {
    Testing::RunScript(R"(
        local Engine = Quill.Engine
        local runner, load = Engine.CCoroutineMgr.Inst, Engine.WaitForBundleLoadUtility("a")
        local handle = runner:StartCoroutine(function() coroutine.yield(load * Engine.WaitForNextUpdate()) end)
        load.Done = true
        runner:Update()
        assert(not handle:IsReady())
        runner:Update()
        assert(handle:IsReady())

        local chain = load
        assert(not pcall(function() while true do chain = chain * load end end))
        assert(chain:IsReady()))");
}

} // namespace
} // namespace Quill::Core
