#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "engine/animation.h"
#include "engine/graphics/texture.h"
#include "engine/running_routine.h"
#include "engine/scene_object.h"
#include "ui/back_key.h"
#include "ui/base_widget.h"
#include "ui/ui_module.h"

#include <string>
#include <string_view>

namespace Vellum {
class ToolkitLabel;
class ToolkitWidget;
} // namespace Vellum

namespace Quill::UI {

// What a window's base gives it: a mask behind it, a frame, and whether touching outside closes it.
enum class WndType {
    Normal = 0,
    Modal = 1,
    Tooltip = 2,
    ModalWithBlackBg = 3,
    TooltipWithBlackBg = 4,
    TooltipWithoutMask = 5,
    Primary = 6,
    Secondary = 7,
    GlassBlur = 8,
    WndWithBg1 = 9,
    WndWithBg2 = 10,
    DialogWithBg = 11,
    DialogWithBg2 = 12,
    DialogWithBgModal = 13,
};

// The base of every window that the window manager initialises: on each show it is given its descriptor, then
// `PreInit`, `ConfigWndType` (true), `Init` and `DoPlayOpenSound` run; before a close, `OnWillClose`. Its type gives
// it a mask behind it (dark or light, closing on a touch or not) or a frame from a shared template, made once per
// window object and kept. `Close` ends in the window manager's `CloseUI`; the back key prefers the window's own back
// button, then the frame's, then the mask. Nearly everything may be replaced by scripts or subclasses.
class CBaseWnd : public CBaseWidget, public IBackKeyWindow {
public:
    static constexpr std::string_view MASK_NAME = "_BgMask_";
    static constexpr std::string_view FRAME_NAME = "_BG_";
    static constexpr float LIGHT_MASK_ALPHA = 0.39F;
    static constexpr float MASK_FADE_SECONDS = 0.5F;
    // The close clips that a window's animation is looked for, after its own.
    static constexpr std::string_view DIALOG_CLOSE_CLIP = "Dialog_xiaoshi";
    static constexpr std::string_view MESSAGE_BOX_CLOSE_CLIP = "MessageBox_gb";

    // Frame templates; the start-up fills the dialog ones, scripts the others.
    static inline Ref<SceneObject> Bg1;
    static inline Ref<SceneObject> Bg2;
    static inline Ref<SceneObject> BgDialog;
    static inline Ref<SceneObject> BgDialog2;
    // Masks and frames reach a little past the window, so that no seam shows at its edges.
    static inline bool s_fixBgMaskBug = true;

    Ref<CUIModule> WndModule;
    WndType TypeOfWnd = WndType::Primary;
    bool hasCloseBG = false;
    bool ShowTitle = true;
    bool ShowOKButton = true;
    std::string Title;
    bool ShowBackButton = true;
    Handle<SceneObject> CustomBackButton;
    Handle<Vellum::ToolkitWidget> DialogContainer;
    bool EnableSound = false;
    bool CustomSound = false;
    std::string SoundEvent;
    bool CustomOpenAnim = false;
    bool CustomCloseAnim = false;
    std::string CustomCloseAnimName;
    bool bForbidExit = false;
    Action CloseAction;

    virtual void PreInit();
    virtual void Init();
    virtual void DoAppearAnimation(Action onComplete);
    virtual void DoDisappearAnimation(Action onComplete);
    virtual void ConfigWndType(bool openMask);
    SceneObject* GetGuideGo(const std::string& method) override;
    virtual void DoPlayOpenSound();
    virtual void ChangeWndTitle(const std::string& str);
    virtual void OnBackButtonClick(SceneObject* go);
    virtual void OnBgMaskClick(SceneObject* go);
    virtual void OnWillClose();
    virtual void Close();

    // Always true: the back key is taken.
    bool TryClickBackBtn() override;
    bool ForbidsExit() const override { return bForbidExit; }
    void ResetDialogBgSize();
    void SetTitle(const std::string& title);
    void SetTitleShow(bool show);
    SceneObject* GetBackBtn() const { return m_WndBackBtn.Get(); }
    void SetBackButtonShow(bool show);
    void CloseMe() { Close(); }
    // The window manager shows a window again while it is still playing its way out: the close is called off and
    // the window stands as it did before the clip began.
    void CallOffClose();
    // For windows that are no window bases: the mask named "_BgMask_" of `wnd`, made when it has none.
    static SceneObject* AddBgMask(SceneObject* wnd, bool isBlack, WndType TypeOfWnd);

    // The recorded mask and frame, null without one.
    SceneObject* BgMask() const { return m_BgMask.Get(); }
    SceneObject* Bg() const { return m_Bg.Get(); }
    // The one texture of every mask, made by whichever mask comes first.
    static Plinth::Texture* MaskTexture() { return s_MaskTexture.Get(); }

protected:
    void LoadPrefab(CUIModule* module, Callback<void(SceneObject*)> onLoadFinish);
    virtual void OnClickCloseButton(SceneObject* go);
    virtual void OnClickOKButton(SceneObject* go);
    // For windows that call it each frame: a touch that goes down outside the window, and not on a panel in front of
    // it, closes the window.
    void ClickThroughToClose();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Scripts that stand in for a subclass call the protected members too.
    friend void BindWindows();

    void AddBgMask(bool isBlack, bool closeWhenClick, bool blur);
    void RemoveBgMask();
    void AddBgPrefab(SceneObject* prefab);
    void DetachChildToObj(SceneObject* go);
    // Plays the clip, fades the mask out and closes the window when the clip has stopped.
    Routine CloseAnimation(Handle<Plinth::Animation> ani, std::string clipName);
    static Plinth::Texture& SharedMaskTexture(float alpha);

    void MaskClicked(SceneObject* go) { OnBgMaskClick(go); }
    void BackClicked(SceneObject* go) { OnBackButtonClick(go); }
    void CloseClicked(SceneObject* go) { OnClickCloseButton(go); }
    void OkClicked(SceneObject* go) { OnClickOKButton(go); }

    static inline Ref<Plinth::Texture> s_MaskTexture;

    Handle<SceneObject> m_BgMask;
    Handle<SceneObject> m_Bg;
    // The close that waits for its clip, and that clip.
    Ref<Plinth::RunningRoutine> m_Closing;
    std::string m_ClosingClip;
    Handle<SceneObject> m_WndTitleContainer;
    Handle<Vellum::ToolkitLabel> m_WndTitleLabel;
    Handle<SceneObject> m_WndBackBtn;
};

} // namespace Quill::UI
