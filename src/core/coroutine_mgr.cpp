#include "core/coroutine_mgr.h"

#include "core/log_mgr.h"

namespace Quill::Core {
namespace {

constexpr Plinth::RoutineOptions LOGGED = {
    .report = [](const std::exception& failure) { CLogMgr::LogException(failure); }};

} // namespace

CCoroutineMgr& CCoroutineMgr::Inst() {
    static CCoroutineMgr& inst = *new CCoroutineMgr;
    return inst;
}

Ref<CCoroutine> CCoroutineMgr::StartCoroutine(Routine e) {
    return New<CCoroutine>(Plinth::RunningRoutine::Start(std::move(e), LOGGED));
}

Ref<CCoroutine> CCoroutineMgr::StartCoroutine(Plinth::Behaviour& owner, Routine e, bool whileInactive) {
    Plinth::RoutineOptions options = LOGGED;
    options.whileInactive = whileInactive;
    return New<CCoroutine>(owner.StartRoutine(std::move(e), options));
}

void CCoroutineMgr::CancelCoroutine(const Ref<CCoroutine>& cc) {
    if (!cc || cc->IsReady())
        return;
    cc->m_Cancelled = true;
    cc->m_Running->Stop();
}

void CCoroutineMgr::Update() {
    Plinth::RunningRoutine::StepAll();
}

} // namespace Quill::Core
