#include "core/bindings/bindings.h"
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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

TEST_F(CoroutineMgr, YieldingNothingWaitsOneFrame) {
    const Ref<CCoroutine> handle = Start(nullptr, 'n');
    EXPECT_FALSE(handle->IsReady());
    EXPECT_EQ(marks, "");
    EXPECT_EQ(Update(), "n");
    EXPECT_TRUE(handle->IsReady());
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
    EXPECT_EQ(Update(), "anc");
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
    EXPECT_TRUE(Start(New<ByteBuffer>(), 'x')->IsReady());

    const Ref<CCoroutine> late = Start(New<WaitForNextUpdate>(), 'x', fail);
    Start(New<WaitForNextUpdate>(), 'a');
    EXPECT_EQ(Update(), "a");
    EXPECT_FALSE(late->IsReady());
    EXPECT_EQ(Update(), "");
    EXPECT_TRUE(late->IsReady());
    EXPECT_THAT(log.errors, ElementsAre("broken", HasSubstr("not a waitable"), "broken"));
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
} // namespace Quill::Engine
