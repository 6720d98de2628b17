#pragma once

#include "base/routine.h"
#include "core/waitable.h"
#include "engine/behaviour.h"

#include <vector>

namespace Quill::Core {

// The handle of a started routine, ready once that has finished or was cancelled.
class CCoroutine final : public IWaitable {
public:
    explicit CCoroutine(Ref<Plinth::RunningRoutine> running) : m_Running(std::move(running)) {}

    bool IsReady() override { return m_Running->IsDone(); }
    // Ended before its end: cancelled, or stopped with its owner.
    bool Cancelled() const { return m_Cancelled || m_Running->Stopped(); }

private:
    friend class CCoroutineMgr;

    Ref<Plinth::RunningRoutine> m_Running;
    bool m_Cancelled = false;
};

// The scripts' way to the engine's one runner of routines (`Plinth::RunningRoutine`), whose rules hold here: a
// routine waits for the waitable, operation or routine that it yields, or, yielding nothing, for the next frame; one
// started for an owner ends, never resumed, with the owner. A failing step is logged here and ends its routine: at
// once in the first run, else at the next step of the runner, so that its handle is ready one frame later.
// Main thread only.
class CCoroutineMgr final : public Object {
public:
    static CCoroutineMgr& Inst();

    // Runs the routine now, up to the first waitable that is not ready. It belongs to the process.
    Ref<CCoroutine> StartCoroutine(Routine e);
    // The same for an owner. One that is destroyed, discarded, or inactive without `whileInactive`, starts nothing.
    Ref<CCoroutine> StartCoroutine(Plinth::Behaviour& owner, Routine e, bool whileInactive = false);
    // The routine is never stepped again. Null and finished ones are left alone.
    void CancelCoroutine(const Ref<CCoroutine>& cc);

    // The runner's step of this frame, from the main behaviour's update: it resumes the routines whose waitables
    // are ready. Those that they start wait for the next step.
    void Update();

private:
    CCoroutineMgr() = default;
};

} // namespace Quill::Core
