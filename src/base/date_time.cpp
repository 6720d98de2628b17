/*
 * Holds a moment as one count of ticks since the start of year 1 and derives calendar fields from
 * it with the standard calendar types. Each construction from ticks or from calendar parts ends in
 * the range check of the tick constructor, so the getters can rely on a count that is not negative
 * and stays within year 9999. No time zone is stored, so the caller must know whether a value is
 * UTC or local.
 */
#include "base/date_time.h"

#include "base/numbers.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Quill {
namespace {

namespace chrono = std::chrono;
using Duration = chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
// The end is exclusive: this is the first tick of year 10000.
constexpr Duration RANGE = chrono::sys_days(chrono::year(LAST_YEAR + 1) / 1 / 1) - FIRST_DAY;

chrono::sys_days DayOf(std::int64_t ticks) {
    return FIRST_DAY + chrono::floor<chrono::days>(Duration(ticks));
}

template <class Unit>
int PartOf(std::int64_t ticks, int modulus) {
    // Counts whole units since the start and keeps the remainder. Ninety minutes after midnight on
    // the first day, the hour is 1 % 24 = 1 and the minute 90 % 60 = 30.
    return static_cast<int>(chrono::floor<Unit>(Duration(ticks)).count() % modulus);
}

DateTime InRange(std::optional<DateTime> time) {
    if (!time)
        throw std::out_of_range("there is no such date and time");
    return *time;
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : m_Ticks(ticks) {
    if (ticks < 0 || ticks >= RANGE.count())
        throw std::out_of_range("the date is out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(InRange(TryMake(year, month, day, hour, minute, second))) {}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // Checked before the calendar types see the numbers, because those store a month or day in one
    // byte and could turn a month of 257 into a valid one.
    if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Refuses days that the month lacks: 29 February passes for 2024 but not for 2023.
    if (!date.ok())
        return std::nullopt;
    const Duration time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return DateTime((chrono::sys_days(date) - FIRST_DAY + time).count());
}

DateTime DateTime::UnixEpoch() {
    return {1970, 1, 1};
}

DateTime DateTime::UtcNow() {
    // The system clock counts from 1970. `FIRST_DAY` lies before that, so subtracting it moves the
    // count to year 1.
    return DateTime((chrono::floor<Duration>(chrono::system_clock::now()) - FIRST_DAY).count());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    // Takes the value as UTC, so converting a local time again would add the offset twice. The
    // cast drops the fraction of a second, but only the lookup of the offset uses it; the result
    // keeps the fraction.
    const auto unixTime = static_cast<std::time_t>(SecondsSince(UnixEpoch()));
    std::tm local{};
    localtime_r(&unixTime, &local);
    // The offset is in seconds east of UTC and includes daylight saving at that moment, so 3600
    // gives a time one hour later.
    return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(m_Ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_Ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_Ticks)).day()));
}

int DateTime::Hour() const {
    return PartOf<chrono::hours>(m_Ticks, 24);
}

int DateTime::Minute() const {
    return PartOf<chrono::minutes>(m_Ticks, 60);
}

int DateTime::Second() const {
    return PartOf<chrono::seconds>(m_Ticks, 60);
}

int DateTime::Millisecond() const {
    return PartOf<chrono::milliseconds>(m_Ticks, 1000);
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(chrono::weekday(DayOf(m_Ticks)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(Duration(DayOf(m_Ticks) - FIRST_DAY).count());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Steps are rounded to whole milliseconds: 0.0004 seconds adds nothing, and 1.2346 adds 1235
    // milliseconds.
    const double milliseconds = std::round(seconds * 1000);
    // Written so that NaN fails too.
    if (!(std::abs(milliseconds) * TICKS_PER_MILLISECOND < static_cast<double>(RANGE.count())))
        throw std::out_of_range("the date is out of range");
    // The constructor checks the sum, so an allowed step that leads out of the range still throws.
    return DateTime(m_Ticks + Saturate<std::int64_t>(milliseconds) * TICKS_PER_MILLISECOND);
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Negative when `earlier` is in fact the later one.
    return static_cast<double>(m_Ticks - earlier.m_Ticks) / TICKS_PER_SECOND;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace Quill
