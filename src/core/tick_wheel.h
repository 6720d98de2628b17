#pragma once

#include "core/tick_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

// The parts of the tick manager that registering and cancelling touch, in a header so that both are inlined into
// their callers. Only `CTickMgr` and `TickHandle` use them.
namespace Quill::Engine {

// A timer in its slot of the tick table. A registration takes a free slot and the slot's generation, and cancelling
// moves the slot on to the next generation at once, so that every handle to it is stale from then on. The action
// lives only while the slot is taken, so that taking and freeing a slot asks nothing of its former action.
class CTick final : public TickLink {
public:
    CTick() {}
    CTick(const CTick&) = delete;
    // Slots are never destroyed.
    ~CTick() {}

    std::uint32_t Generation() const { return m_Generation; }
    std::uint64_t NextTickTime() const { return m_NextTickTime; }

    void Start(Action&& action, std::uint32_t interval, std::uint64_t first, std::uint64_t last) {
        std::construct_at(&m_Action, std::move(action));
        m_Interval = interval;
        m_NextTickTime = first;
        m_Expire = last;
    }

    void Run();

    // Answers whether the slot is free to be taken again; a running tick is off every list, and its slot is freed
    // once it returns. The action may be the one that is running, which keeps itself alive. A freed slot is linked
    // again before anything looks at its links.
    bool Cancel() {
        m_Generation += GENERATION_STEP;
        const bool listed = IsLinked();
        if (listed)
            Leave();
        // Last, as the action's destruction may register or cancel ticks.
        std::destroy_at(&m_Action);
        return listed;
    }

private:
    friend class TickTable;

    // Generations are odd, so that an empty handle, whose generation is 0, matches no slot.
    static constexpr std::uint32_t GENERATION_STEP = 2;

    union {
        Action m_Action;
    };
    std::uint64_t m_NextTickTime = 0;
    std::uint64_t m_Expire = 0;
    std::uint32_t m_Interval = 0;
    std::uint32_t m_Generation = 1;
    // The next free slot while this one is free.
    CTick* m_NextFree = nullptr;
};

// Every tick, in chunks that never move and are never given back, so that the wheel can thread its lists through
// them and a handle can always look at its slot. A slot that is freed is the next to be taken, so the count of live
// ticks, not the rate of registrations, sets what is asked of the heap. Its destruction does nothing, so a tick may
// still be cancelled while the program's statics are destroyed.
class TickTable {
public:
    CTick& Take() {
        if (!m_Free) [[unlikely]]
            Grow();
        return *std::exchange(m_Free, m_Free->m_NextFree);
    }

    void Give(CTick& tick) { tick.m_NextFree = std::exchange(m_Free, &tick); }

private:
    [[gnu::noinline]] void Grow();

    CTick* m_Free = nullptr;
};

// A tick waits on the finest level that reaches its due time, and moves down as that time comes nearer: one level of
// milliseconds and four coarser ones, which together span 32 bits.
class TimingWheel {
public:
    static constexpr int FINE_BITS = 12;
    static constexpr int COARSE_BITS = 5;
    static constexpr int COARSE_LEVELS = 4;

    std::uint64_t Now() const { return m_Now; }
    // The first millisecond whose slot has not been taken yet.
    std::uint64_t Earliest() const { return m_Earliest; }

    void Place(CTick& tick) { SlotFor(tick.NextTickTime()).Append(tick); }

    // Runs the ticks of the current millisecond, giving the slots of those that end to `table`.
    void Step(TickTable& table);

private:
    static constexpr std::uint64_t FINE_MASK = (1u << FINE_BITS) - 1;
    static constexpr std::uint64_t COARSE_MASK = (1u << COARSE_BITS) - 1;

    static constexpr int ShiftOf(int level) { return FINE_BITS + level * COARSE_BITS; }
    static std::size_t IndexOf(std::uint64_t time, int level) { return time >> ShiftOf(level) & COARSE_MASK; }

    // Where the coarse slots of a distance lie, by the distance's highest bit: the coarsest level whose unit it
    // reaches.
    struct CoarseLevel {
        std::uint8_t shift;
        std::uint8_t first;
    };

    static constexpr std::array<CoarseLevel, 64> COARSE_BY_BIT = [] {
        std::array<CoarseLevel, 64> levels{};
        for (int bit = FINE_BITS; bit < 64; ++bit) {
            const int level = std::min((bit - FINE_BITS) / COARSE_BITS, COARSE_LEVELS - 1);
            levels[bit] = {static_cast<std::uint8_t>(FINE_BITS + level * COARSE_BITS),
                           static_cast<std::uint8_t>(level << COARSE_BITS)};
        }
        return levels;
    }();

    TickList<CTick>& SlotFor(std::uint64_t time) {
        const std::uint64_t distance = time - m_Now;
        if (distance <= FINE_MASK)
            return m_Fine[time & FINE_MASK];
        const CoarseLevel level = COARSE_BY_BIT[std::bit_width(distance) - 1];
        return m_Coarse[level.first + (time >> level.shift & COARSE_MASK)];
    }

    void Cascade();

    std::uint64_t m_Now = 0;
    std::uint64_t m_Earliest = 0;
    std::array<TickList<CTick>, 1 << FINE_BITS> m_Fine;
    // The levels one after another, each of `1 << COARSE_BITS` slots.
    std::array<TickList<CTick>, COARSE_LEVELS << COARSE_BITS> m_Coarse;
};

// What the tick manager keeps for its timers.
struct TickScheduler {
    TimingWheel wheel;
    TickTable ticks;
    std::uint32_t interval = 0;
    bool inited = false;
};

extern TickScheduler g_TickScheduler;

} // namespace Quill::Engine
