#pragma once

#include "base/callback.h"

#include <cstdint>

namespace Quill::Engine {

enum class ETickType { Loop, Once };

class CTick;

// What cancels one registered tick: at once, as often as one likes, and to no effect once the tick has ended, so it may
// be kept past its tick. Dropping it leaves the tick running. It is the tick's slot, which is never given back, and
// the registration's generation in that slot, so holding and copying it costs no count. Equal handles make equal
// actions.
class TickHandle {
public:
    using Comparable = void;

    TickHandle() = default;
    TickHandle(CTick& slot, std::uint32_t generation) : m_Slot(&slot), m_Generation(generation) {}

    void operator()() const { Cancel(m_Slot, m_Generation); }
    bool operator==(const TickHandle&) const = default;

private:
    static void Cancel(CTick* slot, std::uint32_t generation);

    CTick* m_Slot = nullptr;
    std::uint32_t m_Generation = 0;
};

// The game's timers, on a clock of whole milliseconds that moves only through `OnTick`. Registering answers the handle
// that cancels; scripts and listeners get it as an action. Ticks of one millisecond run in the order in which they
// reached its slot, and a failing one is logged. Main thread only.
class CTickMgr {
public:
    // The timing wheel: one level of milliseconds and four coarser ones, which together span 32 bits.
    static constexpr int TVR_BITS = 12;
    static constexpr int TVR_SIZE = 1 << TVR_BITS;
    static constexpr int TVR_MASK = TVR_SIZE - 1;
    static constexpr int TVN_BITS = 5;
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
};

} // namespace Quill::Engine
