#pragma once

#include "base/date_time.h"
#include "base/object.h"

#include <string_view>

namespace Quill::Game {

// The server's wall clock, carried forward in real time from what the scripts last reported. Time stamps are Unix
// seconds, and dates are those of UTC+8 wherever the device is. Main thread only.
class CServerTimeMgr final : public Object {
public:
    static CServerTimeMgr& Inst();
    static DateTime UtcStart() { return DateTime::UnixEpoch(); }

    static DateTime ConvertTimeStampToZone8Time(double timeStamp);
    static double GetTimeStamp(DateTime dt);
    // Reads a date, a time of today or both; see `ParseDateTime`. On failure `date` is the default.
    static bool TryGetTime(std::optional<std::string_view> timeString, DateTime& date);

    // The clock jumps to this time, backwards too.
    void UpdateServerTime(double serverTimestamp);
    double timeStamp() const;
    DateTime GetZone8Time() const;

    // Milliseconds since the first call, as the sum of the whole milliseconds between calls.
    double GetProcessTime();

private:
    CServerTimeMgr();

    double m_ServerTimestamp = 0;
    double m_UpdateTime = 0;
    std::optional<double> m_WatchStart;
    double m_ProcessTime = 0;
};

} // namespace Quill::Game
