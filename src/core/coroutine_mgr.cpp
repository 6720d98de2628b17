#include "core/coroutine_mgr.h"

#include "core/log_mgr.h"
#include "engine/async_operation.h"
#include "engine/log.h"
#include "engine/scene_object.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Quill::Engine {

bool CCoroutine::OwnerAllows() {
    if (!m_Owned)
        return true;
    const Ref<Plinth::Behaviour> owner = m_Owner.Lock();
    if (owner && !owner->IsRetired() && (m_WhileInactive || owner->Owner().ActiveInHierarchy()))
        return true;
    Finish();
    return false;
}

// The owner is asked before the waitable is polled, so that nothing of a routine whose owner went runs again.
void CCoroutine::RunUntilWaiting() {
    while (!m_Ready && !m_WaitsFrame && OwnerAllows() && (!m_Awaited || m_Awaited->IsReady()))
        Step();
}

namespace {

// An engine operation, such as a web request, awaited by a routine of this runner.
class OperationDone final : public IWaitable {
public:
    explicit OperationDone(Plinth::AsyncOperation& operation) : m_Operation(&operation) {}
    bool IsReady() override { return m_Operation->IsDone(); }

private:
    Ref<Plinth::AsyncOperation> m_Operation;
};

} // namespace

void CCoroutine::Step() {
    m_Child = nullptr;
    if (!m_Routine.Step()) {
        m_Ready = true;
        return;
    }
    // It was cancelled from inside the step.
    if (m_Ready)
        return;
    Object* const yielded = m_Routine.Current();
    m_WaitsFrame = !yielded;
    m_Awaited = nullptr;
    if (auto* nested = dynamic_cast<Routine::Body*>(yielded)) {
        // A routine that yields another runs it for the same owner, and waits for it.
        Ref<CCoroutine> child = New<CCoroutine>(Routine(nested));
        child->m_Owner = m_Owner;
        child->m_Owned = m_Owned;
        child->m_WhileInactive = m_WhileInactive;
        m_Child = CCoroutineMgr::Inst().Run(std::move(child));
        m_Awaited = m_Child;
    } else if (auto* operation = dynamic_cast<Plinth::AsyncOperation*>(yielded)) {
        m_Awaited = New<OperationDone>(*operation);
    } else if (auto* waitable = dynamic_cast<IWaitable*>(yielded)) {
        m_Awaited = waitable;
    } else if (yielded) {
        m_Routine = {};
        throw std::invalid_argument("a routine of CCoroutineMgr yielded something that is not a waitable");
    }
}

// Whoever keeps the handle does not keep what the routine held. The routine that it waits for ends with it.
void CCoroutine::Finish() {
    m_Ready = true;
    m_Routine = {};
    m_Awaited = nullptr;
    if (const Ref<CCoroutine> child = std::exchange(m_Child, nullptr); child && !child->m_Ready) {
        child->m_Cancelled = true;
        child->Finish();
    }
}

CCoroutineMgr& CCoroutineMgr::Inst() {
    static CCoroutineMgr& inst = *new CCoroutineMgr;
    return inst;
}

Ref<CCoroutine> CCoroutineMgr::StartCoroutine(Routine e) {
    return Run(New<CCoroutine>(std::move(e)));
}

Ref<CCoroutine> CCoroutineMgr::StartCoroutine(Plinth::Behaviour& owner, Routine e, bool whileInactive) {
    Ref<CCoroutine> handle = New<CCoroutine>(std::move(e));
    handle->m_Owner = &owner;
    handle->m_Owned = true;
    handle->m_WhileInactive = whileInactive;
    if (!owner.IsRetired() && !whileInactive && !owner.Owner().ActiveInHierarchy())
        Plinth::Log::Error(fmt::format("A routine was not started, because \"{}\" is inactive", owner.Name()));
    return Run(std::move(handle));
}

Ref<CCoroutine> CCoroutineMgr::Run(Ref<CCoroutine> handle) {
    if (LogFailureOf([&] { handle->RunUntilWaiting(); }) && !handle->m_Ready)
        m_CoroutineList.push_back(handle);
    else
        handle->Finish();
    return handle;
}

void CCoroutineMgr::CancelCoroutine(const Ref<CCoroutine>& cc) {
    if (!cc || cc->m_Ready)
        return;
    cc->m_Cancelled = cc->m_Ready = true;
    CancelCoroutine(std::exchange(cc->m_Child, nullptr));
}

void CCoroutineMgr::Update() {
    std::vector<Ref<CCoroutine>> waiting = std::exchange(m_CoroutineList, std::move(m_CoroutineList_Back));
    for (Ref<CCoroutine>& handle : waiting) {
        handle->m_WaitsFrame = false;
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
