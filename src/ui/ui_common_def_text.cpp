/*
 * Turns numbers, second counts, dates and strings into the short texts that windows show. The
 * functions work independently of each other: each starts with a hotfix line carrying its own
 * name, then computes from its arguments, and the one thing kept between calls is a shared string
 * builder. Big numbers are cut down to a unit looked up by key, and both time formats go through
 * Clock. The text functions count or cut in UTF-16 units or code points, never in UTF-8 bytes.
 */
#include "core/extensions.h"
#include "core/local_string.h"
#include "script/hotfix.h"
#include "toolkit/label.h"
#include "ui/ui_common_def.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quill::UI {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 24 * 3600;
constexpr std::uint64_t HUNDRED_MILLION = 100'000'000;

// A count of seconds read as a time of day, so that whole days drop out.
struct Clock {
    int hours;
    int minutes;
    int seconds;

    // Negative counts are raised to zero first. A count of 90061 leaves 3661 after the whole day
    // is taken off, which gives 1 hour, 1 minute and 1 second.
    explicit Clock(int count) {
        const std::int64_t of = std::max(count, 0) % SECONDS_PER_DAY;
        hours = static_cast<int>(of / 3600);
        minutes = static_cast<int>(of / 60 % 60);
        seconds = static_cast<int>(of % 60);
    }
};

std::string Unit(std::string_view key) {
    return Core::LocalString::GetString(key);
}

std::string NumberText(double value) {
    return fmt::format("{}", value);
}

} // namespace

StringBuilder& CUICommonDef::CommonStringBuilder() {
    HOTFIX_STATIC(CUICommonDef, CommonStringBuilder);
    // Created on first use and never deleted, so it outlives other statics. It is handed out as
    // the last caller left it.
    static StringBuilder& builder = *new StringBuilder;
    return builder;
}

std::string CUICommonDef::GetShortExpStr(std::uint64_t expVal) {
    HOTFIX_STATIC(CUICommonDef, GetShortExpStr, expVal);
    if (expVal <= 99'999'999)
        return std::to_string(expVal);
    // Integer division cuts rather than rounds: 123,456,789 becomes 12345 and the unit.
    return std::to_string(expVal / 10'000) + Unit("万");
}

std::string CUICommonDef::ConvertLargeNumber2String(std::uint64_t number) {
    HOTFIX_STATIC(CUICommonDef, ConvertLargeNumber2String, number);
    if (number < HUNDRED_MILLION)
        return std::to_string(number);
    std::string text = std::to_string(number / HUNDRED_MILLION);
    // One decimal digit, cut and not rounded, and none at all when it would be 0: 1,250,000,000
    // gives 12.5, while 1,205,000,000 leaves a rest of 5,000,000 and gives plain 12.
    if (const std::uint64_t rest = number % HUNDRED_MILLION; rest > 9'999'999)
        text += "." + std::to_string(rest / 10'000'000);
    return text + Unit("亿");
}

std::string CUICommonDef::ConvertDouble2String(double d, int numOfDecimalDigits) {
    HOTFIX_STATIC(CUICommonDef, ConvertDouble2String, d, numOfDecimalDigits);
    if (d < 1e8)
        return NumberText(Core::Extensions::Truncate(d, numOfDecimalDigits));
    const double q = d / 1e8;
    // fmt rejects a negative precision, hence the lower bound.
    const int digits = std::clamp(numOfDecimalDigits, 0, 15);
    // A fraction smaller than the last digit to be shown is dropped whole. With two digits, 2.5
    // prints as 2.50, but 2.001 is below the 0.01 step and loses its decimals.
    std::string text = std::abs(q - std::floor(q)) >= std::pow(0.1, numOfDecimalDigits)
                           ? fmt::format("{:.{}f}", q, digits)
                           : NumberText(std::trunc(q));
    return text + Unit("亿");
}

std::string CUICommonDef::SecondsToTimeString(int seconds, bool showSeconds) {
    HOTFIX_STATIC(CUICommonDef, SecondsToTimeString, seconds, showSeconds);
    const Clock clock(seconds);
    if (showSeconds)
        return fmt::format("{:02}:{:02}:{:02}", clock.hours, clock.minutes, clock.seconds);
    return fmt::format("{:02}:{:02}", clock.hours, clock.minutes);
}

std::string CUICommonDef::FormatTime(int seconds) {
    HOTFIX_STATIC(CUICommonDef, FormatTime, seconds);
    const Clock clock(seconds);
    // Tests the raw count, not the clock, so exactly 86400 seconds still prints in the long form,
    // as 00:00:00.
    if (seconds < 3600)
        return fmt::format("{:02}:{:02}", clock.minutes, clock.seconds);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours, clock.minutes, clock.seconds);
}

bool CUICommonDef::IsInSameWeek(DateTime dtmS, DateTime dtmE) {
    HOTFIX_STATIC(CUICommonDef, IsInSameWeek, dtmS, dtmE);
    // Whole calendar days, not the span: 23:00 on a Sunday and 01:00 on the Monday are a day apart.
    const double days = dtmE.Date().SecondsSince(dtmS.Date()) / SECONDS_PER_DAY;
    // Weeks start on Monday, with Sunday counted as day 7. For a dtmE on Wednesday (3), the Monday
    // before is 2 days back and passes, while the Sunday before is 3 days back and fails.
    const int weekday = dtmE.DayOfWeek() == 0 ? 7 : dtmE.DayOfWeek();
    return days < 7 && days < weekday;
}

int CUICommonDef::GetStrByteLength(const NullableText& str) {
    HOTFIX_STATIC(CUICommonDef, GetStrByteLength, str);
    if (!str)
        return 0;
    int length = 0;
    // A character outside the basic plane is two UTF-16 units and so adds 4.
    ForEachUtf16Unit(*str, [&](char16_t unit) { length += unit < 128 ? 1 : 2; });
    return length;
}

int CUICommonDef::GetStrChsLength(const NullableText& str) {
    HOTFIX_STATIC(CUICommonDef, GetStrChsLength, str);
    // Rounds up, so one ASCII letter beside one wide character, 3 in all, counts as 2.
    return (GetStrByteLength(str) + 1) / 2;
}

std::string CUICommonDef::NumberToLetter(int number, bool toLower) {
    HOTFIX_STATIC(CUICommonDef, NumberToLetter, number, toLower);
    // Zero-based: 0 is A and 25 is Z. The range is not checked, so callers must keep to it.
    return ToUtf8(std::u16string(1, static_cast<char16_t>((toLower ? u'a' : u'A') + number)));
}

std::string CUICommonDef::GetVerticalLayoutText(const std::string& plainText, bool left2Right) {
    HOTFIX_STATIC(CUICommonDef, GetVerticalLayoutText, plainText, left2Right);
    // Each input line becomes one column. "ab#rc" makes the columns "ab" and "c", read out as the
    // rows "ac" and "b ", or "ca" and " b" when reversed. Starting with one column keeps back()
    // valid from the first character.
    std::vector<std::u32string> columns(1);
    for (const char32_t ch : ToUtf32(ReplaceAll(plainText, "#r", "\n"))) {
        if (ch == U'\n')
            columns.emplace_back();
        else
            columns.back() += ch;
    }
    if (!left2Right)
        std::ranges::reverse(columns);
    std::size_t rows = 0;
    for (const std::u32string& column : columns)
        rows = std::max(rows, column.size());
    std::u32string text;
    for (std::size_t row = 0; row < rows; ++row) {
        // Short columns are padded with spaces, or the columns after them would slide sideways.
        for (const std::u32string& column : columns)
            text += row < column.size() ? column[row] : U' ';
        text += U'\n';
    }
    return ToUtf8(text);
}

void CUICommonDef::SetClampLabelText(Vellum::ToolkitLabel* label, const NullableText& text) {
    HOTFIX_STATIC(CUICommonDef, SetClampLabelText, label, text);
    if (!label || !text)
        return;
    label->SetText(*text);
    std::string fitted;
    if (label->Wrap(*text, fitted))
        return;
    const std::u32string part = ToUtf32(fitted);
    // Gives up the last fitted character for the dots. With fewer than two fitted characters, the
    // full text set above stays.
    if (part.size() >= 2)
        label->SetText(ToUtf8(std::u32string_view(part).substr(0, part.size() - 1)) + "...");
}

} // namespace Quill::UI
