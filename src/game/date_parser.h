#pragma once

#include "base/date_time.h"

#include <string_view>

namespace Quill::Game {

// Reads a date, a time or both, the same in every locale; nothing for any other text.
//
// A date is 2020-01-02, 2020/1/2, 2020.1.2, 2020年1月2日 or 1/2/2020. A time is 3:04, 03:04:05 or 03:04:05.678, perhaps
// with AM or PM, and on its own belongs to `today`. One that ends in Z or +08:00 is moved to the zone that lies
// `zoneSeconds` east of UTC.
std::optional<DateTime> ParseDateTime(std::string_view text, DateTime today, int zoneSeconds);

} // namespace Quill::Game
