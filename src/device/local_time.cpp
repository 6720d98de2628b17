/*
 * Converts between local date times and Unix seconds, handling whole seconds and the fraction
 * apart because `mktime` knows whole seconds only.
 */
#include "device/local_time.h"

#include <cmath>
#include <ctime>

namespace Quill::Device {

double LocalToUnixSeconds(DateTime local) {
    std::tm fields{};
    // `std::tm` counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    // The zone's rules say whether summer time applies on that date.
    fields.tm_isdst = -1;
    const std::time_t whole = std::mktime(&fields);
    const double fraction =
        local.SecondsSince(local.Date().AddSeconds(local.Hour() * 3600.0 + local.Minute() * 60.0 + local.Second()));
    return static_cast<double>(whole) + fraction;
}

DateTime UnixSecondsToLocal(double seconds) {
    // Rounding down keeps the fraction positive before 1970 too: -0.25 splits into -1 and 0.75.
    const double whole = std::floor(seconds);
    return DateTime::UnixEpoch().AddSeconds(whole).ToLocalTime().AddSeconds(seconds - whole);
}

} // namespace Quill::Device
