#pragma once
// A calendar date in the device's local time (no time of day): the calendar
// counts local days, unlike the day clock of the wheel, which counts UTC days.
#include <cstdint>
#include <string>

struct CalendarDate {
    std::int32_t year = 1;
    std::int32_t month = 1;  // 1..12
    std::int32_t day = 1;    // 1..DaysInMonth

    bool operator==(const CalendarDate&) const = default;
    auto operator<=>(const CalendarDate&) const = default;

    // Today in local time (the engine's clock, which tests and automation can pin).
    static CalendarDate Today();

    // 28..31; 0 for a month outside 1..12.
    static std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);
    static bool IsLeapYear(std::int32_t year);
    // A real date of the Gregorian calendar (year 1..9999).
    bool IsValid() const;

    // Month steps keep the day of the month, clamped to the target month's
    // length (31 March minus one month is the last day of February).
    CalendarDate AddMonths(std::int32_t months) const;
    // Same month of the same year.
    bool SameMonthAs(const CalendarDate& other) const { return year == other.year && month == other.month; }
    // 0 = Monday .. 6 = Sunday.
    std::int32_t WeekdayFromMonday() const;
    // Days since 1 January of year 1 (for seeds and day counts).
    std::int64_t DayNumber() const;

    // "7/3/2024 00:00:00": the text the logs show a date in.
    std::string ToText() const;
};
