/*
 * Plays the logos while the launch goes on behind them. `OnCreate` ends in `StartSplash`, which
 * runs the logo routine and the font routine side by side; the first logo routine to run also
 * starts the launch window. The SDK's answer comes back through the static `s_Inst` to
 * `OnFinishInit`, which restarts the logos alone. When logos and font are both over, the logo
 * routine sets `CanLoadLogin` on `Launcher`. `CSplash` is separate and swaps its two sets of
 * objects behind a flag.
 */
#include "launch/launch_ctrl.h"

#include "core/log_mgr.h"
#include "device/zembla_mgr.h"
#include "engine/clock.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/web_request.h"
#include "launch/launcher.h"
#include "patch/patch_mgr.h"
#include "patch/plugin_common_info.h"
#include "script/hotfix.h"
#include "sdk/sdk_callback.h"
#include "sdk/sdk_plinth.h"

namespace Quill::Launch {
namespace {

using namespace Plinth;

constexpr int FRAME_RATE = 30;
constexpr const char* DEFAULT_FONT = "assets/res/ui/font/default.ttf";
constexpr double HOLD_SECONDS = 0.5;
// The number of frames in each fade follows from how this adds up in single precision.
constexpr float FADE_STEP = 0.1F;

void SetAlpha(const Handle<RawImage>& image, float alpha) {
    if (!image)
        return;
    // The colour is read back first so that only its alpha changes.
    Color color = image->Color();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace

CLaunchCtrl::CLaunchCtrl() {
    HOTFIX_CTOR(CLaunchCtrl);
}

CLaunchCtrl* CLaunchCtrl::Inst() {
    return s_Inst.Get();
}

void CLaunchCtrl::OnCreate() {
    HOTFIX(CLaunchCtrl, OnCreate);
    Screen::orientation = ScreenOrientation::Portrait;
    Clock::SetTargetFrameRate(FRAME_RATE);
    // Set before `InitSarvo`, because the SDK's callback finds the launcher through it.
    s_Inst = this;
    for (const Handle<RawImage>& logo : {m_velmorayouxi, m_dannat, m_dannatTW})
        SetShown(logo, false);
    SetShown(m_LaunchProgressBar, false);
    SetShown(m_white, true);
    Device::ZemblaMgr::Inst().start();
    InitSarvo();
    StartSplash();
}

void CLaunchCtrl::InitSarvo() {
    HOTFIX(CLaunchCtrl, InitSarvo);
    // The receiver is kept across scenes, so a launcher made again must not make a second.
    if (static bool started = false; std::exchange(started, true))
        return;
    // Set before `init`, so that an early answer finds it. It captures nothing and looks the
    // launcher up at each call, so an answer that comes after `OnDestroy` is dropped.
    Sdk::SdkPlinthCallbackInternal::s_FinishInit = [](std::int32_t code, std::string_view message) {
        if (CLaunchCtrl* launcher = Inst())
            launcher->OnFinishInit(code, message);
    };
    SceneObject& receiver = SceneObject::Create("SarvoCallback");
    receiver.AddComponent<Sdk::SdkPlinthCallbackInternal>();
    receiver.KeepAcrossScenes();
    // Must be the name of the object made above, since the SDK addresses its messages by it.
    Sdk::SdkPlinthInternal::setCallbackModule("SarvoCallback");
    Sdk::SdkPlinthInternal::init();
    Patch::PatchMgr::Inst().StartGameTime = DateTime::Now();
    Sdk::SdkPlinthCallbackInternal::StartGame();
}

void CLaunchCtrl::OnDestroy() {
    HOTFIX(CLaunchCtrl, OnDestroy);
    s_Inst = nullptr;
}

void CLaunchCtrl::StartSplash() {
    HOTFIX(CLaunchCtrl, StartSplash);
    // Two logo routines at once would both write the alpha and the visibility of the same images.
    if (m_LogoCoroutine)
        m_LogoCoroutine->Stop();
    // A routine stopped in the middle of a fade leaves its logo half transparent.
    ResetColor();
    Clock::SetTargetFrameRate(FRAME_RATE);
    SetShown(m_dannat, false);
    m_LogoCoroutine = StartRoutine(DoLaunchAni());
    m_LoadFontCoroutine = StartRoutine(LoadDefaultFont(DEFAULT_FONT, {this, &CLaunchCtrl::OnLoadFontFinish}));
}

void CLaunchCtrl::ResetColor() {
    HOTFIX(CLaunchCtrl, ResetColor);
    SetAlpha(m_velmorayouxi, 1);
    SetAlpha(m_dannat, 1);
}

void CLaunchCtrl::OnFinishInit(std::int32_t code, std::string_view message) {
    HOTFIX(CLaunchCtrl, OnFinishInit, code, message);
    // The font is loading already, and the launch has started: only the logos begin again.
    if (m_LogoCoroutine)
        m_LogoCoroutine->Stop();
    ResetColor();
    SetShown(m_dannat, false);
    m_LogoCoroutine = StartRoutine(DoLaunchAni());
}

Routine CLaunchCtrl::DoLaunchAni() {
    HOTFIX_ROUTINE(CLaunchCtrl, DoLaunchAni);
    // The flag outlives the routine, so a replay from `StartSplash` or `OnFinishInit` does not
    // start the launch again.
    if (!std::exchange(m_LaunchStarted, true))
        m_LaunchWnd->StartLaunch();

    SetShown(m_velmorayouxi, true);
    co_yield New<WaitForSeconds>(HOLD_SECONDS);
    // Lowers before it draws: nine frames, from 0.9 to just under 0.1, where the rounded sum ends
    // the loop.
    for (float alpha = 1; alpha > FADE_STEP;) {
        SetAlpha(m_velmorayouxi, alpha -= FADE_STEP);
        co_yield nullptr;
    }
    SetShown(m_velmorayouxi, false);

    SetShown(m_dannat, true);
    // Ten frames, from 0 to about 0.9. The tenth addition lands slightly above 1, so full alpha is
    // never drawn in the loop and is set after it.
    for (float alpha = 0; alpha < 1; alpha += FADE_STEP) {
        SetAlpha(m_dannat, alpha);
        co_yield nullptr;
    }
    SetAlpha(m_dannat, 1);
    co_yield New<WaitForSeconds>(HOLD_SECONDS);
    // Draws before it lowers, unlike the first fade: nine frames again, but from 1 to about 0.2.
    for (float alpha = 1; alpha > FADE_STEP; alpha -= FADE_STEP) {
        SetAlpha(m_dannat, alpha);
        co_yield nullptr;
    }
    SetShown(m_dannat, false);

    // The backdrop stays up until the font routine has ended as well; an empty handle means there
    // is nothing to wait for.
    if (m_LoadFontCoroutine)
        co_yield m_LoadFontCoroutine.Lock();
    SetShown(m_white, false);
    co_yield New<WaitForSeconds>(HOLD_SECONDS);
    // Comes last, so a replay that stops this routine earlier also puts it off until the new one
    // gets here.
    Launcher::Inst().CanLoadLogin = true;
}

Routine CLaunchCtrl::LoadDefaultFont(std::string path, FontCallback callback) {
    HOTFIX_ROUTINE(CLaunchCtrl, LoadDefaultFont, path, callback);
    co_yield LoadFromBundle(ToLower(path), callback);
}

Routine CLaunchCtrl::LoadFromBundle(std::string path, FontCallback callback) {
    HOTFIX_ROUTINE(CLaunchCtrl, LoadFromBundle, path, callback);
    // For the default font this asks for "assets/res/ui/font/default.ttf.assetbundle" in the
    // packed game, whatever the patch store holds.
    const std::string url = Patch::PluginCommonInfo::PackagedUrl(path + ".assetbundle");
    co_yield WebRequest::Get(url);
    co_yield nullptr;
}

Routine CLaunchCtrl::LoadFromResource(std::string path, FontCallback callback) {
    HOTFIX_ROUTINE(CLaunchCtrl, LoadFromResource, path, callback);
    co_yield nullptr;
}

void CLaunchCtrl::OnLoadFontFinish(Font* font) {
    HOTFIX(CLaunchCtrl, OnLoadFontFinish, font);
    m_LaunchWnd->Init(font);
}

CSplash::CSplash() {
    HOTFIX_CTOR(CSplash);
}

void CSplash::OnStart() {
    HOTFIX(CSplash, OnStart);
    LaunchGame();
}

void CSplash::LaunchGame() {
    HOTFIX(CSplash, LaunchGame);
    // The start, the end of the video and the time limit all lead here; the first to come does the
    // switch and the rest return.
    if (std::exchange(gameLaunched, true))
        return;
    // Off before on: an object that is in both lists ends up active.
    SetAllActive(deactiveWhenDone, false);
    SetAllActive(activeWhenDone, true);
}

void CSplash::onPlayDone() {
    HOTFIX(CSplash, onPlayDone);
    Core::CLogMgr::Log("splash:done");
    LaunchGame();
}

void CSplash::WaitedMaxTime() {
    HOTFIX(CSplash, WaitedMaxTime);
    Core::CLogMgr::Log("splash:WaitedMaxTime");
    LaunchGame();
}

} // namespace Quill::Launch
