#pragma once

#include "engine/async_operation.h"

#include <exception>

namespace Plinth {

class Behaviour;

// How a routine runs; the routines that it yields run the same way.
struct RoutineOptions {
    // The routine goes on while its host is inactive, and may be started then.
    bool whileInactive = false;
    // Where a failing step is reported; the engine's log when null.
    void (*report)(const std::exception&) = nullptr;
};

// The one runner of routines. A routine runs its first step when it is started, and from then on one step in each
// pass of the runner, once a frame, whenever what it yielded lets it go on:
//
// - a `Condition`: once that is ready, polled when it is yielded and then once a pass;
// - an `AsyncOperation`, such as `WaitForSeconds` or another running routine: once it is done;
// - a `Routine`: that is started for the same host with the same options, and waited for; a routine that ends lets
//   the one that waits for it go on in the same pass;
// - nothing, or anything else: in a later frame.
//
// A routine started for a host holds a handle to it and ends, never resumed, once the host is destroyed or
// discarded, and, unless it was started to go on meanwhile, once the host turns inactive. A step that fails is
// reported and ends the routine: at once in its first step, else at the runner's next pass. Main thread only.
class RunningRoutine final : public AsyncOperation {
public:
    using Options = RoutineOptions;

    RunningRoutine(Behaviour* host, Routine routine, Options options);

    // A routine that belongs to the process, with no host.
    static Ref<RunningRoutine> Start(Routine routine, Options options = {});

    // Finished, failed or stopped.
    bool IsDone() const override;
    // Also stops the routine that this one has started and is waiting for. A stopped routine is done at once.
    void Stop();
    // Stopped before its end, by `Stop` or with its host.
    bool Stopped() const { return m_Stopped; }
    bool WhileInactive() const { return m_Options.whileInactive; }

    // One pass over the routines that were waiting when it began. The main behaviour's update makes it where there
    // is one; otherwise the frame makes it after the behaviours' updates.
    static void StepAll();

private:
    friend class Behaviour;

    void Begin();
    void Advance();
    // Lets go of the steps, of this routine and of the child that it waits for.
    void End(bool stopped);
    bool IsDue();
    void Report(const std::exception& failure) const;
    RunningRoutine* AwaitedChild() const;

    Handle<Behaviour> m_Host;
    bool m_Hosted;
    Options m_Options;
    Routine m_Routine;
    Ref<AsyncOperation> m_Awaited;
    Ref<Condition> m_Condition;
    // The routine in whose step this one was started.
    Handle<RunningRoutine> m_Starter;
    std::uint64_t m_LastFrame = 0;
    // The pass in which a step after the first failed; the routine is done once a later pass begins.
    std::uint64_t m_FailedInPass = 0;
    bool m_Began = false;
    bool m_Stopped = false;
};

} // namespace Plinth
