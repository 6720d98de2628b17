#pragma once

#include "core/waitable.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitLabel;
class ToolkitProgressBar;
class ToolkitTexture;
} // namespace Vellum

namespace Quill::UI {

// One level change that `CLoadingWnd` was asked for.
class LoadingContext final : public Object {
public:
    LoadingContext(std::uint32_t key, std::string levelName, CUIManager::EUIModuleGroup group)
        : m_LoadingKey(key), m_levelName(std::move(levelName)), m_Group(group) {}

    const std::uint32_t m_LoadingKey;
    const std::string m_levelName;
    const CUIManager::EUIModuleGroup m_Group;
};

// The scene-loading screen, and the queue through which every level change goes. A change is announced (88 with the
// level left, 87 with the level entered), shows the new level's window group, destroys "SceneRoot" and waits up to
// 300 frames for the resource manager to finish unloading, loads the scene (or only pretends to, when the current
// level is entered again), and ends with 89. Changes asked for meanwhile run one after another in arrival order. The
// screen hides once both the scene and the group's windows (event 93) have finished, and runs the actions that were
// waiting for it. Scripts make it visible before they ask for a change. Main thread only; the load routine and the
// screen end together.
class CLoadingWnd final : public Plinth::Behaviour {
public:
    using Group = CUIManager::EUIModuleGroup;

    // Frames that a load waits at most for the resource manager to finish unloading.
    static constexpr int MAX_UNLOAD_WAIT_FRAMES = 300;

    static CLoadingWnd* Inst() { return s_Inst.Get(); }
    // When set, caches are kept around loads.
    static inline bool s_FastLoadScene = false;
    static std::string Tip();
    // The same level again, unless it is the login level, and the switch allows it.
    static bool CanUseFastLoadScene(const std::string& levelName);

    void LoadLevel(const std::string& levelName, Group group);
    // Runs the action when the screen hides, or now when it is hidden already.
    void PushDelayAction(const Action& action);
    void UpdateProgress(float progress);
    bool IsLoadingScene() const { return m_IsLoadingScene; }
    bool IsLoadingUI() const { return m_IsLoadingUI; }

    void LoadSceneFinished();
    void LoadUIFinished();
    void HideLoadingView();

    const std::string& CurrentLevelName() const { return m_CurrentLevelName; }
    std::uint32_t GlobalLoadingKey() const { return m_GlobalLoadingKey; }
    // First the request in progress.
    std::vector<LoadingContext*> LoadingQueue() const;
    Core::WaitForSceneLoad* Loading() const { return m_Loading.Get(); }

    Handle<Vellum::ToolkitProgressBar> progressBar;
    Handle<Vellum::ToolkitLabel> percentageLabel;
    Handle<Vellum::ToolkitLabel> tipsLabel;
    Handle<Vellum::ToolkitTexture> bgTexture;
    // Names of pictures for the background, for scripts to choose from.
    std::vector<std::string> bgPictures;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void LoadLevelInternal(const std::string& levelName, Group group, const Ref<LoadingContext>& context);
    Routine LoadLevelAsync(std::string levelName, Group group, Ref<LoadingContext> context);

    static inline Handle<CLoadingWnd> s_Inst;

    Ref<Core::WaitForSceneLoad> m_Loading;
    std::vector<Action> m_DelayedActions;
    bool m_IsLoadingUI = false;
    bool m_IsLoadingScene = false;
    std::string m_CurrentLevelName = "Launch";
    std::uint32_t m_GlobalLoadingKey = 1;
    std::list<Ref<LoadingContext>> m_LoadingQueue;
    Ref<Core::CCoroutine> m_LoadingRoutine;
};

} // namespace Quill::UI
