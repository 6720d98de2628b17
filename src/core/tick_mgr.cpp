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

namespace Quill::Core {

void CTick::Run(TickTable& table) {
    const std::uint32_t generation = m_Generation;
    LogFailureOf(m_Action);
    if (m_Generation != generation)
        return;
    // Advance from the due time, not from the clock, so that a looping tick never drifts.
    m_NextTickTime += m_Interval;
    if (m_NextTickTime > m_Expire)
        Cancel(table);
}

void TickTable::Grow() {
    if (!m_Open)
        throw std::logic_error("a tick cannot be registered before CTickMgr.Init");
    constexpr std::size_t TICKS_PER_CHUNK = 1024;
    CTick* chunk = new CTick[TICKS_PER_CHUNK];
    for (CTick& tick : std::span(chunk, TICKS_PER_CHUNK) | std::views::reverse)
        Give(tick);
}

void TimingWheel::Step(TickTable& table) {
    if ((m_Now & FINE_MASK) == 0)
        Cascade();
    ++m_Earliest;
    m_Fine[m_Now & FINE_MASK].Drain([this, &table](CTick& tick) {
        const std::uint32_t generation = tick.Generation();
        tick.Run(table);
        // Otherwise the tick ended, and its slot is free or already serves another tick.
        if (tick.Generation() == generation)
            Place(tick);
    });
    ++m_Now;
}

void TimingWheel::Cascade() {
    for (int level = 0; level < COARSE_LEVELS; ++level) {
        const std::size_t index = IndexOf(m_Now, level);
        m_Coarse[(level << COARSE_BITS) + index].Drain([this](CTick& tick) { Place(tick); });
        if (index != 0)
            break;
    }
}

// Its destruction does nothing, so that ticks may be cancelled while other statics are destroyed.
constinit TickScheduler g_TickScheduler;

namespace {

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

// The per-frame updates, which registering a tick never touches.
struct Updates {
    TickList<UpdateTick> list;
    bool ticking = false;
};

Updates g_Updates;

} // namespace

void CTickMgr::Init(std::uint32_t interval) {
    if (!g_TickScheduler.ticks.IsOpen()) {
        g_TickScheduler.ticks.Open();
        g_TickScheduler.interval = interval;
    }
}

std::uint64_t CTickMgr::Now() {
    return g_TickScheduler.wheel.Now();
}

std::uint32_t CTickMgr::Interval() {
    return g_TickScheduler.interval;
}

TickHandle CTickMgr::RegisterTickWithDuration(Action action, std::uint32_t interval, std::uint32_t duration,
                                              ETickType type) {
    return Schedule(std::move(action), interval, duration, type);
}

Action CTickMgr::RegisterUpdate(Callback<void(std::uint32_t)> action, ETickType type) {
    Ref<UpdateTick> update = New<UpdateTick>(std::move(action), type);
    // The list's reference.
    update->AddRef();
    g_Updates.list.Append(*update);
    return Action(std::move(update));
}

void CTickMgr::UnRegisterTick(const Action& stopTickAction) {
    if (stopTickAction)
        stopTickAction();
}

void CTickMgr::OnTick(std::uint32_t deltaTime) {
    if (std::exchange(g_Updates.ticking, true))
        throw std::logic_error("CTickMgr.OnTick cannot be called from inside a tick");
    const ScopeExit done([] { g_Updates.ticking = false; });

    g_Updates.list.Drain([deltaTime](UpdateTick& listed) {
        const Ref<UpdateTick> update = Ref<UpdateTick>::Adopt(&listed);
        update->Run(deltaTime);
        if (update->Valid()) {
            update->AddRef();
            g_Updates.list.Append(*update);
        }
    });
    for (std::uint32_t step = 0; g_TickScheduler.ticks.IsOpen() && step < deltaTime; ++step)
        g_TickScheduler.wheel.Step(g_TickScheduler.ticks);
}

} // namespace Quill::Core
