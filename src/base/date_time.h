#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Quill {

// A calendar date and a time of day in the years 1 to 9999. It carries no zone: whoever makes one says which is meant.
// Leaving the range raises `std::out_of_range`. The default is the start of the year 1.
class DateTime {
public:
    // A tick is 100 ns.
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Nothing where the constructor would raise.
    static std::optional<DateTime> TryMake(int year, int month, int day, int hour, int minute, int second);

    // 1970-01-01 00:00:00.
    static DateTime UnixEpoch();
    static DateTime UtcNow();
    // In the device's zone.
    static DateTime Now();
    // Takes this as UTC.
    DateTime ToLocalTime() const;

    // Since the start of the year 1.
    std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // The start of the day.
    DateTime Date() const;

    // Rounds to the nearest millisecond, halves away from zero.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    // As in "2020-01-02 03:04:05".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace Quill
