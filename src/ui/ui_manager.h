#pragma once

#include "base/text.h"
#include "core/latest_requests.h"
#include "engine/behaviour.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene_object.h"
#include "records/enums/script_enums.h"
#include "toolkit/root.h"
#include "ui/back_key.h"
#include "ui/ui_module.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Quill::Render {
class CRenderObject;
}

namespace Quill::UI {

class CBaseWnd;

// Creates, shows, stacks and closes the windows, on the persistent UI root. A window is named by its descriptor: its
// template is loaded through the resource manager, instantiated under the root layer that the descriptor names,
// pushed on the stack, and its panels get depths above every window shown before, with a gap of 100. Closing
// destroys the window or, when its descriptor asks for it, deactivates and caches it for the next show. Shows and
// closes are announced with event 98 (and 182 for the guide's view), and a window whose root carries a `CBaseWnd` is
// initialised through it. Windows gather in groups shown together, with event 93 once every window of the current
// group has loaded. It also hides and shows open windows by name, by layer and by fading. Main thread only; the
// statics do nothing without an instance. Callbacks reached from here may open and close windows: every walk over
// the windows goes over a copy.
class CUIManager final : public Plinth::Behaviour, public IBackKeyWindows {
public:
    using SceneObject = Plinth::SceneObject;

    enum class EUIModuleGroup {
        ENone = 0,
        EServerWndUI = 1,
        ELoginUI = 2,
        EGameUI = 3,
        EAllGameUI = 4,
        EBgGameUI = 5,
        EYuanQiUI = 6,
        EMirraPinchFace = 7,
        EGarden = 8,
    };
    enum class ShowMode { Normal = 0, HideExcept = 1, ShowExcept = 2 };

    static CUIManager* Instance() { return s_Instance.Get(); }
    static inline int UILayer = -1;
    static inline int UIHideLayer = -1;
    static inline int CutSceneLayer = -1;
    // Item cells that the start-up leaves for scripts.
    static inline Ref<SceneObject> ItemTemplate;
    static inline Ref<SceneObject> ItemTemplate2;

    static constexpr int MAX_DEPTH = 20000;
    static constexpr int COMMON_UI_FX_WND_DEPTH = 1001;
    static constexpr int GUIDE_MASK_DEPTH = 9000;
    static constexpr int QUIT_GAME_MESSAGE_BOX_DEPTH = 9100;
    static constexpr int MIN_DEPTH = 200;
    static constexpr int RESERVED_DEPTH_NUM = 100;
    // A window's panels beyond this many are still numbered, but logged.
    static constexpr int MAX_PANELS_PER_WINDOW = 200;
    // Closing calls the window base's `OnWillClose`.
    static inline bool s_EnableCallOnWillClose = true;

    // The root layers and the UI camera, set on the UI root's template.
    Handle<SceneObject> BgUIRoot;
    Handle<SceneObject> BaseUIRoot;
    Handle<SceneObject> PopUIRoot;
    Handle<Plinth::Camera> MainCamera;
    Handle<Vellum::ToolkitRoot> MainRoot;

    static void ShowUI(CUIModule* module);
    // Then, with `ignore_dont_destroy`, drops the window from the cache too.
    static void CloseUI(CUIModule* module, bool ignore_dont_destroy);
    static void ShowOrCloseUI(CUIModule* module);
    static bool IsLoaded(CUIModule* moudle);
    static bool IsWndLoaded(CUIModule* module);
    static bool IsLoading(CUIModule* module);
    static void ShowUIGroup(EUIModuleGroup egroup);
    static void CloseUIGroup(EUIModuleGroup egroup);
    static Plinth::Camera* UIMainCamera();
    // Numbers the panels of `go` from 401, leaving the stack alone.
    static void BringToTop(SceneObject* go);

    bool IsLoading() const { return !m_Loading.Empty(); }
    // Closes every stacked window, whatever its layer; only pop-up loads are cancelled.
    void CloseAllPopupViews();
    // The topmost stacked window that is still alive.
    CUIModule* GetTopPopUI() const;
    // What the back key asks before the exit prompt.
    bool IsWindowShown(const std::string& name) const override;
    SceneObject* TopPopupWindow() const override { return GetStagel(GetTopPopUI()); }
    SceneObject* GetStagel(const CUIModule* module) const;
    // The first loaded window of that name.
    SceneObject* GetStagel(std::string_view moduleName) const;
    SceneObject* GetBgUIRoot() const { return BgUIRoot.Get(); }
    SceneObject* GetBaseUIRoot() const { return BaseUIRoot.Get(); }
    SceneObject* GetPopUIRoot() const { return PopUIRoot.Get(); }
    // "Window/Child/#2/Leaf": a window's name, then child names or "#" and a child's index. Null or empty finds
    // nothing.
    SceneObject* GetViewGo(const NullableText& viewPath) const;
    // "Window.Method(...)": what the window's base answers for that method. Null or empty finds nothing.
    SceneObject* GetGuideGo(const NullableText& guidePath) const;
    bool IsRelatedWithGuide(const CUIModule* module) const { return module != nullptr; }
    void HideOverlayUI() {}

    // What scripts and tests read of the bookkeeping.
    std::vector<CUIModule*> PopupUIStack() const;
    std::vector<CUIModule*> LoadedUIs() const;
    std::vector<CUIModule*> CachedUIs() const;
    // Whether `view` is a closed window kept for its next show.
    bool IsCachedView(const SceneObject& view) const;
    int BaseDepth() const { return m_BaseDepth; }
    EUIModuleGroup CurGroup() const { return m_CurGroup; }
    // Empty for a group without members, or without an entry.
    std::span<const Ref<CUIModule>> GroupMembers(EUIModuleGroup group) const;

    // Show modes: which loaded windows are active, by name; windows that load later follow the mode too.
    ShowMode showMode = ShowMode::Normal;
    void HideUIExcept(std::span<const std::string> names);
    void ShowUIExcept(std::span<const std::string> names);
    void ShowAll();
    void HideUI(std::span<const std::string> names);
    void ShowUI(std::span<const std::string> names);
    std::span<const std::string> HideExcepts() const { return m_HideExcepts; }
    std::span<const std::string> ShowExcepts() const { return m_ShowExcepts; }
    std::span<const std::string> Hides() const { return m_Hides; }

    // Layers: a window moved to the hidden layer stays open, on the stack and active.
    static void ShowUI(CUIModule* module, int layer);
    static void HideUI(CUIModule* module, int layer);
    static void ShowUIByChangeLayer(CUIModule* module, bool animated, bool bChangeLayer);
    static void HideUIByChangeLayer(CUIModule* module, bool animated, bool bChangeLayer);
    static void ShowUIGroupByChangeLayer(EUIModuleGroup egroup, std::span<const std::string> excepts, bool animated,
                                         bool bChangeLayer);
    // Closes every stacked window first, whatever `excepts` names.
    static void HideUIGroupByChangeLayer(EUIModuleGroup egroup, std::span<const std::string> excepts, bool animated,
                                         bool bChangeLayer);

    // Input gates of the UI camera. Without a manager they only remember the value.
    static bool blockAllEvent() { return s_BlockAllEvent; }
    static void SetBlockAllEvent(bool value);
    // Whether the UI camera takes more than one touch; false without one.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // Told when the figure of a player preview has been made; loading it is up to the loader.
    class IModelTextureLoader : public Object {
    public:
        virtual void Load(Render::CRenderObject* renderObj) = 0;
    };

    // Model previews. Each identifier has a hidden camera below the manager's object that films only the model layers
    // into a render texture, standing at one of 100 heights so that no preview sees another's model, with a
    // "ModelRoot" in front of it for the model. Made again with the same identifier, a preview keeps its camera,
    // texture and height and replaces its player figure. Null, or nothing, without a manager.
    static constexpr unsigned MODEL_POSITIONS = 100;
    static constexpr float MODEL_POSITION_STEP = 20;
    static inline std::map<std::string, unsigned> identifier2posDict;
    static inline std::map<unsigned, bool> posDict;
    static inline unsigned increment = 0;
    static inline std::map<std::string, Handle<Render::CRenderObject>> s_Identifier2Ro;
    Handle<Plinth::DirectionalLight> modelDirectionalLight;

    static Plinth::RenderTexture* CreatePlayerModelTexture(const std::string& identifier, Records::EnumPlayerClass cls,
                                                           Records::EnumGender gender, IModelTextureLoader* loader,
                                                           int textureWidth, int textureHeight, float modelRotation);
    // The texture stays with whoever holds it, its contents discarded.
    static void DestroyModelTexture(const std::string& identifier);
    static void SetModelRotation(const std::string& identifier, float modelRotation);
    // The light of the previews, the manager's child "ModelDirectionallight".
    static bool ModelLightEnabled();
    static void SetModelLightEnabled(bool enabled);
    static void UseMultiColorShader(Render::CRenderObject* ro);

    static bool IsPortrait();
    static bool IsLandscape();
    static void ScreenToPortrait();
    static void ScreenToLandscape();

private:
    // Shows or hides the named windows, by the lists of the show mode.
    void ChangeShown(std::span<const std::string> names, bool show);
    struct View {
        Ref<CUIModule> module;
        Handle<SceneObject> object;
    };
    struct Group {
        EUIModuleGroup group;
        std::vector<Ref<CUIModule>> members;
    };
    struct Fade {
        std::string name;
        Ref<Plinth::RunningRoutine> routine;
    };
    using Completion = void (CUIManager::*)(CUIModule& module, SceneObject& view, bool changeLayer);

    void OnCreate() override;
    void OnDestroy() override;

    void ShowView(CUIModule& module);
    Routine LoadViewAsync(Ref<CUIModule> module);
    void OnViewLoadFinish(CUIModule* module, SceneObject* view);
    void Push(CUIModule& module);
    std::vector<Ref<CUIModule>> Pop(CUIModule& module);
    void ResetDepth(SceneObject& view);
    void CloseView(CUIModule& module, bool force);
    void ClearCache(CUIModule& module);
    void StopLoadingUIs();
    void CloseAllViews();
    void CloseViewsWhenAcrossScene();
    void ShowViews(EUIModuleGroup group);
    void CloseViews(EUIModuleGroup group);
    void InitUIGroups();
    void ProcessShowUI(CUIModule& module);
    void ProcessHideUI();
    void BroadcastGuideEvent(const std::string& name);

    void SetModuleActive(SceneObject& view, const std::string& name, bool show);
    void SetShowMode(CUIModule& module, SceneObject& view);
    void DoFadeAni(CUIModule& module, SceneObject& view, float alpha, Completion completion, bool changeLayer);
    Routine FadeRoutine(Ref<CUIModule> module, Handle<SceneObject> view, float alpha, Completion completion,
                        bool changeLayer);
    void ShownByLayer(CUIModule& module, SceneObject& view, bool changeLayer);
    void HiddenByLayer(CUIModule& module, SceneObject& view, bool changeLayer);
    static void AllowUIEvent(bool value);
    static Plinth::RenderTexture* CreateModelTexture(const std::string& identifier,
                                                     const Callback<void(SceneObject*)>& loader, int textureWidth,
                                                     int textureHeight, float modelRotation, float rootPosX,
                                                     float rootPosY, float rootPosZ, bool loadMultiColor);
    static unsigned GetNextAvaliablePosition();
    Plinth::DirectionalLight* ModelLight();

    View* Loaded(const CUIModule& module);
    const View* Loaded(const CUIModule& module) const;
    View* Cached(const CUIModule& module);
    bool Loading(const CUIModule& module) const;
    std::vector<View> LoadedSnapshot() const { return m_LoadedUIs; }

    static inline Handle<CUIManager> s_Instance;
    static inline bool s_BlockAllEvent = false;

    // In the order of their arrival, which lookups by name follow.
    std::vector<View> m_LoadedUIs;
    std::vector<View> m_CachedUIs;
    // A module's routine holds the module.
    Core::LatestRequests<const CUIModule*> m_Loading;
    // Bottom first.
    std::vector<Ref<CUIModule>> m_PopupUIStack;
    int m_BaseDepth = MIN_DEPTH;
    // Set while the whole stack is numbered again, which must not start another repack.
    bool m_Repacking = false;
    std::vector<Group> m_UIGroups;
    EUIModuleGroup m_CurGroup = EUIModuleGroup::ENone;
    std::string m_PreGuideEvent;
    std::vector<std::string> m_HideExcepts;
    std::vector<std::string> m_ShowExcepts;
    std::vector<std::string> m_Hides;
    std::vector<Fade> m_Module2Coroutines;
};

} // namespace Quill::UI
