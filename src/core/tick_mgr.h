#pragma once

#include "base/callback.h"
#include "core/tick_wheel.h"
#include "script/conversion.h"

#include <algorithm>
#include <cstdint>

namespace Quill::Core {

enum class ETickType { Loop, Once };

// What cancels one registered tick: at once, as often as one likes, and to no effect once the tick has ended, so it may
// be kept past its tick. Dropping it leaves the tick running. It is the tick's slot, which is never given back, and
// the registration's generation in that slot, so holding and copying it costs no count. Equal handles make equal
// actions.
class TickHandle {
public:
    using Comparable = void;

    TickHandle() = default;
    TickHandle(CTick& slot, std::uint32_t generation) : m_Slot(&slot), m_Generation(generation) {}

    void operator()() const {
        // The action that cancelling destroys may hold this handle.
        CTick* slot = m_Slot;
        if (slot && slot->Generation() == m_Generation)
            slot->Cancel(g_TickScheduler.ticks);
    }
    bool operator==(const TickHandle&) const = default;

private:
    CTick* m_Slot = nullptr;
    std::uint32_t m_Generation = 0;
};

// The game's timers, on a clock of whole milliseconds that moves only through `OnTick`. Registering answers the handle
// that cancels; scripts and listeners get it as an action. Ticks of one millisecond run in the order in which they
// reached its slot, and a failing one is logged. Main thread only.
class CTickMgr {
public:
    // The timing wheel: one level of milliseconds and four coarser ones, which together span 32 bits.
    static constexpr int TVR_BITS = TimingWheel::FINE_BITS;
    static constexpr int TVR_SIZE = 1 << TVR_BITS;
    static constexpr int TVR_MASK = TVR_SIZE - 1;
    static constexpr int TVN_BITS = TimingWheel::COARSE_BITS;
    static constexpr int TVN_SIZE = 1 << TVN_BITS;
    static constexpr int TVN_MASK = TVN_SIZE - 1;

    // Must precede the first timer. Later calls do nothing.
    static void Init(std::uint32_t interval);

    static std::uint64_t Now();
    // What `Register` uses when it is given none.
    static std::uint32_t Interval();

    static TickHandle Register(Action action, ETickType type);
    static TickHandle Register(Action action, std::uint32_t interval, ETickType type);
    // Runs at least once, and then for as long as it falls due within `duration`; 0 means for ever.
    static TickHandle RegisterTickWithDuration(Action action, std::uint32_t interval, std::uint32_t duration,
                                               ETickType type);
    // Runs at the start of each frame, with the frame's milliseconds.
    static Action RegisterUpdate(Callback<void(std::uint32_t)> action, ETickType type);
    static void UnRegisterTick(const Action& stopTickAction);
    static void UnRegisterTick(TickHandle tick) { tick(); }

    static void OnTick(std::uint32_t deltaTime);

private:
    // Inlined, so that registering costs its caller no more than the slot and the wheel ask.
    static TickHandle Schedule(Action&& action, std::uint32_t interval, std::uint32_t duration, ETickType type) {
        TickScheduler& scheduler = g_TickScheduler;
        // Taken first, so that what follows stays in registers when the table must grow; taking fails before `Init`.
        CTick& tick = scheduler.ticks.Take();
        const std::uint64_t now = scheduler.wheel.Now();
        const bool once = type == ETickType::Once;
        const std::uint32_t period = std::max(interval, 1u);
        const std::uint32_t delay = once ? interval : period;
        // Only a delay of 0 can fall before the earliest free millisecond, which is the next one while one runs.
        const std::uint64_t first = delay != 0 ? now + delay : scheduler.wheel.Earliest();
        const std::uint64_t last = once ? first : duration != 0 ? now + duration : UINT64_MAX;
        tick.Start(std::move(action), period, first, last);
        scheduler.wheel.Place(tick);
        return {tick, tick.Generation()};
    }
};

inline TickHandle CTickMgr::Register(Action action, ETickType type) {
    return Schedule(std::move(action), g_TickScheduler.interval, 0, type);
}

inline TickHandle CTickMgr::Register(Action action, std::uint32_t interval, ETickType type) {
    return Schedule(std::move(action), interval, 0, type);
}

} // namespace Quill::Core

// Scripts hold a handle as the action that cancels it; core/bindings/scheduling.cpp, which binds the ticks, defines
// how.
template <>
struct Quill::Script::Convert<Quill::Core::TickHandle>;
