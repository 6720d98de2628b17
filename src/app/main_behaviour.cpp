/*
 * Drives the client from the engine's callbacks. OnCreate starts the network thread, the ticks and
 * the resources; OnUpdate then advances the main-thread work once a frame and may sleep to hold a
 * lower frame rate; OnDestroy takes the services down again. The back key is handled inside
 * OnUpdate, ahead of the ticks, and the sleep length is carried from frame to frame in
 * m_LimitFPSSleep.
 */
#include "app/main_behaviour.h"

#include "base/numbers.h"
#include "core/app_client.h"
#include "core/coroutine_mgr.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "core/setting.h"
#include "core/tick_mgr.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/java.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "game/player_settings.h"
#include "net/network_mgr_main_thread.h"
#include "net/network_mgr_network_thread.h"
#include "net/server_conn_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "ui/back_key.h"

namespace Quill::App {

using namespace Plinth;

Main::Main() {
    HOTFIX_CTOR(Main);
}

Main* Main::Inst() {
    HOTFIX_STATIC(Main, Inst);
    return s_Inst.Get();
}

void Main::OnCreate() {
    HOTFIX(Main, OnCreate);
    Core::CAppClient::SetCurrentLevelName(Scene::Name());
    // From here on Inst answers with this object.
    s_Inst = this;
    Owner().KeepAcrossScenes();
    Clock::SetTargetFrameRate(Core::Setting::eDefaultFPS);
    Net::NetworkMgr_NetworkThread::Inst().Start();
    Core::CTickMgr::Init(Core::Setting::eTickInterval);
    Resources::CResourceMgr::Inst().StartUp();
    Screen::neverSleep = true;
    Log::SetEnabled(false);
}

void Main::OnStart() {
    HOTFIX(Main, OnStart);
    m_CurrentActivity = JavaClass::CurrentActivity();
}

void Main::OnUpdate() {
    HOTFIX(Main, OnUpdate);
    if (Input::BackKeyPressed())
        TryClickExit();

    // The fraction of a millisecond is dropped, not carried over.
    const auto ms = Saturate<std::uint32_t>(Clock::DeltaTime() * 1000);
    // A frame of 16.7 ms counts as 16, both for the ticks and for LimitFPS.
    Core::CTickMgr::OnTick(ms);
    Net::NetworkMgr_MainThread::Inst().Loop();
    Core::CCoroutineMgr::Inst().Update();
    UpdateClearLuaRef();

    // With the flag set the frame ends here: nothing sleeps, and m_LimitFPSSleep keeps its last
    // value.
    if (m_bEnableFPSLimit)
        return;
    // Only limits from 1 up to just below the default rate are applied; anything else clears the
    // sleep, so a later limit starts from zero.
    if (const int limit = Game::PlayerSettings::FPSLimit(); limit >= 1 && limit < Core::Setting::eDefaultFPS)
        LimitFPS(static_cast<float>(ms), limit);
    else
        m_LimitFPSSleep = 0;
}

void Main::OnLateUpdate() {
    HOTFIX(Main, OnLateUpdate);
}

void Main::OnFocus(bool hasFocus) {
    HOTFIX(Main, OnFocus, hasFocus);
    Net::CServerConnMgr::Inst().OnFocusChange(hasFocus);
    Core::EventManager::Broadcast(Core::EnumEventType::AppFocusChange, hasFocus);
}

void Main::OnPause(bool paused) {
    HOTFIX(Main, OnPause, paused);
}

void Main::OnQuit() {
    HOTFIX(Main, OnQuit);
    Preferences::Save();
}

// The order matters: the network thread stops first, and the Lua environment goes last, after the
// routines and hot fixes that may still refer to it.
void Main::OnDestroy() {
    HOTFIX(Main, OnDestroy);
    s_IsRunning = false;
    Net::NetworkMgr_NetworkThread::Inst().Stop();
    Core::CLogMgr::Log("Lua OnDestroy");
    StopAllRoutines();
    Script::ReleaseAllHotFix();
    Core::Lua::LuaEnv().Dispose();
}

void Main::TryClickExit() {
    HOTFIX(Main, TryClickExit);
    const UI::IBackKeyWindows* windows = UI::IBackKeyWindows::Current();
    if (!windows)
        return;
    // One shown window from this list swallows the press: neither the top popup nor callBackFunc
    // hears of it.
    for (std::size_t i = 0; i < ignoreWndList.size(); ++i) {
        if (windows->IsWindowShown(ignoreWndList[i]))
            return;
    }
    // A failing window or exit prompt must not cost the frame its ticks and routines.
    bool taken = false;
    const bool ran = Core::LogFailureOf([&] {
        SceneObject* top = windows->TopPopupWindow();
        auto* window = top ? top->GetComponent<UI::IBackKeyWindow>() : nullptr;
        taken = window && !window->ForbidsExit() && window->TryClickBackBtn();
    });
    // The callback runs only when the attempt above raised nothing and no window took the press,
    // so a failing window does not also bring up callBackFunc.
    if (ran && !taken && callBackFunc)
        Core::LogFailureOf(callBackFunc);
}

// A frame's time includes the sleep of the one before, so the sleep settles where frames fill their budget.
void Main::LimitFPS(float lastTime, int fpsLimit) {
    HOTFIX(Main, LimitFPS, lastTime, fpsLimit);
    constexpr float GAIN = 0.3f;
    const float budget = 1000 / static_cast<float>(fpsLimit);
    // With a limit of 30 the budget is 33.3 ms, so a 16 ms frame adds 17.3 * 0.3 = 5.2 ms of
    // sleep. Near the budget the step is still 1 ms, so the sleep keeps moving up and down around
    // it.
    const float change = std::max(1.0f, std::abs(lastTime - budget) * GAIN);
    m_LimitFPSSleep = lastTime > budget ? std::max(0.0f, m_LimitFPSSleep - change) : m_LimitFPSSleep + change;
    // Whole milliseconds are slept, 5 of those 5.2; the fraction stays in m_LimitFPSSleep and
    // counts in later frames.
    if (m_LimitFPSSleep >= 1)
        Clock::Sleep(std::trunc(m_LimitFPSSleep) / 1000.0);
}

} // namespace Quill::App
