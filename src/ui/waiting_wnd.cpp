/*
 * Links code that wants a waiting overlay to the window that draws it, through two broadcast
 * events, so neither side holds the other. Requests are not counted: one hide ends any number of
 * shows.
 */
#include "ui/waiting_wnd.h"

#include "core/event_manager.h"
#include "script/hotfix.h"

namespace Quill::UI {

WaitingMgr& WaitingMgr::Inst() {
    // Allocated and never deleted, so the reference stays valid even during static destruction.
    static WaitingMgr& inst = *new WaitingMgr;
    return inst;
}

void WaitingMgr::ShowWaiting(bool bg) {
    HOTFIX(WaitingMgr, ShowWaiting, bg);
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingStart, bg);
}

void WaitingMgr::HideWaiting() {
    HOTFIX(WaitingMgr, HideWaiting);
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingEnd);
}

void WaitingWnd::OnCreate() {
    m_RemoveShow =
        Core::EventManager::AddListener<bool>(Core::EnumEventType::LoadingStart, {this, &WaitingWnd::OnShowWaiting});
    // Both subscriptions last until `OnDestroy`, so a hidden window still hears the next show
    // request.
    m_RemoveEnd = Core::EventManager::AddListener<>(Core::EnumEventType::LoadingEnd, {this, &WaitingWnd::OnWaitingEnd});
}

void WaitingWnd::OnDestroy() {
    for (Action* remove : {&m_RemoveShow, &m_RemoveEnd}) {
        // The field is emptied before the remover runs, so each remover is called at most once.
        if (const Action removing = std::exchange(*remove, nullptr))
            removing();
    }
}

void WaitingWnd::OnShowWaiting(bool showBG) {
    HOTFIX(WaitingWnd, OnShowWaiting, showBG);
    if (BG)
        BG->SetActive(showBG);
    Owner().SetActive(true);
}

void WaitingWnd::OnWaitingEnd() {
    HOTFIX(WaitingWnd, OnWaitingEnd);
    Owner().SetActive(false);
}

} // namespace Quill::UI
