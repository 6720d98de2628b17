/*
 * Activates scene roots by index and announces the end of loading when index 0 is shown. The
 * scripts' tab choice is static, so it can be set before a switcher exists and is read when one
 * starts.
 */
#include "ui/scene_root_mgr.h"

#include "core/event_manager.h"
#include "script/hotfix.h"

namespace Quill::UI {

void CSceneRootMgr::SetSceneVisible(int index, bool visible) {
    HOTFIX(CSceneRootMgr, SetSceneVisible, index, visible);
    if (index < 0)
        return;
    if (static_cast<std::size_t>(index) < _Scenes.size()) {
        if (Plinth::SceneObject* root = _Scenes[index].Get())
            root->SetActive(visible);
    }
    // Stands outside the range check, so the event goes out even when the list is empty or its
    // first root is gone.
    if (index == 0 && visible)
        Core::EventManager::Broadcast(Core::EnumEventType::LoadingEnd);
}

void CSceneRootMgr::OnCreate() {
    HOTFIX(CSceneRootMgr, OnCreate);
    s_Inst = this;
}

void CSceneRootMgr::OnStart() {
    HOTFIX(CSceneRootMgr, OnStart);
    if (CurrentTabIndex == 0)
        SetSceneVisible(0, true);
}

void CSceneRootMgr::OnDestroy() {
    HOTFIX(CSceneRootMgr, OnDestroy);
    CurrentTabIndex = -1;
    // A newer switcher keeps its place.
    if (s_Inst.Get() == this)
        s_Inst = nullptr;
}

} // namespace Quill::UI
