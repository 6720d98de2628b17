/*
 * Turns a text into a point in time in two steps that share one shrinking view. TakeDate cuts a
 * leading date off the text, and AtTime must then match the whole of what is left as a time.
 * ParseDateTime joins them, fills in `today` for a missing date and turns an out-of-range error
 * into an empty result.
 */
#include "game/date_parser.h"

#include "base/numbers.h"
#include "base/pattern.h"
#include "base/text.h"

namespace Quill::Game {
namespace {

// No date is longer, and no search of a text this short can run away.
constexpr std::size_t MAX_LENGTH = 100;

// An optional group that took no part in the match, such as missing seconds, counts as 0.
int NumberOf(std::string_view digits) {
    return ParseNumber<int>(digits).value_or(0);
}

// Takes a date off the front of `text`. One that does not exist raises.
std::optional<DateTime> TakeDate(std::string_view& text) {
    struct Form {
        Pattern pattern;
        int year, month, day;
    };
    // The three numbers are the capture groups of year, month and day. The second form puts the
    // month first, so 1/2/2020 is the 2nd of January. The lookahead after T refuses a date that
    // ends in a bare T.
    static const Form FORMS[] = {
        {Pattern(R"(^([0-9]{4})[-/.年]([0-9]{1,2})[-/.月]([0-9]{1,2})(?:日\s*|T(?=.)|\s+|$))"), 1, 2, 3},
        {Pattern(R"(^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})(?:\s+|$))"), 3, 1, 2},
    };
    for (const Form& form : FORMS) {
        if (const std::optional<PatternMatch> found = form.pattern.Search(text)) {
            const PatternMatch& parts = *found;
            // The separator after the date goes too, so AtTime starts at the hour. Without a match
            // the text stays whole and may still be a time alone.
            text.remove_prefix(parts.End());
            return DateTime(NumberOf(parts[form.year]), NumberOf(parts[form.month]), NumberOf(parts[form.day]));
        }
    }
    return std::nullopt;
}

std::optional<DateTime> AtTime(DateTime day, std::string_view text, int zoneSeconds) {
    // The values are the numbers of the capture groups in TIME, so a group added to the pattern
    // shifts the ones after it.
    enum { HOUR = 1, MINUTE, SECOND, FRACTION, HALF, ZONE, SIGN, ZONE_HOURS, ZONE_MINUTES };
    static const Pattern TIME(R"((?i)^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(\.[0-9]+)?)?\s*(?:([AP])M)?\s*)"
                              R"((Z|([-+])(0[0-9]|1[0-4]):?([0-5][0-9]))?$)");
    const std::optional<PatternMatch> found = TIME.Search(text);
    if (!found)
        return std::nullopt;
    const PatternMatch& parts = *found;

    int hour = NumberOf(parts[HOUR]);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 ignores the mark, so
    // 15:00 PM is still 15.
    if (!parts[HALF].empty() && hour <= 12)
        hour = hour % 12 + (ToUpper(parts[HALF]) == "P" ? 12 : 0);
    double shift = ParseNumber<double>(parts[FRACTION]).value_or(0);
    if (!parts[ZONE].empty()) {
        const int offset = (NumberOf(parts[ZONE_HOURS]) * 60 + NumberOf(parts[ZONE_MINUTES])) * 60;
        // The stated offset is taken off to reach UTC and the wanted zone added. With zoneSeconds
        // 0, 03:04+08:00 shifts by -28800 seconds, to 19:04 on the day before. Z has no digits and
        // gives offset 0.
        shift += zoneSeconds - (parts[SIGN] == "-" ? -offset : offset);
    }
    return DateTime(day.Year(), day.Month(), day.Day(), hour, NumberOf(parts[MINUTE]), NumberOf(parts[SECOND]))
        .AddSeconds(shift);
}

} // namespace

std::optional<DateTime> ParseDateTime(std::string_view text, DateTime today, int zoneSeconds) try {
    text = Trim(text);
    // The length is measured after trimming, so surrounding blanks do not count.
    if (text.size() > MAX_LENGTH)
        return std::nullopt;
    const std::optional<DateTime> date = TakeDate(text);
    // An empty rest returns the date as it is, which for an empty input is no date at all.
    return text.empty() ? date : AtTime(date.value_or(today), text, zoneSeconds);
} catch (const std::out_of_range&) {
    return std::nullopt;
}

} // namespace Quill::Game
