#pragma once

#include "base/routine.h"
#include "core/waitable.h"
#include "engine/behaviour.h"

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

    // Whether the owner lets the routine take its next step; one that ended with its owner is finished.
    bool OwnerAllows();

    Routine m_Routine;
    Ref<IWaitable> m_Awaited;
    // The routine that it yielded and waits for, which ends with it.
    Ref<CCoroutine> m_Child;
    Handle<Plinth::Behaviour> m_Owner;
    bool m_Owned = false;
    bool m_WhileInactive = false;
    // It yielded nothing, and goes on in the next frame.
    bool m_WaitsFrame = false;
    bool m_Ready = false;
    bool m_Cancelled = false;
};

// Runs routines that yield waitables, engine operations or other routines (which it runs for the same owner);
// yielding nothing waits for the next frame, as under the engine's runner. A
// routine started for an owner holds a handle to it and is dropped, never resumed, once the owner is destroyed or
// discarded, and, unless it was started to go on while the owner is inactive, once the owner turns inactive. A
// failing step is logged and ends its routine. Main thread only.
class CCoroutineMgr final : public Object {
public:
    static CCoroutineMgr& Inst();

    // Runs the routine now, up to the first waitable that is not ready. It belongs to the process.
    Ref<CCoroutine> StartCoroutine(Routine e);
    // The same for an owner. One that is destroyed, discarded, or inactive without `whileInactive`, starts nothing.
    Ref<CCoroutine> StartCoroutine(Plinth::Behaviour& owner, Routine e, bool whileInactive = false);
    // The routine is never stepped again. Null and finished ones are left alone.
    void CancelCoroutine(const Ref<CCoroutine>& cc);

    // Resumes the routines whose waitables are ready. Those that they start wait for the next frame.
    void Update();

private:
    friend class CCoroutine;

    CCoroutineMgr() = default;

    Ref<CCoroutine> Run(Ref<CCoroutine> handle);

    std::vector<Ref<CCoroutine>> m_CoroutineList;
    std::vector<Ref<CCoroutine>> m_CoroutineList_Back;
};

} // namespace Quill::Engine
