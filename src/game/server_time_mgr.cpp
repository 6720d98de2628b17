/*
 * Keeps the server's time by storing the last reported stamp beside the device's real time at that
 * moment, then adding the real time elapsed since. Every conversion to or from a date goes through
 * the same eight-hour shift, so stamps stay in UTC while dates read as UTC+8.
 */
#include "game/server_time_mgr.h"

#include "engine/clock.h"
#include "game/date_parser.h"
#include "script/hotfix.h"

#include <cmath>

namespace Quill::Game {
namespace {

constexpr int ZONE_SECONDS = 8 * 60 * 60;

} // namespace

CServerTimeMgr::CServerTimeMgr() {
    HOTFIX_CTOR(CServerTimeMgr);
}

CServerTimeMgr& CServerTimeMgr::Inst() {
    HOTFIX_STATIC(CServerTimeMgr, Inst);
    static CServerTimeMgr& inst = *new CServerTimeMgr;
    return inst;
}

// The shift is added to the stamp itself: stamp 0 gives 08:00 on 1 January 1970. `GetTimeStamp`
// undoes this by measuring from that same 08:00.
DateTime CServerTimeMgr::ConvertTimeStampToZone8Time(double timeStamp) {
    HOTFIX_STATIC(CServerTimeMgr, ConvertTimeStampToZone8Time, timeStamp);
    return UtcStart().AddSeconds(timeStamp + ZONE_SECONDS);
}

double CServerTimeMgr::GetTimeStamp(DateTime dt) {
    HOTFIX_STATIC(CServerTimeMgr, GetTimeStamp, dt);
    return dt.SecondsSince(UtcStart().AddSeconds(ZONE_SECONDS));
}

bool CServerTimeMgr::TryGetTime(std::optional<std::string_view> timeString, DateTime& date) {
    HOTFIX_STATIC(CServerTimeMgr, TryGetTime, timeString, Script::Out(date));
    // "Today" comes from the device's clock, not from the reported server time.
    const DateTime today = ConvertTimeStampToZone8Time(static_cast<double>(Plinth::Clock::UnixMilliseconds()) / 1000);
    const std::optional<DateTime> parsed = ParseDateTime(timeString.value_or(""), today, ZONE_SECONDS);
    date = parsed.value_or(DateTime());
    return parsed.has_value();
}

void CServerTimeMgr::UpdateServerTime(double serverTimestamp) {
    HOTFIX(CServerTimeMgr, UpdateServerTime, serverTimestamp);
    m_ServerTimestamp = serverTimestamp;
    m_UpdateTime = Plinth::Clock::RealTime();
}

double CServerTimeMgr::timeStamp() const {
    HOTFIX(CServerTimeMgr, timeStamp);
    return m_ServerTimestamp + (Plinth::Clock::RealTime() - m_UpdateTime);
}

DateTime CServerTimeMgr::GetZone8Time() const {
    HOTFIX(CServerTimeMgr, GetZone8Time);
    return ConvertTimeStampToZone8Time(timeStamp());
}

double CServerTimeMgr::GetProcessTime() {
    HOTFIX(CServerTimeMgr, GetProcessTime);
    const double now = Plinth::Clock::RealTime();
    // The first call adds 0, as `m_WatchStart` is still empty. Fractions are dropped per call: two
    // gaps of 1.5 ms add 2, not 3.
    m_ProcessTime += std::floor((now - m_WatchStart.value_or(now)) * 1000);
    m_WatchStart = now;
    return m_ProcessTime;
}

} // namespace Quill::Game
