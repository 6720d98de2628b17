/*
 * Registers Main with the script layer, as a class derived from Plinth::Behaviour, in one chain of
 * calls that ties script names to its members.
 */
#include "app/main_behaviour.h"

#include "app/bindings/bindings.h"
#include "engine/java.h"
#include "script/bind.h"

namespace Quill::App {

void BindMain() {
    // Scripts find members by these strings, so renaming one in C++ leaves scripts working only
    // while its string stays the same. Some entries steer the frame code directly:
    // m_bEnableFPSLimit decides whether OnUpdate reaches its limiter, while ignoreWndList and
    // callBackFunc decide what a press of the back key does.
    Script::Class<Main, Plinth::Behaviour>("Quill.Engine.Main")
        .StaticProperty("Inst", &Main::Inst)
        .StaticProperty("IsRunning", &Main::IsRunning)
        .StaticField("m_bEnableFPSLimit", &Main::m_bEnableFPSLimit)
        .StaticField("m_nFPSTarget", &Main::m_nFPSTarget)
        .StaticField("m_nFPSInDark", &Main::m_nFPSInDark)
        .StaticField("s_EnableClearRefList", &Main::s_EnableClearRefList)
        .StaticField("s_EnableFastClearRefList", &Main::s_EnableFastClearRefList)
        .StaticField("ignoreWndList", &Main::ignoreWndList)
        .Field("callBackFunc", &Main::callBackFunc)
        .Property("currentActivity", &Main::currentActivity)
        .Property("EngineVersion", &Main::EngineVersion)
        .Property("GameVersion", &Main::GameVersion)
        .Property("PatchVersion", &Main::PatchVersion)
        .Method("TryExit", &Main::TryExit)
        .Method("Message", &Main::Message)
        .Method("Vibrate", &Main::Vibrate)
        .Method("DestroyVibrateTick", &Main::DestroyVibrateTick)
        .Method("BeginBulletTime", &Main::BeginBulletTime)
        .Method("EndBulletTime", &Main::EndBulletTime)
        .Method("UpdateClearLuaRef", &Main::UpdateClearLuaRef)
        .Method("OnQRReadFinish", &Main::OnQRReadFinish)
        .Method("ServerDebug", &Main::ServerDebug);
}

} // namespace Quill::App
