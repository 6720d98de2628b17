/*
 * Declares the server clock and the application object to scripts. Both are reached through
 * `Inst`, and they share one time: `SetGlobalTime` on the application updates the clock that
 * `timeStamp` reads.
 */
#include "game/application.h"
#include "game/bindings/bindings.h"
#include "game/server_time_mgr.h"
#include "script/bind.h"

namespace Quill::Game {

using namespace Script;

void BindServerTime() {
    // Conversions that need no clock state are static, while the current time is read from the
    // instance. `timeStamp` has no setter, so scripts change it through `UpdateServerTime`.
    Class<CServerTimeMgr>("CServerTimeMgr")
        .StaticProperty("Inst", &CServerTimeMgr::Inst)
        .StaticProperty("UtcStart", &CServerTimeMgr::UtcStart)
        .Static("ConvertTimeStampToZone8Time", &CServerTimeMgr::ConvertTimeStampToZone8Time)
        .Static("GetTimeStamp", &CServerTimeMgr::GetTimeStamp)
        .Static("TryGetTime", &CServerTimeMgr::TryGetTime)
        .Property("timeStamp", &CServerTimeMgr::timeStamp)
        .Method("UpdateServerTime", &CServerTimeMgr::UpdateServerTime)
        .Method("GetZone8Time", &CServerTimeMgr::GetZone8Time)
        .Method("GetProcessTime", &CServerTimeMgr::GetProcessTime);
    // Here time is in milliseconds, a thousand times the clock's own unit.
    Class<CApplication>("CApplication")
        .StaticProperty("Inst", &CApplication::Inst)
        .Method("GetGlobalTime", &CApplication::GetGlobalTime)
        .Method("SetGlobalTime", &CApplication::SetGlobalTime)
        .Method("Quit", &CApplication::Quit)
        .Method("IsEditor", &CApplication::IsEditor)
        .Method("SetCurServerName", &CApplication::SetCurServerName)
        .Method("SetCurServerId", &CApplication::SetCurServerId)
        .Method("SetConn", &CApplication::SetConn);
}

} // namespace Quill::Game
