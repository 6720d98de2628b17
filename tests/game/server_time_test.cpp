/*
 * Tests the server clock and the dates made from it. The clock is driven by stepping frames of a
 * chosen length; conversions are checked from Lua under a foreign device time zone, and the date
 * parser is run over a table of texts.
 */
#include "game/application.h"
#include "game/bindings/bindings.h"
#include "game/date_parser.h"
#include "game/server_time_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Game {
namespace {

TEST(ServerTime, RunsInRealTimeFromTheLastReport) {
    CServerTimeMgr& clock = CServerTimeMgr::Inst();
    // At half speed the 10 seconds below would count as 5 if the clock followed game time.
    Plinth::Clock::SetTimeScale(0.5f);
    Testing::StepFrames(1, 10);
    EXPECT_EQ(clock.timeStamp(), 10);
    EXPECT_EQ(clock.GetProcessTime(), 0);

    CApplication::Inst().SetGlobalTime(1'600'000'000'000);
    Testing::StepFrames(1, 2.5);
    EXPECT_EQ(CApplication::Inst().GetGlobalTime(), 1'600'000'002'500);
    EXPECT_EQ(clock.GetProcessTime(), 2500);
    // Reports are in milliseconds and fractions are cut off: 2500 + 1.9 gives 2501.
    Testing::StepFrames(1, 0.0019);
    EXPECT_EQ(clock.GetProcessTime(), 2501);
}

TEST(ServerTime, DatesAreThoseOfZone8WhereverTheDeviceIs) {
    // A POSIX zone five hours behind UTC, read by tzset. Time 0 is then 19:00 of the day before on
    // the device, but 08:00 in zone 8.
    setenv("TZ", "WEST5", 1);
    tzset();
    Game::BindGame();
    // The fraction .0625 is 62.5 milliseconds and rounds to 63, so converting back gives .063.
    // Stamps beyond the years a date can hold, and NaN, must raise an error.
    Testing::RunScript(R"(
        local Time = CServerTimeMgr
        assert(Time.ConvertTimeStampToZone8Time(0) == Quill.DateTime(1970, 1, 1, 8, 0, 0))
        assert(Time.UtcStart:ToLocalTime() == Quill.DateTime(1969, 12, 31, 19, 0, 0))

        local date = Time.ConvertTimeStampToZone8Time(1582905600.0625)
        assert(tostring(date) == "2020-02-29 00:00:00" and date.Millisecond == 63 and date.DayOfWeek == 6)
        assert(Time.GetTimeStamp(date) == 1582905600.063)
        for _, stamp in ipairs({ 1e12, -1e11, 1e300, 0 / 0 }) do
            assert(not pcall(Time.ConvertTimeStampToZone8Time, stamp))
        end

        assert(select(2, Time.TryGetTime("2020-02-29")) == date.Date)
        local parsed, zero = Time.TryGetTime(nil)
        assert(not parsed and zero == Quill.DateTime(1, 1, 1)))");
}

TEST(ServerTime, ReadsTheUsualWaysOfWritingADate) {
    const std::pair<const char*, const char*> cases[] = {
        {" 2020-01-02 03:04:05 ", "2020-01-02 03:04:05"},
        {"2020/1/2", "2020-01-02 00:00:00"},
        {"2020年1月2日 3:04", "2020-01-02 03:04:00"},
        {"1/2/2020 12:30 am", "2020-01-02 00:30:00"},
        {"3:04:05.678 PM", "2021-06-07 15:04:05"},
        {"2020-01-02T20:00:00Z", "2020-01-03 04:00:00"},
        {"2020-01-02T00:00:00-01:30", "2020-01-02 09:30:00"},
        {"", ""},
        {"2021-02-29", ""},
        {"2020-01-02 24:00", ""},
        {"2020-01-023:04", ""},
        {"2020-01-02 soon", ""},
        {"9999-12-31T23:00Z", ""},
    };
    for (const auto& [text, expected] : cases) {
        // The given moment supplies the day for a text with only a time. The offset of 8 hours
        // applies to texts that name their own zone: 20:00Z becomes 04:00 the next day, and 23:00Z
        // on the last day of 9999 goes out of range.
        const std::optional<DateTime> parsed = ParseDateTime(text, {2021, 6, 7, 8, 9, 10}, 8 * 3600);
        EXPECT_EQ(parsed ? parsed->ToString() : "", expected) << text;
    }
}

} // namespace
} // namespace Quill::Game
