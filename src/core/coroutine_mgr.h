#pragma once

#include "base/routine.h"
#include "core/waitable.h"

#include <vector>

namespace Quill::Engine {

// The handle of a started routine, ready once that has finished or was cancelled.
class CCoroutine final : public IWaitable {
public:
    explicit CCoroutine(Routine routine) : m_Routine(std::move(routine)) {}

    bool IsReady() override { return m_Ready; }
    bool Cancelled() const { return m_Cancelled; }

private:
    friend class CCoroutineMgr;

    void RunUntilWaiting();
    void Step();
    void Finish();

    Routine m_Routine;
    Ref<IWaitable> m_Awaited;
    bool m_Ready = false;
    bool m_Cancelled = false;
};

// Runs routines that yield waitables. Unlike under the engine's runner, yielding null does not wait: the way to let
// a frame pass is `WaitForNextUpdate`. A failing step is logged and ends its routine. Main thread only.
class CCoroutineMgr final : public Object {
public:
    static CCoroutineMgr& Inst();

    // Runs the routine now, up to the first waitable that is not ready.
    Ref<CCoroutine> StartCoroutine(Routine e);
    // The routine is never stepped again. Null and finished ones are left alone.
    void CancelCoroutine(const Ref<CCoroutine>& cc);

    // Resumes the routines whose waitables are ready. Those that they start wait for the next frame.
    void Update();

private:
    CCoroutineMgr() = default;

    std::vector<Ref<CCoroutine>> m_CoroutineList;
    std::vector<Ref<CCoroutine>> m_CoroutineList_Back;
};

} // namespace Quill::Engine
