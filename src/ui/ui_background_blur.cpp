/*
 * Captures what the cameras draw behind a window into one pooled texture, blurs it in place and
 * puts it on the object's texture widget. The size and the widget are settled at creation and the
 * texture is taken at start. After that, either one delayed routine or each late update calls
 * Screenshot and leaves the blur to a coroutine. These steps share `rtTarget`, which is tested
 * again after every wait, and `m_Running`, through which destruction cancels unfinished routines
 * before the texture goes back.
 */
#include "ui/ui_background_blur.h"

#include "base/files.h"
#include "core/log_mgr.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/render_pass.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

// Looks at direct children only; the first match in their order wins, and the pointer is borrowed
// from the parent's list.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child->Name() == name)
            return child.Get();
    }
    return nullptr;
}

// Into `target` once, whatever the camera draws into otherwise.
void RenderInto(Plinth::Camera& camera, Plinth::RenderTexture& target) {
    // The camera's previous target is held by a reference across the swap; a camera that had none
    // gets null back.
    const Ref<Plinth::RenderTexture> own = camera.TargetTexture();
    camera.SetTargetTexture(&target);
    camera.Render();
    camera.SetTargetTexture(own.Get());
}

} // namespace

void UIBackgroundBlur::OnCreate() {
    // Without a manager or a root, the size stays at the header's 1080 by 1920.
    if (CUIManager* manager = CUIManager::Instance()) {
        mRoot = manager->MainRoot;
        if (Vellum::ToolkitRoot* root = mRoot.Get()) {
            mWidth = root->DesignWidth();
            mHeight = root->ActiveHeight();
        }
    }
    image = Owner().GetComponent<Vellum::ToolkitTexture>();
    if (!image) {
        Core::CLogMgr::Log("UIBackgroundBlur: the object should carry a texture widget; one is added");
        image = Owner().AddComponent<Vellum::ToolkitTexture>().Get();
    }
}

void UIBackgroundBlur::OnStart() {
    HOTFIX(UIBackgroundBlur, OnStart);
    rtTarget = Plinth::Graphics::GetTemporary(mWidth, mHeight, false);
    if (!everyFrame)
        Run(DoBlurNext());
}

void UIBackgroundBlur::OnLateUpdate() {
    if (!everyFrame || !rtTarget)
        return;
    Screenshot(rtTarget.Get());
    Run(DoBlur());
}

void UIBackgroundBlur::OnDestroy() {
    // Cancelling comes before the release below because the blur routines work on this texture.
    // The list is emptied first, so the loop runs over a private copy.
    for (const Ref<Core::CCoroutine>& routine : std::exchange(m_Running, {}))
        Core::CCoroutineMgr::Inst().CancelCoroutine(routine);
    // The widget is cleared only if it still shows this texture; a picture set by someone else
    // stays. Once released, the texture may go to another user of the pool.
    if (image && image->MainTexture() == rtTarget.Get())
        image->SetMainTexture(nullptr);
    // The exchanged reference lives until the end of the statement, so the raw pointer holds
    // during the call while the member is already null.
    Plinth::Graphics::ReleaseTemporary(std::exchange(rtTarget, nullptr).Get());
}

void UIBackgroundBlur::Run(Routine routine) {
    // Finished routines are dropped at each start, including those BlurTarget added, so capturing
    // every frame does not grow the list forever.
    std::erase_if(m_Running, [](const Ref<Core::CCoroutine>& each) { return each->IsReady(); });
    const Ref<Core::CCoroutine> started = Core::CCoroutineMgr::Inst().StartCoroutine(*this, std::move(routine), true);
    // A routine that never waits can be finished by now and needs no cancelling later.
    if (!started->IsReady())
        m_Running.push_back(started);
}

Routine UIBackgroundBlur::DoBlurNext() {
    HOTFIX_ROUTINE(UIBackgroundBlur, DoBlurNext);
    co_yield New<Core::WaitForNextUpdate>();
    if (!rtTarget)
        co_return;
    Screenshot(rtTarget.Get());
    // Null means no blur was started, so the sharp capture is shown at once.
    if (const Ref<Core::CCoroutine> blurring = BlurTarget())
        co_yield blurring;
    if (image && rtTarget)
        image->SetMainTexture(rtTarget.Get());
}

// Expects a fresh capture in `rtTarget`, which OnLateUpdate draws just before starting this
// routine.
Routine UIBackgroundBlur::DoBlur() {
    HOTFIX_ROUTINE(UIBackgroundBlur, DoBlur);
    if (const Ref<Core::CCoroutine> blurring = BlurTarget())
        co_yield blurring;
    if (image && rtTarget)
        image->SetMainTexture(rtTarget.Get());
}

Ref<Core::CCoroutine> UIBackgroundBlur::BlurTarget() {
    if (!doBlur || !s_Blur || !rtTarget)
        return nullptr;
    // With DOWNSAMPLE at 2 the divisor is 2^2 = 4, so a 1080 by 1920 capture is blurred at 270 by
    // 480.
    Ref<Core::CCoroutine> blurring = Core::CCoroutineMgr::Inst().StartCoroutine(
        *this, s_Blur(rtTarget, rtTarget, blurSize, iteration, DOWNSAMPLE), true);
    // Listed apart from the routine that waits on it, so OnDestroy cancels both.
    m_Running.push_back(blurring);
    return blurring;
}

void UIBackgroundBlur::Screenshot(Plinth::RenderTexture* target) {
    HOTFIX(UIBackgroundBlur, Screenshot, target);
    if (!target)
        return;
    // Hiding, drawing and restoring happen in one call without a yield, so no wait can leave the
    // windows hidden.
    InactivateStagel();
    InitCamera();
    Plinth::Camera* scene = MainCamera.Get();
    if (scene && !scene->Enabled())
        scene = nullptr;
    // A pooled texture holds what its last user left, which must not show through a camera that clears no colour.
    if (!scene || scene->clearMode != Plinth::ClearMode::ColorAndDepth)
        Plinth::RenderPass(*target).Clear(Plinth::Color{0, 0, 0, 0});
    if (scene)
        RenderInto(*scene, *target);
    // The UI camera comes second, since both draw into the same texture and the interface belongs
    // over the scene.
    if (Plinth::Camera* ui = UICamera.Get(); ui && doUIBlur)
        RenderInto(*ui, *target);
    ReactivatedStagel();
}

void UIBackgroundBlur::InactivateStagel() {
    HOTFIX(UIBackgroundBlur, InactivateStagel);
    CUIManager* manager = CUIManager::Instance();
    if (SceneObject* pop = manager ? manager->GetPopUIRoot() : nullptr) {
        for (const std::string& name : excludeList) {
            SceneObject* found = ChildNamed(*pop, name);
            if (!found)
                found = ChildNamed(*pop, name + "(Clone)");
            // A window that is already inactive is not recorded, or the restore would open it.
            if (found && found->ActiveSelf()) {
                excludedStagel.emplace_back(found);
                ExluceStagel(found);
            }
        }
    }
    if (SceneObject* owner = baseWndBG.Get()) {
        excludedStagel.emplace_back(owner);
        ExluceStagel(owner);
    }
}

void UIBackgroundBlur::ReactivatedStagel() {
    HOTFIX(UIBackgroundBlur, ReactivatedStagel);
    CUIManager* manager = CUIManager::Instance();
    // The member is emptied before any window is shown, so enable steps and the next capture meet
    // an empty list.
    for (const Handle<SceneObject>& hidden : std::exchange(excludedStagel, {})) {
        SceneObject* go = hidden.Get();
        if (!go || go->IsBeingDestroyed() || (manager && manager->IsCachedView(*go)))
            continue;
        UndoExluceStagel(go);
    }
}

void UIBackgroundBlur::InitCamera() {
    HOTFIX(UIBackgroundBlur, InitCamera);
    // Fills only an unset handle; a camera assigned from outside is kept.
    if (!UICamera)
        UICamera = CUIManager::UIMainCamera();
}

void UIBackgroundBlur::ExluceStagel(SceneObject* go) {
    HOTFIX(UIBackgroundBlur, ExluceStagel, go);
    if (go)
        go->SetActive(false);
}

void UIBackgroundBlur::UndoExluceStagel(SceneObject* go) {
    HOTFIX(UIBackgroundBlur, UndoExluceStagel, go);
    if (go)
        go->SetActive(true);
}

void UIBackgroundBlur::SaveRT2PNG(Plinth::RenderTexture* rt, const std::string& path) {
    HOTFIX(UIBackgroundBlur, SaveRT2PNG, rt, path);
    if (!rt)
        return;
    const Plinth::Picture read = rt->ReadBack();
    Plinth::Picture picture(mWidth, mHeight);
    // The smaller of both sizes bounds each loop, so neither picture is accessed out of range.
    for (int y = 0; y < std::min(mHeight, read.Height()); ++y) {
        for (int x = 0; x < std::min(mWidth, read.Width()); ++x) {
            Plinth::Pixel pixel = read.At(x, y);
            // Alpha is forced opaque, or areas cleared to zero alpha would be transparent in the
            // PNG.
            pixel.a = 255;
            picture.Set(x, y, pixel);
        }
    }
    WriteFileAtomically(path, picture.EncodePng());
}

} // namespace Quill::UI
