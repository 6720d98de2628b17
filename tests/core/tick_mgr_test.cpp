/*
 * Drives CTickMgr by hand: a test registers callbacks, moves the clock with OnTick and compares
 * what the callbacks noted. OnTick runs the frame's updates first and then the ticks that fall
 * due, each with Now() at its own millisecond and not at the frame's end. Registering returns a
 * handle that cancels the tick; slots are reused, so much of the code checks that an old handle
 * cannot touch a slot's next owner. The manager is static and must be started with Init before
 * anything is registered.
 */
#include "core/bindings/bindings.h"
#include "core/tick_mgr.h"
#include "support/allocations.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

using testing::ElementsAre;
using enum ETickType;

// Each test has a process of its own, so nothing has started the manager here.
TEST(TickMgrUnstarted, RegisteringFailsAndTheClockStandsStill) {
    EXPECT_THROW(CTickMgr::Register([] {}, 5, Once), std::logic_error);
    CTickMgr::OnTick(10);
    EXPECT_EQ(CTickMgr::Now(), 0u);
}

class TickMgr : public testing::Test {
protected:
    // The first Init decides the interval of ticks registered without one; a later Init(5) leaves
    // it at 33.
    TickMgr() { CTickMgr::Init(33); }

    Action NoteTime() {
        // Reads the clock inside the callback, so a test sees the millisecond a tick was due even
        // when one long frame runs many.
        return [this] { m_Times.push_back(CTickMgr::Now()); };
    }
    Action Note(char mark) {
        return [this, mark] { m_Order += mark; };
    }

    std::vector<std::uint64_t> m_Times;
    std::string m_Order;
};

TEST_F(TickMgr, LoopRunsAtEachOfItsTimesWithinOneFrame) {
    CTickMgr::Register(NoteTime(), Loop);
    // A frame stops short of its last millisecond: 99 ms cover 0 to 98, so the run due at 99 waits
    // for the next frame.
    CTickMgr::OnTick(99);
    EXPECT_THAT(m_Times, ElementsAre(33, 66));
    CTickMgr::Init(5);
    CTickMgr::OnTick(1);
    EXPECT_THAT(m_Times, ElementsAre(33, 66, 99));
    EXPECT_EQ(CTickMgr::Interval(), 33u);
}

TEST_F(TickMgr, DurationBoundsALoopThatRunsAtLeastOnce) {
    // The end of the duration counts: every 100 ms, 250 allows runs at 100 and 200, and 300 allows
    // a third at 300. A duration of 50 is shorter than the interval and still gives one run.
    for (const auto& [duration, runs] : {std::pair{250, 2u}, {300, 3u}, {50, 1u}}) {
        m_Times.clear();
        CTickMgr::RegisterTickWithDuration(NoteTime(), 100, duration, Loop);
        CTickMgr::OnTick(1000);
        EXPECT_EQ(m_Times.size(), runs) << duration;
    }
}

TEST_F(TickMgr, DistantTicksCascadeDownToTheirExactMillisecond) {
    constexpr std::uint32_t START = 4001;
    CTickMgr::OnTick(START);
    std::vector<std::uint64_t> expected;
    // The starting time is off every edge. The first interval ends exactly on the edge, 4001 + 95
    // = 4096 for the smallest, and the others are delays just below, on and above it. The due
    // times rise throughout, so the expected list is also the running order.
    for (const std::uint32_t edge : {1u << 12, 1u << 17, 1u << 22}) {
        for (const std::uint32_t interval : {edge - START, edge - 1, edge, edge + 1}) {
            CTickMgr::Register(NoteTime(), interval, Once);
            expected.push_back(START + interval);
        }
    }
    // Must stay silent. If its due time were kept in 32 bits, 4001 + 4294967295 would wrap to
    // 4000, a moment already past.
    CTickMgr::Register(NoteTime(), UINT32_MAX, Once);
    CTickMgr::OnTick((1 << 22) + 10000);
    EXPECT_EQ(m_Times, expected);
}

TEST_F(TickMgr, TicksOfOneMillisecondRunInTheOrderOfReachingItsSlot) {
    // All four are due at 5000. 'a' and 'b' start more than 4096 ms away and reach the slot of
    // that millisecond only as the clock gets near; 'c', 3000 away, goes there at once, and 'd'
    // joins at 4500, behind them.
    CTickMgr::Register(Note('a'), 5000, Once);
    CTickMgr::Register(Note('b'), 5000, Once);
    CTickMgr::OnTick(2000);
    CTickMgr::Register(Note('c'), 3000, Once);
    CTickMgr::OnTick(2500);
    CTickMgr::Register(Note('d'), 500, Once);
    CTickMgr::OnTick(501);
    EXPECT_EQ(m_Order, "cabd");
}

TEST_F(TickMgr, CancellingTakesEffectAtOnceAndReleasesTheCallback) {
    const auto held = std::make_shared<int>();
    Action cancelSelf;
    Action cancelNext;
    cancelSelf = CTickMgr::Register(
        [&, held] {
            // A callback may cancel itself while it runs: its captures have to live until it
            // returns, since held is still used below. The second cancel stops a tick due in the
            // same millisecond.
            cancelSelf();
            cancelNext();
            ++*held;
        },
        10, Loop);
    cancelNext = CTickMgr::Register(Note('x'), 10, Loop);
    CTickMgr::Register(Note('a'), 10, Once);
    CTickMgr::OnTick(100);
    cancelNext();
    EXPECT_EQ(m_Order, "a");
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TickMgr, ATickThatEndsItselfHandsItsSlotToWhatItRegisters) {
    TickHandle self;
    TickHandle successor;
    self = CTickMgr::Register(
        [&] {
            m_Order += 's';
            // Ending itself first frees the slot for the successor. The second call of self below
            // is then stale and must leave the successor alone.
            self();
            successor = CTickMgr::Register(Note('n'), 10, Loop);
            self();
        },
        10, Loop);
    CTickMgr::OnTick(35);
    // The successor runs in the slot that was freed last: neither the stale handle nor the next tick disturbs it.
    self();
    CTickMgr::Register(Note('a'), 1, Once);
    // The clock stands at 35 after 's' at 10 and 'n' at 20 and 30. This frame adds 'a' at 36 and
    // 'n' at 40.
    CTickMgr::OnTick(10);
    successor();
    CTickMgr::OnTick(20);
    EXPECT_EQ(m_Order, "snnan");
}

TEST_F(TickMgr, AHandleThatOnlyItsActionKeepsCancelsSafely) {
    auto owner = std::make_shared<TickHandle>();
    TickHandle& handle = *owner;
    // The reference taken above is the only way left to reach the handle once owner has moved into
    // the action. It dangles after the cancel, so it must not be used again.
    handle = CTickMgr::Register([owner = std::move(owner)] {}, 10, Once);
    // Cancelling destroys the action, and the handle with it.
    handle();
    CTickMgr::OnTick(20);
    // The freed slot serves the next tick.
    CTickMgr::Register(Note('a'), 5, Once);
    CTickMgr::OnTick(6);
    EXPECT_EQ(m_Order, "a");
}

TEST_F(TickMgr, StaleHandlesLeaveTheTickThatTookOverTheirSlotRunning) {
    const TickHandle ran = CTickMgr::Register(Note('a'), 5, Once);
    const TickHandle cancelled = CTickMgr::Register(Note('x'), 5, Loop);
    cancelled();
    CTickMgr::OnTick(10);
    // Freed slots are taken again first, so these are the slots of the two above.
    const TickHandle first = CTickMgr::Register(Note('b'), 5, Once);
    const TickHandle second = CTickMgr::Register(Note('c'), 5, Once);
    for (const TickHandle& stale : {ran, ran, cancelled, cancelled, TickHandle()})
        stale();
    CTickMgr::UnRegisterTick(Action(cancelled));
    CTickMgr::OnTick(10);
    EXPECT_EQ(m_Order, "abc");
    EXPECT_EQ(Action(first), Action(first));
    EXPECT_FALSE(Action(first) == Action(second));
}

TEST_F(TickMgr, RegisteringAndRunningTicksAllocatesNothingOnceWarm) {
    const Action callback = [] {};
    const auto registerAndRun = [&] {
        std::vector<TickHandle> cancels;
        cancels.reserve(300);
        for (std::uint32_t i = 0; i < 300; ++i)
            cancels.push_back(CTickMgr::Register(callback, 1 + i * 37 % 5000, i % 2 == 0 ? Once : Loop));
        // Runs only the ticks due within 100 ms. The loop below cancels the rest, so the measured
        // second round finds the slots free again.
        CTickMgr::OnTick(100);
        for (const TickHandle cancel : cancels)
            CTickMgr::UnRegisterTick(cancel);
    };
    // The first round lets the manager grow its storage, so it has to come before the count.
    registerAndRun();
    // The vector of the cancel actions is the one allocation.
    EXPECT_EQ(Testing::CountAllocations(registerAndRun), 1u);
}

TEST_F(TickMgr, IntervalOfZeroMeansTheNextMillisecond) {
    CTickMgr::Register(NoteTime(), 0, Once);
    CTickMgr::RegisterTickWithDuration(NoteTime(), 0, 3, Loop);
    CTickMgr::Register([&] { CTickMgr::Register(NoteTime(), 0, Once); }, 10, Once);
    CTickMgr::OnTick(5000);
    // The single tick runs at 0, the first millisecond not yet handled. The loop steps by 1 ms,
    // giving 1, 2 and 3. The tick registered during millisecond 10 can run at 11 at the earliest.
    EXPECT_THAT(m_Times, ElementsAre(0, 1, 2, 3, 11));
}

TEST_F(TickMgr, UpdatesPrecedeTicksAndThoseAddedMeanwhileWaitAFrame) {
    CTickMgr::Register(Note('t'), 1, Once);
    CTickMgr::RegisterUpdate(
        [&](std::uint32_t) { CTickMgr::RegisterUpdate([&](std::uint32_t) { m_Order += 'n'; }, Once); }, Once);
    const Action cancel = CTickMgr::RegisterUpdate([&](std::uint32_t ms) { m_Order += std::to_string(ms); }, Loop);
    for (const std::uint32_t ms : {2, 3, 4})
        CTickMgr::OnTick(ms);
    cancel();
    CTickMgr::OnTick(5);
    // Frame one gives "2" and then the tick's "t"; the update added in it waits for frame two,
    // where "n" comes ahead of "3". After the cancel the frame of 5 adds nothing.
    EXPECT_EQ(m_Order, "2tn34");
}

TEST_F(TickMgr, ScriptCancelsTwiceAndAfterTheTickRanWithoutTouchingANewerTick) {
    BindCore();
    Testing::RunScript(R"(
        local Ticks, Once, runs = Quill.Engine.CTickMgr, Quill.Engine.ETickType.Once, ""
        local ran = Ticks.Register(function() runs = runs .. "a" end, 5, Once)
        Ticks.OnTick(10)
        local newer = Ticks.Register(function() runs = runs .. "b" end, 5, Once)
        ran()
        Ticks.UnRegisterTick(ran)
        local cancelled = Ticks.Register(function() runs = runs .. "x" end, 5, Once)
        cancelled()
        cancelled()
        Ticks.OnTick(10)
        assert(runs == "ab", runs))");
}

TEST_F(TickMgr, ScriptLoopOutlivesItsFailuresAndCannotReenterTheClock) {
    BindCore();
    // Each run counts itself before the nested OnTick raises, so 35 ms give runs at 10, 20 and 30.
    // Had a nested call moved the clock, Now would be past 70 at the end.
    Testing::RunScript(R"(
        local Ticks, runs = Quill.Engine.CTickMgr, 0
        local cancel = Ticks.Register(function() runs = runs + 1 Ticks.OnTick(1) end, 10, Quill.Engine.ETickType.Loop)
        Ticks.OnTick(35)
        Ticks.UnRegisterTick(cancel)
        Ticks.OnTick(35)
        assert(runs == 3 and Ticks.Now == 70))");
}

} // namespace
} // namespace Quill::Core
