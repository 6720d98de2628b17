/*
 * Dresses a window for its type and takes it through closing. `ConfigWndType` gives it a mask, or
 * a frame whose title, buttons and content `AddBgPrefab` wires up. Touches on mask and buttons
 * arrive through input relays, and the click handlers here end in `Close`, which plays a close
 * clip in a routine if there is one and then hands the module to `CUIManager::CloseUI`.
 * `CallOffClose` takes back a close whose clip still plays. `m_BgMask` links these steps: it is
 * faded in on enabling, out on closing and in again when a close is called off.
 */
#include "ui/base_wnd.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "engine/box_collider.h"
#include "engine/graphics/texture.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/camera.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/root.h"
#include "toolkit/texture.h"
#include "toolkit/tween.h"
#include "toolkit/widget.h"
#include "ui/ui_background_blur.h"
#include "ui/ui_common_def.h"
#include "ui/ui_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

constexpr int MASK_DEPTH = -100;
constexpr int SHARED_MASK_DEPTH = -10;
constexpr int MASK_OVERHANG = 200;
constexpr int FRAME_OVERHANG = 1;
constexpr int MASK_TEXTURE_SIDE = 4;
// The texture's own black, which the widget's colour scales.
constexpr float WND_MASK_TEXTURE_ALPHA = 0.7F;
constexpr float SHARED_MASK_TEXTURE_ALPHA = 0.5F;
constexpr std::string_view BLUR_SHADER = "Custom/WaterBlur";

// These types keep the window's children inside the frame and have close and OK buttons; the other
// framed types have a back button instead.
bool IsDialog(WndType type) {
    return type == WndType::DialogWithBg || type == WndType::DialogWithBg2 || type == WndType::DialogWithBgModal;
}

template <class T>
T* ComponentAt(SceneObject* root, std::string_view path) {
    SceneObject* found = root ? root->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

// A part that a frame template should have; a missing one is logged, and the window goes on without it.
SceneObject* FramePart(SceneObject& frame, std::string_view path, const SceneObject& wnd) {
    SceneObject* found = frame.Find(path);
    if (!found)
        Core::CLogMgr::LogWarning(fmt::format("the frame of window \"{}\" has no \"{}\"", wnd.Name(), path), &wnd);
    return found;
}

// The relay's click callbacks, as a click would call them.
bool ClickThrough(SceneObject* button) {
    // A hidden button, or one that nothing listens to, counts as not clicked, so that the caller
    // can go on to its next choice.
    if (!button || !button->ActiveInHierarchy())
        return false;
    auto* relay = button->GetComponent<Vellum::ToolkitInputRelay>();
    if (!relay || relay->onClick.IsEmpty())
        return false;
    relay->onClick(button);
    return true;
}

// Whether the first finger of the screen, else the mouse's left button, went down in this frame.
bool FirstPointerWentDown() {
    const std::vector<Plinth::Touch>& touches = Plinth::Input::Touches();
    const auto isMouse = [](const Plinth::Touch& touch) { return touch.finger == Plinth::Input::MOUSE_FINGER; };
    const auto finger = std::ranges::find_if_not(touches, isMouse);
    const auto mouse = std::ranges::find_if(touches, isMouse);
    return (finger != touches.end() && finger->phase == Plinth::TouchPhase::Began) ||
           (mouse != touches.end() && mouse->phase == Plinth::TouchPhase::Began);
}

// The first animation that can play a close clip: a hidden window, or one whose animations are all stopped, has none
// and closes at once.
Plinth::Animation* CloseAnimationOf(SceneObject& wnd) {
    if (!wnd.ActiveInHierarchy())
        return nullptr;
    for (const Ref<Plinth::Animation>& ani : wnd.GetComponents<Plinth::Animation>(SceneObject::Reach::ActiveChildren)) {
        if (ani->IsActiveAndEnabled())
            return ani.Get();
    }
    return nullptr;
}

} // namespace

void CBaseWnd::LoadPrefab(CUIModule* module, Callback<void(SceneObject*)> onLoadFinish) {
    // Without a module nothing is loaded and the callback is not called.
    if (module)
        CBaseWidget::LoadPrefab(module->Path(), std::move(onLoadFinish));
}

void CBaseWnd::PreInit() {
    HOTFIX(CBaseWnd, PreInit);
}

void CBaseWnd::Init() {
    HOTFIX(CBaseWnd, Init);
}

void CBaseWnd::DoAppearAnimation(Action onComplete) {
    HOTFIX(CBaseWnd, DoAppearAnimation, onComplete);
}

void CBaseWnd::DoDisappearAnimation(Action onComplete) {
    HOTFIX(CBaseWnd, DoDisappearAnimation, onComplete);
}

void CBaseWnd::ConfigWndType(bool openMask) {
    HOTFIX(CBaseWnd, ConfigWndType, openMask);
    // How closing on a touch is decided is `OnBgMaskClick`'s; the flag handed on here changes nothing.
    switch (TypeOfWnd) {
    case WndType::Normal:
    case WndType::TooltipWithoutMask:
        RemoveBgMask();
        break;
    case WndType::Modal:
        // A modal window has the light mask whatever `openMask` says; only the types with a black
        // background pass that flag on, as the mask's darkness.
        AddBgMask(false, false, false);
        break;
    case WndType::Tooltip:
    case WndType::GlassBlur:
        AddBgMask(false, true, false);
        break;
    case WndType::ModalWithBlackBg:
    case WndType::Primary:
    case WndType::Secondary:
        AddBgMask(openMask, false, false);
        break;
    case WndType::TooltipWithBlackBg:
        AddBgMask(openMask, true, false);
        break;
    case WndType::WndWithBg1:
        AddBgPrefab(Bg1.Get());
        break;
    case WndType::WndWithBg2:
        AddBgPrefab(Bg2.Get());
        break;
    // Both share one frame; they part in `AddBgPrefab`, which gives the modal one no mask, and in
    // `OnBgMaskClick`, which does not close it for its type.
    case WndType::DialogWithBg:
    case WndType::DialogWithBgModal:
        AddBgPrefab(BgDialog.Get());
        break;
    case WndType::DialogWithBg2:
        AddBgPrefab(BgDialog2.Get());
        break;
    }
}

SceneObject* CBaseWnd::GetGuideGo(const std::string& method) {
    HOTFIX_AS(SceneObject*, CBaseWnd, "GetGuideGo", this, method);
    return nullptr;
}

void CBaseWnd::DoPlayOpenSound() {
    HOTFIX(CBaseWnd, DoPlayOpenSound);
    constexpr WndType SOUNDED[] = {WndType::Tooltip, WndType::TooltipWithBlackBg, WndType::DialogWithBg,
                                   WndType::DialogWithBg2, WndType::DialogWithBgModal};
    // Sound is only ever turned on here; for other types `EnableSound` keeps the value it had.
    if (std::ranges::find(SOUNDED, TypeOfWnd) != std::end(SOUNDED))
        EnableSound = true;
}

void CBaseWnd::ChangeWndTitle(const std::string& str) {
    HOTFIX(CBaseWnd, ChangeWndTitle, str);
    // Changes the words alone; `SetTitle` also shows the title's container.
    if (m_WndTitleLabel)
        m_WndTitleLabel->SetText(str);
}

void CBaseWnd::OnBackButtonClick(SceneObject* go) {
    HOTFIX(CBaseWnd, OnBackButtonClick, go);
    Close();
}

void CBaseWnd::OnBgMaskClick(SceneObject* go) {
    HOTFIX(CBaseWnd, OnBgMaskClick, go);
    // A closing type with `hasCloseBG` closes twice; the second finds the window closed or its animation playing.
    if (hasCloseBG)
        Close();
    if (TypeOfWnd == WndType::Tooltip || TypeOfWnd == WndType::TooltipWithBlackBg ||
        TypeOfWnd == WndType::DialogWithBg || TypeOfWnd == WndType::DialogWithBg2)
        Close();
}

void CBaseWnd::OnEnable() {
    HOTFIX(CBaseWnd, OnEnable);
    // The mask is there only once `ConfigWndType` has run, and one made for a blur is not kept in
    // `m_BgMask`, so this fade passes it by.
    if (m_BgMask)
        Vellum::ToolkitTweenAlpha::Begin(*m_BgMask, MASK_FADE_SECONDS, 1);
}

void CBaseWnd::OnDisable() {
    HOTFIX(CBaseWnd, OnDisable);
}

void CBaseWnd::OnWillClose() {
    HOTFIX(CBaseWnd, OnWillClose);
}

void CBaseWnd::Close() {
    HOTFIX(CBaseWnd, Close);
    // Runs at each call, also when the close clip is already playing, so the action must bear
    // being repeated.
    if (CloseAction)
        CloseAction();
    // The clip is chosen in order: the custom one, if it is turned on, named and present, then the
    // dialog's, then the message box's. Without a clip the window closes at once.
    if (auto* ani = CloseAnimationOf(Owner())) {
        std::string clipName;
        if (CustomCloseAnim && !CustomCloseAnimName.empty() && ani->GetClip(CustomCloseAnimName))
            clipName = CustomCloseAnimName;
        for (const std::string_view fallback : {DIALOG_CLOSE_CLIP, MESSAGE_BOX_CLOSE_CLIP}) {
            if (clipName.empty() && ani->GetClip(std::string(fallback)))
                clipName = fallback;
        }
        if (!clipName.empty()) {
            // A second close while the clip plays, as a mask touch gives, changes nothing.
            if (!ani->IsPlaying(clipName)) {
                // Stored before the name is moved into the routine; `CallOffClose` needs it to
                // rewind and stop the right clip.
                m_ClosingClip = clipName;
                m_Closing = StartRoutine(CloseAnimation(ani, std::move(clipName)));
            }
            // The routine closes the module once the clip ends; going on from here would cut the
            // animation off.
            return;
        }
    }
    if (WndModule)
        CUIManager::CloseUI(WndModule.Get(), false);
}

// A routine of this behaviour, so it ends with the window's object.
Routine CBaseWnd::CloseAnimation(Handle<Plinth::Animation> ani, std::string clipName) {
    // An animation that is gone, or is already playing the clip by the time the routine starts, is
    // not waited for.
    if (!ani || ani->IsPlaying(clipName)) {
        if (WndModule)
            CUIManager::CloseUI(WndModule.Get(), false);
        co_return;
    }
    ani->Play(clipName);
    if (m_BgMask)
        Vellum::ToolkitTweenAlpha::Begin(*m_BgMask, MASK_FADE_SECONDS, 0);
    // The handle is tested again after each wait, since the animation can be destroyed in between;
    // the loop then ends and the module is still closed.
    while (ani && ani->IsPlaying(clipName))
        co_yield nullptr;
    if (WndModule)
        CUIManager::CloseUI(WndModule.Get(), false);
}

void CBaseWnd::CallOffClose() {
    // Moved out, so `m_Closing` is empty afterwards and a second call finds nothing to stop.
    const Ref<Plinth::RunningRoutine> closing = std::move(m_Closing);
    if (!closing || closing->IsDone())
        return;
    // The routine has to stop before the clip does: it takes a clip that no longer plays as the
    // end of the animation and would close the window.
    closing->Stop();
    if (Plinth::Animation* ani = CloseAnimationOf(Owner())) {
        if (Plinth::AnimationState* state = ani->GetState(m_ClosingClip)) {
            // Sampling at time 0 puts the window back into the pose in which the clip begins;
            // stopping alone would leave it half closed.
            state->time = 0;
            ani->Sample();
        }
        ani->Stop(m_ClosingClip);
    }
    // The closing routine was fading the mask to 0, so it is brought back along with the window.
    if (m_BgMask)
        Vellum::ToolkitTweenAlpha::Begin(*m_BgMask, MASK_FADE_SECONDS, 1);
}

void CBaseWnd::ClickThroughToClose() {
    HOTFIX(CBaseWnd, ClickThroughToClose);
    // Only the frame in which the pointer goes down counts, so this has to be asked in every frame
    // to catch a touch.
    if (!FirstPointerWentDown())
        return;
    if (CUICommonDef::IsOverUI()) {
        // Over the interface, the window stays open if no collider was hit, if the hit is inside
        // the window, or if its panel lies at the same depth or above. For a window at depth 20, a
        // hit at 30 keeps it open and a hit at 10 closes it. A touch outside the interface closes
        // it as well.
        const Plinth::BoxCollider* hit = Vellum::ToolkitCamera::lastHit.collider.Get();
        if (!hit || CUICommonDef::IsChild(&Owner(), &hit->Owner()) ||
            CUICommonDef::GetNearestPanelDepth(&hit->Owner()) >= CUICommonDef::GetNearestPanelDepth(&Owner()))
            return;
    }
    Close();
}

void CBaseWnd::OnClickCloseButton(SceneObject* go) {
    HOTFIX(CBaseWnd, OnClickCloseButton, go);
    Close();
}

void CBaseWnd::OnClickOKButton(SceneObject* go) {
    HOTFIX(CBaseWnd, OnClickOKButton, go);
    Close();
}

bool CBaseWnd::TryClickBackBtn() {
    HOTFIX(CBaseWnd, TryClickBackBtn);
    // At most one of the two is clicked, the custom button first; the frame's own button is tried
    // only when the custom one could not be clicked.
    if (ClickThrough(CustomBackButton.Get()) || ClickThrough(m_WndBackBtn.Get()))
        return true;
    // Whether the mask took the click does not matter: the module is closed directly afterwards,
    // without waiting for a close clip that the click may have started.
    ClickThrough(m_BgMask.Get());
    if (WndModule)
        CUIManager::CloseUI(WndModule.Get(), false);
    return true;
}

void CBaseWnd::SetTitle(const std::string& title) {
    HOTFIX(CBaseWnd, SetTitle, title);
    // Both parts must be there, so a window without a frame title ignores the call. The container
    // is shown even if `ShowTitle` is off.
    if (!m_WndTitleContainer || !m_WndTitleLabel)
        return;
    m_WndTitleContainer->SetActive(true);
    m_WndTitleLabel->SetText(title);
}

void CBaseWnd::SetTitleShow(bool show) {
    HOTFIX(CBaseWnd, SetTitleShow, show);
    if (m_WndTitleContainer)
        m_WndTitleContainer->SetActive(show);
}

void CBaseWnd::SetBackButtonShow(bool show) {
    HOTFIX(CBaseWnd, SetBackButtonShow, show);
    if (m_WndBackBtn)
        m_WndBackBtn->SetActive(show);
}

Plinth::Texture& CBaseWnd::SharedMaskTexture(float alpha) {
    // Made once, with the alpha of the first call, and then shared. An alpha of 0.5 gives 127.5,
    // which rounds to 128 in the pixel.
    if (!s_MaskTexture) {
        const Plinth::Pixel black{0, 0, 0, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        s_MaskTexture = New<Plinth::PictureTexture>(Plinth::Picture(MASK_TEXTURE_SIDE, MASK_TEXTURE_SIDE, black));
    }
    return *s_MaskTexture;
}

void CBaseWnd::AddBgMask(bool isBlack, bool closeWhenClick, bool blur) {
    (void)closeWhenClick;
    // This scales the alpha of the texture: a black mask at 1 shows a texture of 0.7 in full, and
    // a light one shows it fainter.
    const float alpha = isBlack ? 1 : LIGHT_MASK_ALPHA;
    // A mask made earlier is only recoloured. Its click callback, anchors and texture are already
    // in place, and adding the callback again would answer one touch twice.
    if (auto* texture = m_BgMask ? m_BgMask->GetComponent<Vellum::ToolkitTexture>() : nullptr) {
        texture->SetColor({1, 1, 1, alpha});
    } else {
        SceneObject& mask = SceneObject::Create(std::string(MASK_NAME), &Owner());
        mask.SetLayer(CUIManager::UILayer);
        mask.AddComponent<Plinth::BoxCollider>();
        const Ref<Vellum::ToolkitTexture> widget = mask.AddComponent<Vellum::ToolkitTexture>();
        // Set before the anchors give the widget its size, so that the collider follows and the
        // whole mask takes touches.
        widget->autoResizeBoxCollider = true;
        widget->updateAnchors = Vellum::ToolkitRect::AnchorUpdate::OnEnable;
        widget->SetDepth(MASK_DEPTH);
        Vellum::ToolkitInputRelay::Get(mask)->onClick.Add({this, &CBaseWnd::MaskClicked});
        if (blur) {
            // Drawn by the blur behind the window; it is not the window's mask, so it is neither coloured nor
            // faded in again.
            const Ref<UIBackgroundBlur> behind = mask.AddComponent<UIBackgroundBlur>();
            behind->baseWndBG = &Owner();
            behind->everyFrame = false;
            widget->SetAlpha(0);
            Vellum::ToolkitTweenAlpha::Begin(mask, MASK_FADE_SECONDS, 1);
            widget->SetAnchor(&Owner());
            return;
        }
        if (isBlack) {
            widget->SetAlpha(0);
            Vellum::ToolkitTweenAlpha::Begin(mask, MASK_FADE_SECONDS, 1);
        }
        // Reaches 200 past each side, so a window of 1000 by 600 gets a mask of 1400 by 1000.
        if (s_fixBgMaskBug)
            widget->SetAnchor(&Owner(), -MASK_OVERHANG, -MASK_OVERHANG, MASK_OVERHANG, MASK_OVERHANG);
        widget->SetColor({1, 1, 1, alpha});
        // From here on the mask belongs to the window's fades, its back key handling and
        // `RemoveBgMask`.
        m_BgMask = &mask;
        widget->SetMainTexture(&SharedMaskTexture(WND_MASK_TEXTURE_ALPHA));
        if (TypeOfWnd == WndType::GlassBlur)
            widget->SetShaderName(std::string(BLUR_SHADER));
    }
    // A window with its own opening animation starts out invisible, so it does not show in full
    // before that animation begins.
    if (CustomOpenAnim) {
        if (auto* panel = Owner().GetComponent<Vellum::ToolkitPanel>())
            panel->SetAlpha(0);
    }
}

void CBaseWnd::RemoveBgMask() {
    SceneObject* mask = m_BgMask.Get();
    if (!mask)
        return;
    // Takes off the same callback that `AddBgMask` put on, so a mask on its way out no longer
    // reaches the window.
    if (auto* relay = mask->GetComponent<Vellum::ToolkitInputRelay>())
        relay->onClick.Remove({this, &CBaseWnd::MaskClicked});
    // Detached first, so it is no longer among the window's children, whenever the object itself
    // goes. With `m_BgMask` null, the next `AddBgMask` builds a new one.
    mask->SetParent(nullptr);
    mask->Destroy();
    m_BgMask = nullptr;
}

// Gives any object a mask, without a window behind it: no click callback is added and `m_BgMask`
// is not touched, so the caller handles touches and fades through the object returned. A child
// that already has the mask's name is used again, so repeated calls do not stack masks. Null gives
// null.
SceneObject* CBaseWnd::AddBgMask(SceneObject* wnd, bool isBlack, WndType TypeOfWnd) {
    HOTFIX_AS(SceneObject*, CBaseWnd, "AddBgMask", wnd, isBlack, TypeOfWnd);
    if (!wnd)
        return nullptr;
    const std::vector<Ref<SceneObject>>& children = wnd->Children();
    const auto named =
        std::ranges::find_if(children, [](const Ref<SceneObject>& child) { return child->Name() == MASK_NAME; });
    SceneObject* mask = named == children.end() ? nullptr : named->Get();
    if (!mask) {
        mask = &SceneObject::Create(std::string(MASK_NAME), wnd);
        mask->AddComponent<Plinth::BoxCollider>();
        mask->AddComponent<Vellum::ToolkitTexture>();
    }
    mask->SetLayer(CUIManager::UILayer);
    mask->SetParent(wnd, false);
    mask->SetLocalRotation({});
    mask->SetLocalScale({1, 1, 1});
    auto* widget = mask->GetComponent<Vellum::ToolkitTexture>();
    // A child found by its name alone may lack the texture widget that the rest of the setup
    // needs.
    if (!widget)
        widget = mask->AddComponent<Vellum::ToolkitTexture>().Get();
    widget->autoResizeBoxCollider = true;
    widget->updateAnchors = Vellum::ToolkitRect::AnchorUpdate::OnEnable;
    if (s_fixBgMaskBug) {
        // With the notch adaptation on, the mask reaches past the margins that the root keeps clear.
        int reach = FRAME_OVERHANG;
        // The list is tested before its first root is read, as `front` on an empty list is
        // undefined.
        if (Vellum::ToolkitRoot::EnableIPhoneXAdaptation() && !Vellum::ToolkitRoot::List().empty()) {
            const float adjustment = Vellum::ToolkitRoot::List().front()->PixelSizeAdjustment();
            // The margin is scaled by the root's adjustment: 1.5 and a margin of 40 add 60, for a
            // reach of 61 with the overhang.
            reach += Saturate<int>(adjustment * static_cast<float>(Vellum::ToolkitRoot::IPhoneXHeightMargin));
        }
        // Only top and bottom use the longer reach; left and right go out by 1.
        widget->SetAnchor(wnd, -FRAME_OVERHANG, -reach, FRAME_OVERHANG, reach);
    } else {
        widget->SetAnchor(wnd);
    }
    widget->SetDepth(SHARED_MASK_DEPTH);
    widget->SetColor({1, 1, 1, isBlack ? 1 : LIGHT_MASK_ALPHA});
    widget->SetMainTexture(&SharedMaskTexture(SHARED_MASK_TEXTURE_ALPHA));
    if (TypeOfWnd == WndType::GlassBlur)
        widget->SetShaderName(std::string(BLUR_SHADER));
    return mask;
}

void CBaseWnd::AddBgPrefab(SceneObject* prefab) {
    // A window gets one frame; a later call leaves it, and what has been moved into it, as it is.
    if (m_Bg)
        return;
    if (!prefab) {
        // A missing template is no failure: the window stays usable, without title, buttons or
        // content container.
        Core::CLogMgr::LogWarning(
            fmt::format("window \"{}\" of type {} has no frame template", Owner().Name(), static_cast<int>(TypeOfWnd)),
            &Owner());
        return;
    }
    const Ref<SceneObject> frame = prefab->Instantiate(&Owner());
    frame->SetName(std::string(FRAME_NAME));
    // The copy is made active whatever state the template was kept in, and its placing is reset so
    // that it lies squarely on the window.
    frame->SetActive(true);
    frame->SetLayer(CUIManager::UILayer);
    frame->SetLocalPosition({});
    frame->SetLocalRotation({});
    frame->SetLocalScale({1, 1, 1});
    if (auto* widget = frame->GetComponent<Vellum::ToolkitWidget>()) {
        widget->updateAnchors = Vellum::ToolkitRect::AnchorUpdate::OnEnable;
        if (s_fixBgMaskBug)
            widget->SetAnchor(&Owner(), -FRAME_OVERHANG, -FRAME_OVERHANG, FRAME_OVERHANG, FRAME_OVERHANG);
        else
            widget->SetAnchor(&Owner());
    }
    // Set before the children move below, because `DetachChildToObj` looks for the content
    // container in it.
    m_Bg = frame.Get();

    m_WndTitleContainer = FramePart(*frame, "TitleContainer", Owner());
    m_WndTitleLabel = ComponentAt<Vellum::ToolkitLabel>(FramePart(*frame, "TitleContainer/Title", Owner()), "");
    if (m_WndTitleContainer) {
        m_WndTitleContainer->SetActive(ShowTitle);
        if (ShowTitle && m_WndTitleLabel)
            m_WndTitleLabel->SetText(Title);
    }
    // Other framed windows need only the back button; children stay where they are and no mask is
    // added.
    if (!IsDialog(TypeOfWnd)) {
        m_WndBackBtn = FramePart(*frame, "BackContainer", Owner());
        if (m_WndBackBtn) {
            m_WndBackBtn->SetActive(ShowBackButton);
            // Added even while the button is hidden, so `SetBackButtonShow` can bring it up later
            // ready to use.
            Vellum::ToolkitInputRelay::Get(*m_WndBackBtn)->onClick.Add({this, &CBaseWnd::BackClicked});
        }
        return;
    }
    SceneObject* content = FramePart(*frame, "ContentContainer", Owner());
    if (auto* widget = content ? content->GetComponent<Vellum::ToolkitWidget>() : nullptr) {
        widget->updateAnchors = Vellum::ToolkitRect::AnchorUpdate::OnEnable;
        // Offsets of 0 make the content cover the dialog's own container exactly; without one the
        // frame's anchors stay as the template has them.
        if (DialogContainer)
            widget->SetAnchor(&DialogContainer->Owner(), 0, 0, 0, 0);
        widget->ResetAndUpdateAnchors();
    }
    auto* back = ComponentAt<Vellum::ToolkitWidget>(FramePart(*frame, "BGContainer", Owner()), "");
    if (back)
        back->updateAnchors = Vellum::ToolkitRect::AnchorUpdate::OnEnable;
    if (auto* title = ComponentAt<Vellum::ToolkitWidget>(frame.Get(), "TitleContainer"); title && ShowTitle)
        title->updateAnchors = Vellum::ToolkitRect::AnchorUpdate::OnEnable;
    if (back) {
        // Turned on before the anchors are worked out, so that a new size reaches the collider
        // too.
        back->autoResizeBoxCollider = true;
        back->ResetAndUpdateAnchors();
    }
    if (content) {
        // A copy of the list, since moving a child to another parent changes the window's own list
        // during the loop. The frame is left out, as it cannot go into its own content.
        const std::vector<Ref<SceneObject>> children = Owner().Children();
        for (const Ref<SceneObject>& child : children) {
            if (child != frame)
                DetachChildToObj(child.Get());
        }
    }
    // Added after the children have moved, so that the mask stays beside the frame instead of
    // ending up in its content. `DialogWithBg2` gets a black mask, `DialogWithBg` a blurred one,
    // and the modal dialog none.
    if (TypeOfWnd == WndType::DialogWithBg2)
        AddBgMask(true, true, false);
    else if (TypeOfWnd == WndType::DialogWithBg)
        AddBgMask(false, true, true);
    if (SceneObject* close = FramePart(*frame, "TitleContainer/button_close", Owner()))
        Vellum::ToolkitInputRelay::Get(*close)->onClick.Add({this, &CBaseWnd::CloseClicked});
    if (SceneObject* ok = FramePart(*frame, "ContentContainer/button_ok", Owner())) {
        // A button that is not wanted is hidden without a callback, so showing its object later
        // does not make it close the window.
        if (ShowOKButton)
            Vellum::ToolkitInputRelay::Get(*ok)->onClick.Add({this, &CBaseWnd::OkClicked});
        else
            ok->SetActive(false);
    }
}

void CBaseWnd::DetachChildToObj(SceneObject* go) {
    SceneObject* content = m_Bg ? m_Bg->Find("ContentContainer") : nullptr;
    // Without a frame or a content container the object keeps its parent.
    if (go && content)
        go->SetParent(content);
}

void CBaseWnd::ResetDialogBgSize() {
    HOTFIX(CBaseWnd, ResetDialogBgSize);
    if (!m_Bg || !IsDialog(TypeOfWnd))
        return;
    // Content first, then background, in the order in which `AddBgPrefab` settled them.
    if (auto* content = ComponentAt<Vellum::ToolkitWidget>(m_Bg.Get(), "ContentContainer"))
        content->ResetAndUpdateAnchors();
    auto* back = ComponentAt<Vellum::ToolkitWidget>(m_Bg.Get(), "BGContainer");
    if (!back)
        return;
    back->ResetAndUpdateAnchors();
    // Called outright, because an unchanged size returns early from `SetDimensions` and would
    // leave the collider as it was.
    back->ResizeCollider();
    if (!ShowTitle)
        return;
    if (auto* title = ComponentAt<Vellum::ToolkitWidget>(m_Bg.Get(), "TitleContainer")) {
        constexpr int SIDE = 27;
        constexpr int BELOW_TOP = 80;
        constexpr int TOP = -23;
        // The bottom offset counts from the background's lower edge and the top one from its upper
        // edge. At a height of 400 the title runs from 320 to 377, and it stays 57 high at other
        // heights; a background 500 wide leaves it 446.
        title->SetAnchor(&back->Owner(), SIDE, back->Height() - BELOW_TOP, -SIDE, TOP);
        back->ResizeCollider();
    }
}

} // namespace Quill::UI
