/*
 * Times starting and cancelling one timer while 10,000 others wait, and sending one event to ten
 * listeners. Each function sets up its waiting timers or listeners first and leaves only the
 * operation itself inside the `state` loop. The `Measure` objects at the end pair a function on
 * `CTickMgr` or `EventManager` with one that does like work through libuv, a hand-written wheel or
 * plain `std::function` calls.
 */
#include "core/event_manager.h"
#include "core/tick_mgr.h"
#include "measure.h"

#include <uv.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Quill::Bench {
namespace {

using Core::CTickMgr;
using Core::ETickType;

constexpr std::uint32_t PENDING = 10'000;
constexpr int LISTENERS = 10;

// Intervals that are scattered over a minute.
std::uint32_t IntervalOf(std::uint32_t index) {
    // The product comes first, then the remainder, so results lie in 1 to 60,000: index 8 gives
    // 63,352 % 60,000 + 1 = 3,353. 7919 shares no factor with 60,000, so the waiting timers all
    // get different intervals.
    return 1 + index * 7919 % 60'000;
}

void RegisterAndCancelTick(benchmark::State& state) {
    CTickMgr::Init(33);
    const Action callback = [] {};
    std::vector<Core::TickHandle> pending;
    for (std::uint32_t i = 0; i < PENDING; ++i)
        pending.push_back(CTickMgr::Register(callback, IntervalOf(i), ETickType::Once));

    std::uint32_t index = 0;
    // Calling the returned handle cancels the timer at once, so the number waiting stays at
    // `PENDING` from turn to turn.
    for (auto _ : state)
        CTickMgr::Register(callback, IntervalOf(++index), ETickType::Once)();

    for (const Core::TickHandle cancel : pending)
        cancel();
}

void StartAndStopTimer(benchmark::State& state) {
    uv_loop_t loop;
    uv_loop_init(&loop);
    const uv_timer_cb callback = [](uv_timer_t*) {};
    // The loop keeps pointers to these timers, so the vector gets its full size here and must not
    // grow. The extra one at the back is the timer under test.
    std::vector<uv_timer_t> timers(PENDING + 1);
    for (uv_timer_t& timer : timers)
        uv_timer_init(&loop, &timer);
    for (std::uint32_t i = 0; i < PENDING; ++i)
        uv_timer_start(&timers[i], callback, IntervalOf(i), 0);

    std::uint32_t index = 0;
    for (auto _ : state) {
        uv_timer_start(&timers.back(), callback, IntervalOf(++index), 0);
        uv_timer_stop(&timers.back());
    }

    for (uv_timer_t& timer : timers)
        uv_close(reinterpret_cast<uv_handle_t*>(&timer), nullptr);
    // Closing completes only while the loop runs, and `uv_loop_close` refuses a loop with open
    // handles. Closed timers no longer fire, so this does not wait for their intervals.
    uv_run(&loop, UV_RUN_DEFAULT);
    uv_loop_close(&loop);
}

// The wheel of `CTickMgr` written for this one use, in the same shape: slots are bare links, timers lie in an array
// that the caller keeps and are threaded into their slots, and a callback is a plain function.
class HandWrittenWheel {
public:
    // A link that points to itself is an empty ring, which spares `Start` and `Stop` any null
    // checks. A copied link would still point at the old one, so links must stay where they were
    // made.
    struct Link {
        Link* previous = this;
        Link* next = this;
    };

    struct Timer : Link {
        std::uint64_t due = 0;
        void (*callback)(Timer&) = nullptr;
    };

    // Puts the timer last in its slot's ring. It must not be in a ring already, as nothing unlinks
    // it first.
    void Start(Timer& timer, void (*callback)(Timer&), std::uint32_t interval) {
        timer.callback = callback;
        timer.due = m_Now + interval;
        Link& slot = SlotFor(timer.due);
        timer.next = &slot;
        timer.previous = slot.previous;
        slot.previous->next = &timer;
        slot.previous = &timer;
    }

    static void Stop(Timer& timer) {
        timer.previous->next = timer.next;
        timer.next->previous = timer.previous;
        timer.previous = timer.next = &timer;
        timer.callback = nullptr;
    }

private:
    static constexpr int FINE_BITS = 12;
    static constexpr int COARSE_BITS = 5;
    static constexpr int COARSE_LEVELS = 4;

    static constexpr int ShiftOf(int level) { return FINE_BITS + level * COARSE_BITS; }

    // Distances under 4096 get a fine slot, longer ones the lowest coarse level whose 32 slots
    // span them. With `m_Now` at 0, due 3000 lands in `m_Fine[3000]` and due 10,000 in
    // `m_Coarse[0][2]`, as 10,000 >> 12 is 2.
    Link& SlotFor(std::uint64_t due) {
        const std::uint64_t distance = due - m_Now;
        if (distance < (1u << FINE_BITS))
            return m_Fine[due & ((1u << FINE_BITS) - 1)];
        int level = 0;
        while (level + 1 < COARSE_LEVELS && distance >> ShiftOf(level + 1) != 0)
            ++level;
        return m_Coarse[level][due >> ShiftOf(level) & ((1u << COARSE_BITS) - 1)];
    }

    std::uint64_t m_Now = 0;
    std::array<Link, 1 << FINE_BITS> m_Fine;
    std::array<std::array<Link, 1 << COARSE_BITS>, COARSE_LEVELS> m_Coarse;
};

void StartAndStopWheelTimer(benchmark::State& state) {
    const auto wheel = std::make_unique<HandWrittenWheel>();
    const auto callback = [](HandWrittenWheel::Timer&) {};
    std::vector<HandWrittenWheel::Timer> timers(PENDING + 1);
    for (std::uint32_t i = 0; i < PENDING; ++i)
        wheel->Start(timers[i], callback, IntervalOf(i));

    std::uint32_t index = 0;
    for (auto _ : state) {
        wheel->Start(timers.back(), callback, IntervalOf(++index));
        HandWrittenWheel::Stop(timers.back());
    }
    benchmark::DoNotOptimize(timers.data());
}

auto ListenerFor(std::uint32_t& total) {
    return [&total](std::uint32_t value) { total += value; };
}

void BroadcastEvent(benchmark::State& state) {
    std::uint32_t totals[LISTENERS] = {};
    std::vector<Action> removers;
    for (std::uint32_t& total : totals)
        removers.push_back(
            Core::EventManager::AddListener<std::uint32_t>(Core::EnumEventType::UpdateTask, ListenerFor(total)));

    for (auto _ : state)
        Core::EventManager::Broadcast(Core::EnumEventType::UpdateTask, 3u);

    benchmark::DoNotOptimize(totals);
    // The listeners refer to `totals`, so they have to go before it does.
    for (const Action& remove : removers)
        remove();
}

void CallFunctions(benchmark::State& state) {
    std::uint32_t totals[LISTENERS] = {};
    std::vector<std::function<void(std::uint32_t)>> listeners;
    for (std::uint32_t& total : totals)
        listeners.emplace_back(ListenerFor(total));

    for (auto _ : state) {
        for (const auto& listener : listeners)
            listener(3);
    }
    benchmark::DoNotOptimize(totals);
}

const Measure g_Tick("tick.register_cancel", RegisterAndCancelTick, StartAndStopTimer);
const Measure g_TickWheel("tick.register_vs_wheel", RegisterAndCancelTick, StartAndStopWheelTimer);
const Measure g_Broadcast("event.broadcast", BroadcastEvent, CallFunctions);

} // namespace
} // namespace Quill::Bench
