/*
 * Gives the scripts one application object whose calls go on to the server clock, the engine and
 * its log. Every member function starts with a hotfix macro that names it and is handed its
 * arguments, so a new one needs the same first line.
 */
#include "game/application.h"

#include "engine/application.h"
#include "engine/log.h"
#include "game/server_time_mgr.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Game {

CApplication::CApplication() {
    HOTFIX_CTOR(CApplication);
}

CApplication& CApplication::Inst() {
    HOTFIX_STATIC(CApplication, Inst);
    // Created on the first call and never deleted, so it stays valid while other statics are
    // destroyed at exit.
    static CApplication& inst = *new CApplication;
    return inst;
}

double CApplication::GetGlobalTime() const {
    HOTFIX(CApplication, GetGlobalTime);
    // The clock counts in seconds: 1.5 becomes 1500 here, and `SetGlobalTime` turns 1500 back into
    // 1.5.
    return CServerTimeMgr::Inst().timeStamp() * 1000;
}

void CApplication::SetGlobalTime(double milliseconds) {
    HOTFIX(CApplication, SetGlobalTime, milliseconds);
    CServerTimeMgr::Inst().UpdateServerTime(milliseconds * 0.001);
}

void CApplication::Quit() {
    HOTFIX(CApplication, Quit);
    Plinth::Application::Quit();
}

bool CApplication::IsEditor() const {
    HOTFIX(CApplication, IsEditor);
    return false;
}

void CApplication::SetCurServerName(std::string_view serverName) {
    HOTFIX(CApplication, SetCurServerName, serverName);
    Plinth::Log::Info(fmt::format("CApplication.SetCurServerName:{}", serverName));
}

void CApplication::SetCurServerId(std::uint32_t serverGroupId) {
    HOTFIX(CApplication, SetCurServerId, serverGroupId);
    Plinth::Log::Info(fmt::format("CApplitcation.SetCurServerId:{}", serverGroupId));
}

void CApplication::SetConn(std::int32_t clientId) {
    HOTFIX(CApplication, SetConn, clientId);
}

} // namespace Quill::Game
