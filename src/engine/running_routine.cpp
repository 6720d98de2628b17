/*
 * Runs routines step by step, across frames. Starting one runs it at once up to its first real
 * wait, and only then does it join the waiting list. A pass, at most one a frame through
 * `Frame::StepRoutines`, advances the routines whose wait is over. A routine that yields another
 * starts it and waits for it; when the inner one ends, its starter goes on in the same pass.
 */
#include "engine/running_routine.h"

#include "base/scope_exit.h"
#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/learned_cast.h"
#include "engine/log.h"

#include <limits>
#include <stdexcept>

namespace Plinth {
namespace {

// The innermost routine now in a step. The constructor records it as the starter of a new routine.
RunningRoutine* g_Stepping = nullptr;
int g_Nesting = 0;
// The passes begun so far, the frame of the last, and whether one is under way.
std::uint64_t g_Passes = 0;
// A frame number that is not reached, so that the first frame gets its pass.
std::uint64_t g_PassFrame = std::numeric_limits<std::uint64_t>::max();
bool g_InPass = false;

std::vector<Ref<RunningRoutine>>& Waiting() {
    // Allocated and not freed, so that no routine is destroyed among the statics at exit.
    static auto& waiting = *new std::vector<Ref<RunningRoutine>>;
    return waiting;
}

} // namespace

// `m_Hosted` tells a routine that had no host from one whose host has died, since the handle is
// empty in both cases.
RunningRoutine::RunningRoutine(Behaviour* host, Routine routine, Options options)
    : m_Host(host),
      m_Hosted(host != nullptr),
      m_Options(options),
      m_Routine(std::move(routine)),
      m_Starter(g_Stepping) {}

Ref<RunningRoutine> RunningRoutine::Start(Routine routine, Options options) {
    Ref<RunningRoutine> running = New<RunningRoutine>(nullptr, std::move(routine), options);
    running->Begin();
    return running;
}

bool RunningRoutine::IsDone() const {
    // A routine that fails in pass 7 counts as done only from pass 8, so what awaits it goes on
    // one pass later.
    return !m_Routine && (m_FailedInPass == 0 || g_Passes > m_FailedInPass);
}

void RunningRoutine::Stop() {
    End(true);
}

void RunningRoutine::End(bool stopped) {
    // Holds the routine while its members are cleared, which may release the last other reference.
    // The loop walks down the chain of awaited children in place of recursion.
    Ref<RunningRoutine> routine = this;
    while (routine) {
        Ref<RunningRoutine> child = routine->AwaitedChild();
        // Only a routine that was still going is marked as stopped; one that had finished keeps
        // its state.
        routine->m_Stopped = routine->m_Stopped || (stopped && routine->m_Routine);
        routine->m_Awaited = nullptr;
        routine->m_Condition = nullptr;
        routine->m_FailedInPass = 0;
        routine->m_Routine = {};
        routine = std::move(child);
    }
}

RunningRoutine* RunningRoutine::AwaitedChild() const {
    auto* awaited = LearnedCast<RunningRoutine>(m_Awaited.Get());
    // A routine started elsewhere is merely awaited, so ending this one leaves it running.
    return awaited && awaited->m_Starter == this ? awaited : nullptr;
}

void RunningRoutine::Report(const std::exception& failure) const {
    if (m_Options.report)
        m_Options.report(failure);
    else
        Log::Exception(failure);
}

void RunningRoutine::Begin() {
    Advance();
    // Set after the first step, so a failure in that step makes the routine done at once, without
    // waiting for a pass.
    m_Began = true;
    if (!IsDone())
        Waiting().emplace_back(this);
}

// A condition is polled here alone, so once when it is yielded and once in each pass.
bool RunningRoutine::IsDue() {
    if (!m_Routine)
        return false;
    if (m_Condition)
        return m_Condition->IsReady();
    if (m_Awaited)
        return m_Awaited->IsDone();
    // With nothing to wait for, it rests until the frame changes: stepped in frame 10, it is due
    // in 11.
    return m_LastFrame != Clock::FrameCount();
}

void RunningRoutine::Advance() {
    // The captures do the work on entry: they store the old values while setting the new ones, and
    // each way out restores them.
    const Quill::ScopeExit leave([outer = std::exchange(g_Stepping, this), nesting = g_Nesting++] {
        g_Stepping = outer;
        g_Nesting = nesting;
    });
    m_LastFrame = Clock::FrameCount();
    // Goes round again in the same call when what was yielded is already ready.
    do {
        // The step may stop this very routine.
        const Routine routine = m_Routine;
        m_Awaited = nullptr;
        m_Condition = nullptr;
        bool goesOn = false;
        try {
            // A nested routine begins inside its starter's step, so depth costs stack. The throw
            // is caught below and ends this routine like any other failure.
            if (g_Nesting > Quill::MAX_NESTING)
                throw std::length_error("routines nest too deeply");
            goesOn = routine.Step();
        } catch (const std::exception& failure) {
            Report(failure);
            End(false);
            // Must follow `End`, which sets it to zero.
            if (m_Began)
                m_FailedInPass = g_Passes;
            return;
        }
        if (!goesOn || !m_Routine)
            return End(false);
        Object* const yielded = routine.Current();
        if (auto* nested = LearnedCast<Routine::Body>(yielded)) {
            const Ref<Behaviour> host = m_Host.Lock();
            // A routine whose host died does not go on without one.
            if (m_Hosted && !host)
                return Stop();
            m_Awaited = host ? host->StartRoutine(Routine(nested), m_Options) : Start(Routine(nested), m_Options);
        } else if (auto* condition = LearnedCast<Condition>(yielded)) {
            m_Condition = condition;
        } else {
            // Null for anything else that was yielded, which means waiting for the next frame.
            m_Awaited = LearnedCast<AsyncOperation>(yielded);
        }
    } while (IsDue());
}

// A pass asked for inside another, by a routine's step, is left to the one under way.
void RunningRoutine::StepAll() {
    if (g_InPass)
        return;
    const Quill::ScopeExit leave([] { g_InPass = false; });
    g_InPass = true;
    ++g_Passes;
    g_PassFrame = Clock::FrameCount();
    std::vector<Ref<RunningRoutine>>& waiting = Waiting();
    // The count is fixed at the start, so routines added during the pass wait for the next one.
    // Indices stay good when the vector grows.
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        // A routine that ends lets the one that started it go on in the same pass.
        for (Ref<RunningRoutine> routine = waiting[i]; routine && routine->IsDue();) {
            routine->Advance();
            const Ref<RunningRoutine> starter = routine->m_Starter.Lock();
            // The starter goes on only if it waits for this very routine; `IsDue` in the loop then
            // checks that this one is done.
            routine = starter && starter->m_Awaited == routine ? starter : nullptr;
        }
    }
    // Left to the end, since erasing inside the loop would shift the indices.
    std::erase_if(waiting, [](const Ref<RunningRoutine>& routine) { return routine->IsDone(); });
}

void Frame::StepRoutines() {
    if (g_PassFrame != Clock::FrameCount())
        RunningRoutine::StepAll();
}

} // namespace Plinth
