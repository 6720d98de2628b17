#include "core/tick_mgr.h"

#include "base/scope_exit.h"
#include "core/log_mgr.h"
#include "core/tick_list.h"

#include <array>
#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>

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

    void Run() {
        const std::uint32_t generation = m_Generation;
        LogFailureOf(m_Action);
        if (m_Generation != generation)
            return;
        // Advance from the due time, not from the clock, so that a looping tick never drifts.
        m_NextTickTime += m_Interval;
        if (m_NextTickTime > m_Expire)
            Cancel();
    }

    // Answers whether the slot is free to be taken again; a running tick is off every list, and its slot is freed
    // once it returns. The action may be the one that is running, which keeps itself alive.
    bool Cancel() {
        m_Generation += GENERATION_STEP;
        std::destroy_at(&m_Action);
        if (!IsLinked())
            return false;
        Unlink();
        return true;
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
    static constexpr std::size_t TICKS_PER_CHUNK = 1024;

    [[gnu::noinline]] void Grow() {
        CTick* chunk = new CTick[TICKS_PER_CHUNK];
        for (CTick& tick : std::span(chunk, TICKS_PER_CHUNK) | std::views::reverse)
            Give(tick);
    }

    CTick* m_Free = nullptr;
};

namespace {

constinit TickTable g_Ticks;

void Cancel(CTick& tick) {
    if (tick.Cancel())
        g_Ticks.Give(tick);
}

class UpdateTick final : public Cancellable<Callback<void(std::uint32_t)>> {
public:
    UpdateTick(Callback<void(std::uint32_t)> action, ETickType type) : Cancellable(std::move(action)), m_Type(type) {}

    void Run(std::uint32_t deltaTime) {
        LogFailureOf([&] { m_Action(deltaTime); });
        if (m_Type == ETickType::Once)
            Cancel();
    }

private:
    ETickType m_Type;
};

// A tick waits on the finest level that reaches its due time, and moves down as that time comes nearer.
class TimingWheel {
public:
    std::uint64_t Now() const { return m_Now; }
    // The first millisecond whose slot has not been taken yet.
    std::uint64_t Earliest() const { return m_Earliest; }

    void Place(CTick& tick) { SlotFor(tick.NextTickTime()).Append(tick); }

    void Step() {
        if ((m_Now & CTickMgr::TVR_MASK) == 0)
            Cascade();
        ++m_Earliest;
        m_Fine[m_Now & CTickMgr::TVR_MASK].Drain([this](CTick& tick) {
            const std::uint32_t generation = tick.Generation();
            tick.Run();
            if (tick.Generation() == generation)
                Place(tick);
            else
                g_Ticks.Give(tick);
        });
        ++m_Now;
    }

private:
    static constexpr int COARSE_LEVELS = 4;

    static constexpr int ShiftOf(int level) { return CTickMgr::TVR_BITS + level * CTickMgr::TVN_BITS; }
    static std::size_t IndexOf(std::uint64_t time, int level) { return time >> ShiftOf(level) & CTickMgr::TVN_MASK; }

    TickList<CTick>& SlotFor(std::uint64_t time) {
        const std::uint64_t distance = time - m_Now;
        if (distance < CTickMgr::TVR_SIZE)
            return m_Fine[time & CTickMgr::TVR_MASK];
        int level = 0;
        while (level + 1 < COARSE_LEVELS && distance >> ShiftOf(level + 1) != 0)
            ++level;
        return m_Coarse[level][IndexOf(time, level)];
    }

    void Cascade() {
        for (int level = 0; level < COARSE_LEVELS; ++level) {
            const std::size_t index = IndexOf(m_Now, level);
            m_Coarse[level][index].Drain([this](CTick& tick) { Place(tick); });
            if (index != 0)
                break;
        }
    }

    std::uint64_t m_Now = 0;
    std::uint64_t m_Earliest = 0;
    std::array<TickList<CTick>, CTickMgr::TVR_SIZE> m_Fine;
    std::array<std::array<TickList<CTick>, CTickMgr::TVN_SIZE>, COARSE_LEVELS> m_Coarse;
};

struct Scheduler {
    TimingWheel wheel;
    TickList<UpdateTick> updates;
    std::uint32_t interval = 0;
    bool inited = false;
    bool ticking = false;
};

Scheduler g_Scheduler;

// Inlined, so that a registration with neither duration nor default interval costs no more than it must.
[[gnu::always_inline]] inline TickHandle Schedule(Action&& action, std::uint32_t interval, std::uint32_t duration,
                                                  ETickType type) {
    if (!g_Scheduler.inited) [[unlikely]]
        throw std::logic_error("a tick cannot be registered before CTickMgr.Init");
    const std::uint64_t now = g_Scheduler.wheel.Now();
    const bool once = type == ETickType::Once;
    const std::uint32_t period = std::max(interval, 1u);
    const std::uint64_t first = std::max(now + (once ? interval : period), g_Scheduler.wheel.Earliest());
    const std::uint64_t last = once ? first : duration != 0 ? now + duration : UINT64_MAX;

    CTick& tick = g_Ticks.Take();
    tick.Start(std::move(action), period, first, last);
    g_Scheduler.wheel.Place(tick);
    return {tick, tick.Generation()};
}

} // namespace

void TickHandle::Cancel(CTick* slot, std::uint32_t generation) {
    if (slot && slot->Generation() == generation)
        Engine::Cancel(*slot);
}

void CTickMgr::Init(std::uint32_t interval) {
    if (!std::exchange(g_Scheduler.inited, true))
        g_Scheduler.interval = interval;
}

std::uint64_t CTickMgr::Now() {
    return g_Scheduler.wheel.Now();
}

std::uint32_t CTickMgr::Interval() {
    return g_Scheduler.interval;
}

TickHandle CTickMgr::Register(Action action, ETickType type) {
    return Schedule(std::move(action), Interval(), 0, type);
}

TickHandle CTickMgr::Register(Action action, std::uint32_t interval, ETickType type) {
    return Schedule(std::move(action), interval, 0, type);
}

TickHandle CTickMgr::RegisterTickWithDuration(Action action, std::uint32_t interval, std::uint32_t duration,
                                              ETickType type) {
    return Schedule(std::move(action), interval, duration, type);
}

Action CTickMgr::RegisterUpdate(Callback<void(std::uint32_t)> action, ETickType type) {
    Ref<UpdateTick> update = New<UpdateTick>(std::move(action), type);
    // The list's reference.
    update->AddRef();
    g_Scheduler.updates.Append(*update);
    return Action(std::move(update));
}

void CTickMgr::UnRegisterTick(const Action& stopTickAction) {
    if (stopTickAction)
        stopTickAction();
}

void CTickMgr::OnTick(std::uint32_t deltaTime) {
    if (std::exchange(g_Scheduler.ticking, true))
        throw std::logic_error("CTickMgr.OnTick cannot be called from inside a tick");
    const ScopeExit done([] { g_Scheduler.ticking = false; });

    g_Scheduler.updates.Drain([deltaTime](UpdateTick& listed) {
        const Ref<UpdateTick> update = Ref<UpdateTick>::Adopt(&listed);
        update->Run(deltaTime);
        if (update->Valid()) {
            update->AddRef();
            g_Scheduler.updates.Append(*update);
        }
    });
    for (std::uint32_t step = 0; g_Scheduler.inited && step < deltaTime; ++step)
        g_Scheduler.wheel.Step();
}

} // namespace Quill::Engine
