#include "engine/running_routine.h"

#include "base/scope_exit.h"
#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/frame.h"

namespace Plinth {
namespace {

RunningRoutine* g_Stepping = nullptr;
int g_Nesting = 0;

std::vector<Ref<RunningRoutine>>& Waiting() {
    static auto& waiting = *new std::vector<Ref<RunningRoutine>>;
    return waiting;
}

} // namespace

RunningRoutine::RunningRoutine(Behaviour& host, Routine routine)
    : m_Host(&host), m_Routine(std::move(routine)), m_Starter(g_Stepping) {}

void RunningRoutine::Stop() {
    Ref<RunningRoutine> routine = this;
    while (routine) {
        Ref<RunningRoutine> child = routine->AwaitedChild();
        routine->m_Awaited = nullptr;
        routine->m_Routine = {};
        routine = std::move(child);
    }
}

RunningRoutine* RunningRoutine::AwaitedChild() const {
    auto* awaited = dynamic_cast<RunningRoutine*>(m_Awaited.Get());
    return awaited && awaited->m_Starter == this ? awaited : nullptr;
}

void RunningRoutine::Begin() {
    Advance();
    if (!IsDone())
        Waiting().emplace_back(this);
}

bool RunningRoutine::IsDue() const {
    return !IsDone() && (m_Awaited ? m_Awaited->IsDone() : m_LastFrame != Clock::FrameCount());
}

void RunningRoutine::Advance() {
    const Quill::ScopeExit leave([outer = std::exchange(g_Stepping, this), nesting = g_Nesting++] {
        g_Stepping = outer;
        g_Nesting = nesting;
    });
    m_LastFrame = Clock::FrameCount();
    do {
        // The step may stop this very routine.
        const Routine routine = m_Routine;
        bool goesOn = false;
        m_Awaited = nullptr;
        Frame::Guard([&] {
            if (g_Nesting > Quill::MAX_NESTING)
                throw std::length_error("routines nest too deeply");
            goesOn = routine.Step();
        });
        if (!goesOn || IsDone())
            return Stop();
        if (auto* nested = dynamic_cast<Routine::Body*>(routine.Current()))
            m_Awaited = m_Host->StartRoutine(Routine(nested));
        else
            m_Awaited = dynamic_cast<AsyncOperation*>(routine.Current());
    } while (IsDue());
}

void RunningRoutine::StepAll() {
    std::vector<Ref<RunningRoutine>>& waiting = Waiting();
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        // A routine that ends lets the one that started it go on in the same frame.
        for (Ref<RunningRoutine> routine = waiting[i]; routine && routine->IsDue();) {
            routine->Advance();
            const Ref<RunningRoutine> starter = routine->m_Starter.Lock();
            routine = starter && starter->m_Awaited == routine ? starter : nullptr;
        }
    }
    std::erase_if(waiting, [](const Ref<RunningRoutine>& routine) { return routine->IsDone(); });
}

void Frame::StepRoutines() {
    RunningRoutine::StepAll();
}

} // namespace Plinth
