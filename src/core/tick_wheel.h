#pragma once

#include "core/tick_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// The parts of the tick manager that registering and cancelling touch, in a header so that both are inlined into
// their callers. Only `CTickMgr` and `TickHandle` use them.
namespace Quill::Core {

class TickTable;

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

    // Gives the slot to `table` if this was its last run.
    void Run(TickTable& table);

    // Frees the slot at once, even while its action runs: the running action keeps itself alive, and whoever runs it
    // learns from the generation that the slot is no longer its own. A running tick is a ring of one, which leaving
    // does not change. A freed slot is linked again before anything looks at its links.
    void Cancel(TickTable& table);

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
// ticks, not the rate of registrations, sets what is asked of the heap. Until it is opened it has no slot and refuses
// to grow, so that taking a slot is the only check that the manager has started. Its destruction does nothing, so a
// tick may still be cancelled while the program's statics are destroyed.
class TickTable {
public:
    bool IsOpen() const { return m_Open; }
    void Open() { m_Open = true; }

    CTick& Take() {
        if (!m_Free) [[unlikely]]
            Grow();
        return *std::exchange(m_Free, m_Free->m_NextFree);
    }

    void Give(CTick& tick) { tick.m_NextFree = std::exchange(m_Free, &tick); }

private:
    [[gnu::noinline]] void Grow();

    CTick* m_Free = nullptr;
    bool m_Open = false;
};

inline void CTick::Cancel(TickTable& table) {
    m_Generation += GENERATION_STEP;
    Leave();
    // The action's destruction may register or cancel ticks, and must not be handed its own slot.
    std::destroy_at(&m_Action);
    table.Give(*this);
}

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

    // Nearer levels are asked first, as most ticks are due within seconds; the coarsest also takes what lies beyond.
    TickList<CTick>& SlotFor(std::uint64_t time) {
        const std::uint64_t distance = time - m_Now;
        if (distance <= FINE_MASK)
            return m_Fine[time & FINE_MASK];
        int level = 0;
        while (level + 1 < COARSE_LEVELS && distance >> ShiftOf(level + 1) != 0)
            ++level;
        return m_Coarse[(level << COARSE_BITS) + IndexOf(time, level)];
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
};

extern TickScheduler g_TickScheduler;

} // namespace Quill::Core
