#include "core/bindings/bindings.h"
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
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

    // Waits, acts, yields nothing, and leaves its mark.
    Routine After(Ref<Object> awaited, char mark, Action act) {
        co_yield awaited;
        if (act)
            act();
        co_yield nullptr;
        marks += mark;
    }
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
    EXPECT_TRUE(Start(Start(nullptr, 'a'), 'b')->IsReady());
    EXPECT_EQ(marks, "ab");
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
    EXPECT_TRUE(Start(nullptr, 'x', fail)->IsReady());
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
