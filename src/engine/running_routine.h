#pragma once

#include "engine/async_operation.h"

namespace Plinth {

class Behaviour;

// A routine that the engine steps for a behaviour, after the frame's updates. What it yields decides its next step:
//
// - an `AsyncOperation`, such as `WaitForSeconds` or another running routine: when that is done, at once if it is;
// - a `Routine`: that is started on the same behaviour, and waited for;
// - nothing, or anything else: in the next frame.
//
// A step that fails is logged and ends the routine.
class RunningRoutine final : public AsyncOperation {
public:
    RunningRoutine(Behaviour& host, Routine routine);

    // Finished, failed or stopped.
    bool IsDone() const override { return !m_Routine; }
    // Also stops the routine that this one has started and is waiting for.
    void Stop();

    static void StepAll();

private:
    friend class Behaviour;

    void Begin();
    void Advance();
    bool IsDue() const;
    RunningRoutine* AwaitedChild() const;

    Handle<Behaviour> m_Host;
    Routine m_Routine;
    Ref<AsyncOperation> m_Awaited;
    // The routine in whose step this one was started.
    Handle<RunningRoutine> m_Starter;
    std::uint64_t m_LastFrame = 0;
};

} // namespace Plinth
