/*
 * Runs level changes one at a time: LoadLevel queues a request, LoadLevelInternal announces it and
 * starts the coroutine LoadLevelAsync, which at its end starts the next one in the queue. Two
 * flags, one for the scene and one for the windows, keep the view up; LoadSceneFinished and
 * LoadUIFinished each lower one, and the later of them hides it. Scripts, listeners and delayed
 * actions run between these steps and may destroy the screen, so the code holds a reference to it
 * or asks IsAlive before it goes on.
 */
#include "ui/loading_wnd.h"

#include "base/numbers.h"
#include "core/app_client.h"
#include "core/coroutine_mgr.h"
#include "core/event_manager.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "core/setting.h"
#include "core/switch_mgr.h"
#include "engine/scene.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/label.h"
#include "toolkit/progress_bar.h"

#include <fmt/core.h>

namespace Quill::UI {

using Resources::CResourceMgr;

void CLoadingWnd::OnCreate() {
    s_Inst = this;
}

void CLoadingWnd::OnDestroy() {
    // A screen made later keeps its place.
    if (s_Inst.Get() == this)
        s_Inst = nullptr;
    // The routine may have ended already, as the end of a load does not reset this member.
    Core::CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_LoadingRoutine, nullptr));
    m_Loading = nullptr;
    m_DelayedActions.clear();
}

std::string CLoadingWnd::Tip() {
    HOTFIX_STATIC(CLoadingWnd, Tip);
    return Core::LocalString::GetString("加载中...");
}

bool CLoadingWnd::CanUseFastLoadScene(const std::string& levelName) {
    HOTFIX_STATIC(CLoadingWnd, CanUseFastLoadScene, levelName);
    // The client's level name changes only when a load ends, so here it is still the level being
    // left, while m_CurrentLevelName already names the new one.
    return Core::CSwitchMgr::FastLoadSceneEnabled() && Core::CAppClient::CurrentLevelName() == levelName &&
           levelName != Core::Setting::sDengLu_Level;
}

void CLoadingWnd::LoadLevel(const std::string& levelName, Group group) {
    HOTFIX(CLoadingWnd, LoadLevel, levelName, group);
    const Ref<LoadingContext> context = New<LoadingContext>(++m_GlobalLoadingKey, levelName, group);
    m_LoadingQueue.push_back(context);
    // A running request stays in the queue until its load ends, so a size of 1 means that none was
    // running. With A loading, a request for B makes the size 2 and B waits.
    if (m_LoadingQueue.size() == 1)
        LoadLevelInternal(levelName, group, context);
}

void CLoadingWnd::LoadLevelInternal(const std::string& levelName, Group group, const Ref<LoadingContext>& context) {
    // The load's first step runs scripts, which may destroy this screen.
    const Ref<CLoadingWnd> self = this;
    Core::EventManager::Broadcast(Core::EnumEventType::StartUnloadScene, m_CurrentLevelName);
    m_CurrentLevelName = levelName;
    Core::EventManager::Broadcast(Core::EnumEventType::StartLoadScene, m_CurrentLevelName);
    // Both flags go up before the routine starts: its first step shows the windows, and a
    // LoadUIFinished from there would otherwise be overwritten and the view never hidden.
    m_IsLoadingUI = true;
    m_IsLoadingScene = true;
    m_LoadingRoutine =
        Core::CCoroutineMgr::Inst().StartCoroutine(*this, LoadLevelAsync(levelName, group, context), true);
}

// The parameters are taken by value because the coroutine outlives the references its caller
// holds.
Routine CLoadingWnd::LoadLevelAsync(std::string levelName, Group group, Ref<LoadingContext> context) {
    CUIManager::ShowUIGroup(group);
    // Showing the group runs scripts, which may have destroyed this screen.
    if (!IsAlive())
        co_return;
    CResourceMgr& resources = CResourceMgr::Inst();
    if (CanUseFastLoadScene(levelName)) {
        const Ref<Core::WaitForSceneLoad> fake = New<Core::WaitForSceneLoadFake>(levelName);
        m_Loading = fake;
        co_yield New<Core::WaitForNextUpdate>();
        fake->Progress = 1;
    } else {
        if (Plinth::SceneObject* sceneRoot = Plinth::Scene::Find("SceneRoot")) {
            Core::Setting::DestroyObject(sceneRoot, false);
            if (!s_FastLoadScene)
                resources.ClearCache();
            // A long unload must not hold the level back for ever.
            const Ref<Core::WaitForNextUpdate> frame = New<Core::WaitForNextUpdate>();
            // Waits no frame at all when nothing is unloading; after the last one the load goes
            // ahead regardless.
            for (int waited = 0; waited < MAX_UNLOAD_WAIT_FRAMES && resources.IsUnloading(); ++waited) {
                frame->Reset();
                co_yield frame;
            }
        }
        const Ref<Core::WaitForSceneLoad> load = resources.LoadScene(levelName);
        m_Loading = load;
        co_yield load;
        if (!s_FastLoadScene) {
            if (Script::Machine& machine = Core::Lua::LuaEnv(); !machine.IsDisposed())
                machine.CollectGarbage();
            resources.ClearCache();
        }
    }
    // When the windows are already done, this runs the delayed actions, which thus still see the
    // previous level name in CAppClient; listeners of the broadcast below see the new one.
    LoadSceneFinished();
    Core::CAppClient::SetCurrentLevelName(levelName);
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingSceneFinished);
    // The delayed actions and the listeners of 89 may have destroyed this screen, and its queue with it.
    if (!IsAlive())
        co_return;
    m_LoadingQueue.remove(context);
    if (!m_LoadingQueue.empty()) {
        const Ref<LoadingContext> next = m_LoadingQueue.front();
        // Replaces m_LoadingRoutine from inside the routine that is ending, so this stays its last
        // step.
        LoadLevelInternal(next->m_levelName, next->m_Group, next);
    }
}

void CLoadingWnd::PushDelayAction(const Action& action) {
    HOTFIX(CLoadingWnd, PushDelayAction, action);
    if (!action)
        return;
    // HideLoadingView deactivates the owner first, so an action pushed by a delayed action runs at
    // once unless the screen was shown again.
    if (Owner().ActiveSelf())
        m_DelayedActions.push_back(action);
    else
        action();
}

void CLoadingWnd::UpdateProgress(float progress) {
    HOTFIX(CLoadingWnd, UpdateProgress, progress);
    // A progress of 0.5 reads "50%", while the bar takes the fraction itself.
    if (percentageLabel)
        percentageLabel->SetText(fmt::format("{}%", Saturate<int>(progress * 100)));
    if (progressBar)
        progressBar->SetValue(progress);
}

void CLoadingWnd::LoadSceneFinished() {
    HOTFIX(CLoadingWnd, LoadSceneFinished);
    m_IsLoadingScene = false;
    if (!m_IsLoadingUI)
        HideLoadingView();
}

void CLoadingWnd::LoadUIFinished() {
    HOTFIX(CLoadingWnd, LoadUIFinished);
    m_IsLoadingUI = false;
    if (!m_IsLoadingScene)
        HideLoadingView();
}

void CLoadingWnd::HideLoadingView() {
    HOTFIX(CLoadingWnd, HideLoadingView);
    // The delayed actions may destroy this screen.
    const Ref<CLoadingWnd> self = this;
    Owner().SetActive(false);
    m_Loading = nullptr;
    // By index and by copy: an action may add others, which run in this pass too.
    for (std::size_t i = 0; i < m_DelayedActions.size(); ++i) {
        const Action action = m_DelayedActions[i];
        Core::LogFailureOf([&] { action(); });
    }
    m_DelayedActions.clear();
}

std::vector<LoadingContext*> CLoadingWnd::LoadingQueue() const {
    std::vector<LoadingContext*> queue;
    queue.reserve(m_LoadingQueue.size());
    // The pointers own nothing: a request leaves the queue when its load ends.
    for (const Ref<LoadingContext>& each : m_LoadingQueue)
        queue.push_back(each.Get());
    return queue;
}

} // namespace Quill::UI
