#include "core/coroutine_mgr.h"

#include "core/log_mgr.h"

#include <stdexcept>

namespace Quill::Engine {

void CCoroutine::RunUntilWaiting() {
    while (!m_Ready && (!m_Awaited || m_Awaited->IsReady()))
        Step();
}

void CCoroutine::Step() {
    if (!m_Routine.Step()) {
        m_Ready = true;
        return;
    }
    m_Awaited = dynamic_cast<IWaitable*>(m_Routine.Current());
    if (!m_Awaited && m_Routine.Current()) {
        m_Routine = {};
        throw std::invalid_argument("a routine of CCoroutineMgr yielded something that is not a waitable");
    }
}

// Whoever keeps the handle does not keep what the routine held.
void CCoroutine::Finish() {
    m_Ready = true;
    m_Routine = {};
    m_Awaited = nullptr;
}

CCoroutineMgr& CCoroutineMgr::Inst() {
    static CCoroutineMgr& inst = *new CCoroutineMgr;
    return inst;
}

Ref<CCoroutine> CCoroutineMgr::StartCoroutine(Routine e) {
    Ref<CCoroutine> handle = New<CCoroutine>(std::move(e));
    if (LogFailureOf([&] { handle->RunUntilWaiting(); }) && !handle->m_Ready)
        m_CoroutineList.push_back(handle);
    else
        handle->Finish();
    return handle;
}

void CCoroutineMgr::CancelCoroutine(const Ref<CCoroutine>& cc) {
    if (cc && !cc->m_Ready)
        cc->m_Cancelled = cc->m_Ready = true;
}

void CCoroutineMgr::Update() {
    std::vector<Ref<CCoroutine>> waiting = std::exchange(m_CoroutineList, std::move(m_CoroutineList_Back));
    for (Ref<CCoroutine>& handle : waiting) {
        // A routine that fails here stays listed, and reports its end at its next step.
        LogFailureOf([&] { handle->RunUntilWaiting(); });
        if (handle->m_Ready)
            handle->Finish();
        else
            m_CoroutineList.push_back(std::move(handle));
    }
    waiting.clear();
    m_CoroutineList_Back = std::move(waiting);
}

} // namespace Quill::Engine
