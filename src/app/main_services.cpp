// What `Main` offers to scripts and to the activity.

#include "app/main_behaviour.h"
#include "base/numbers.h"
#include "core/client_version.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "core/tick_mgr.h"
#include "engine/clock.h"
#include "engine/java.h"
#include "engine/platform.h"
#include "script/convert.h"
#include "script/hotfix.h"

namespace Quill::App {
namespace {

// At this scale a second of game time takes 1 / 0.4 = 2.5 real seconds.
constexpr float BULLET_TIME_SCALE = 0.4f;

} // namespace

int Main::EngineVersion() const {
    HOTFIX(Main, EngineVersion);
    return Core::CClientVersion::EngineVersion();
}

int Main::GameVersion() const {
    HOTFIX(Main, GameVersion);
    return Core::CClientVersion::GameVersion();
}

int Main::PatchVersion() const {
    HOTFIX(Main, PatchVersion);
    return Core::CClientVersion::PatchVersion();
}

// A field to scripts, so it has no slot.
Plinth::JavaObject* Main::currentActivity() const {
    return m_CurrentActivity.Get();
}

void Main::TryExit() {
    HOTFIX(Main, TryExit);
    if (m_CurrentActivity)
        m_CurrentActivity->Call("tryExit");
}

void Main::Message(const std::string& code) {
    HOTFIX(Main, Message, code);
    Core::CLogMgr::Log("=====Message from java: " + code);
    // The name is looked up afresh for each message and must match the scripts' spelling, odd as
    // it is. Without such a function the message is just logged.
    if (const Script::Function receiver = Core::Lua::Inst().GetFuncByName("AndriodMessage"))
        receiver.Call(code);
}

void Main::Vibrate(int count, std::uint32_t interval) {
    HOTFIX(Main, Vibrate, count, interval);
    // The old tick goes first, since overwriting the member would leave it running with nothing to
    // stop it by.
    DestroyVibrateTick();
    // A count of 3 stays 3, a negative one becomes 1, and 0 becomes nullopt, which stands for
    // endless.
    m_VibrationsLeft = count != 0 ? std::optional(std::max(count, 1)) : std::nullopt;
    m_VibrateTick = Core::CTickMgr::Register({this, &Main::VibrateOnce}, interval, Core::ETickType::Loop);
}

void Main::VibrateOnce() {
    Plinth::Platform::Vibrate();
    // From 3 the count goes 2, 1, 0, so the third vibration removes the tick.
    if (m_VibrationsLeft && --*m_VibrationsLeft <= 0)
        DestroyVibrateTick();
}

void Main::DestroyVibrateTick() {
    HOTFIX(Main, DestroyVibrateTick);
    Core::CTickMgr::UnRegisterTick(std::exchange(m_VibrateTick, nullptr));
}

void Main::BeginBulletTime(float duration) {
    HOTFIX(Main, BeginBulletTime, duration);
    // Without this the tick of an earlier slow motion would end the new one too soon.
    Core::CTickMgr::UnRegisterTick(m_BulletTimeTick);
    Plinth::Clock::SetTimeScale(BULLET_TIME_SCALE);
    // Seconds become milliseconds, so 1.5 gives 1500. A plain cast of a value outside the unsigned
    // range would be undefined.
    m_BulletTimeTick = Core::CTickMgr::Register({this, &Main::EndBulletTime}, Saturate<std::uint32_t>(duration * 1000),
                                                Core::ETickType::Once);
}

void Main::EndBulletTime() {
    HOTFIX(Main, EndBulletTime);
    // A scale within 0.01 of normal is left alone; a larger difference is reset, whoever set it.
    if (std::abs(Plinth::Clock::TimeScale() - 1) > 0.01f)
        Plinth::Clock::SetTimeScale(1);
}

void Main::UpdateClearLuaRef() {
    HOTFIX(Main, UpdateClearLuaRef);
}

void Main::OnQRReadFinish(const NullableText& result) {
    HOTFIX(Main, OnQRReadFinish, result);
}

void Main::ServerDebug(const NullableText& type, const std::optional<Bytes>& arg) {
    HOTFIX(Main, ServerDebug, type, arg);
}

} // namespace Quill::App
