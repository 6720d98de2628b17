#pragma once

#include "base/date_time.h"

namespace Quill::Device {

// Between a local date and time and seconds since 1970-01-01 00:00 UTC, with the zone's offset for that date, so
// that a summer date is not an hour out. Fractions of a second are kept.
double LocalToUnixSeconds(DateTime local);
DateTime UnixSecondsToLocal(double seconds);

} // namespace Quill::Device
