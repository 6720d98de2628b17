#include "core/tick_mgr.h"

#include "base/scope_exit.h"
#include "core/log_mgr.h"
#include "core/tick_list.h"

#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <stdexcept>

namespace Quill::Engine {
namespace {

// Memory for objects of one size that are made and dropped at a high rate. What is dropped is kept for the next one,
// so that the count of live objects, not the rate, sets what is asked of the heap. It is never given back, and its
// destruction does nothing, so an object may still be dropped while the program's statics are destroyed.
// Main thread only.
template <std::size_t SIZE, std::size_t ALIGNMENT>
class Pool {
public:
    void* Take() {
        if (!m_Free)
            Grow();
        return std::exchange(m_Free, m_Free->next);
    }

    void Give(void* memory) {
        Block* block = new (memory) Block;
        block->next = std::exchange(m_Free, block);
    }

private:
    union Block {
        Block* next;
        alignas(ALIGNMENT) std::byte bytes[SIZE];
    };
    static constexpr std::size_t BLOCKS_PER_CHUNK = 256;

    // The first block of each chunk holds the chunk before it, so that all stay reachable.
    void Grow() {
        Block* chunk = new Block[BLOCKS_PER_CHUNK];
        chunk->next = std::exchange(m_Chunks, chunk);
        for (Block& block : std::span(chunk + 1, BLOCKS_PER_CHUNK - 1))
            Give(&block);
    }

    Block* m_Free = nullptr;
    Block* m_Chunks = nullptr;
};

class CTick final : public Cancellable<Action> {
public:
    CTick(Action action, std::uint32_t interval, std::uint64_t first, std::uint64_t last)
        : Cancellable(std::move(action)), m_Interval(interval), m_NextTickTime(first), m_Expire(last) {}

    // A registration asks nothing of the heap.
    static void* operator new(std::size_t);
    static void operator delete(void* memory);

    std::uint64_t NextTickTime() const { return m_NextTickTime; }

    void Run() {
        LogFailureOf(m_Action);
        // Advance from the due time, not from the clock, so that a looping tick never drifts.
        m_NextTickTime += m_Interval;
        if (m_NextTickTime > m_Expire)
            Cancel();
    }

private:
    std::uint32_t m_Interval;
    std::uint64_t m_NextTickTime;
    std::uint64_t m_Expire;
};

constinit Pool<sizeof(CTick), alignof(CTick)> g_TickMemory;

void* CTick::operator new(std::size_t) {
    return g_TickMemory.Take();
}

void CTick::operator delete(void* memory) {
    g_TickMemory.Give(memory);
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

    void Place(Ref<CTick> tick) {
        const std::uint64_t due = tick->NextTickTime();
        SlotFor(due).Append(std::move(tick));
    }

    void Step() {
        if ((m_Now & CTickMgr::TVR_MASK) == 0)
            Cascade();
        ++m_Earliest;
        m_Fine[m_Now & CTickMgr::TVR_MASK].Drain([this](Ref<CTick> tick) {
            tick->Run();
            if (tick->Valid())
                Place(std::move(tick));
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
            m_Coarse[level][index].Drain([this](Ref<CTick> tick) { Place(std::move(tick)); });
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

Action Schedule(Action&& action, std::uint32_t interval, std::uint32_t duration, ETickType type) {
    if (!g_Scheduler.inited)
        throw std::logic_error("a tick cannot be registered before CTickMgr.Init");
    const std::uint64_t now = g_Scheduler.wheel.Now();
    const bool once = type == ETickType::Once;
    const std::uint32_t period = std::max(interval, 1u);
    const std::uint64_t first = std::max(now + (once ? interval : period), g_Scheduler.wheel.Earliest());
    const std::uint64_t last = once ? first : duration != 0 ? now + duration : UINT64_MAX;

    Ref<CTick> tick = New<CTick>(std::move(action), period, first, last);
    g_Scheduler.wheel.Place(tick);
    return Action(std::move(tick));
}

} // namespace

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

Action CTickMgr::Register(Action action, ETickType type) {
    return Schedule(std::move(action), Interval(), 0, type);
}

Action CTickMgr::Register(Action action, std::uint32_t interval, ETickType type) {
    return Schedule(std::move(action), interval, 0, type);
}

Action CTickMgr::RegisterTickWithDuration(Action action, std::uint32_t interval, std::uint32_t duration,
                                          ETickType type) {
    return Schedule(std::move(action), interval, duration, type);
}

Action CTickMgr::RegisterUpdate(Callback<void(std::uint32_t)> action, ETickType type) {
    Ref<UpdateTick> update = New<UpdateTick>(std::move(action), type);
    g_Scheduler.updates.Append(update);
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

    g_Scheduler.updates.Drain([deltaTime](Ref<UpdateTick> update) {
        update->Run(deltaTime);
        if (update->Valid())
            g_Scheduler.updates.Append(std::move(update));
    });
    for (std::uint32_t step = 0; g_Scheduler.inited && step < deltaTime; ++step)
        g_Scheduler.wheel.Step();
}

} // namespace Quill::Engine
