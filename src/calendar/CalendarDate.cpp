/*
 * Does calendar arithmetic on plain year, month and day numbers, taking only today's date from the
 * engine's clock. Month steps work on a running count of months, while weekdays are derived from a
 * running count of days. Month lengths and leap years come from one pair of functions that the
 * validity check and the month steps share.
 */
#include "calendar/CalendarDate.h"

#include "engine/base/Clock.h"

CalendarDate CalendarDate::Today() {
    const engine::DateTime now = engine::Clock::LocalNow();
    return {now.year, now.month, now.day};
}

bool CalendarDate::IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t CalendarDate::DaysInMonth(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which would otherwise read outside kDays.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

bool CalendarDate::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

CalendarDate CalendarDate::AddMonths(std::int32_t months) const {
    // Counts months from year 0 with January as 0. For 31 March 2021 minus one month, 2021 * 12 +
    // 2 - 1 = 24253, which splits into year 2021 and remainder 1, February; the day then drops to
    // 28.
    const std::int64_t index = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
    CalendarDate out;
    out.year = static_cast<std::int32_t>(index / 12);
    out.month = static_cast<std::int32_t>(index % 12) + 1;
    const std::int32_t length = DaysInMonth(out.year, out.month);
    out.day = day > length ? length : day;
    return out;
}

std::int64_t CalendarDate::DayNumber() const {
    // Days from 1 January 1970 (the usual civil-from-days reckoning in
    // 400-year eras), moved so that 1 January of year 1 is 0.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Numbers months from March = 0, so that a leap day falls at the end of the counted year and
    // shifts no other month.
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t fromUnixEpoch = era * 146097 + doe - 719468;
    return fromUnixEpoch + 719162;
}

std::int32_t CalendarDate::WeekdayFromMonday() const {
    // 1 January of year 1 was a Monday in the proleptic Gregorian calendar.
    const std::int64_t n = DayNumber();
    // The second modulo keeps the result within 0 to 6 for negative day numbers too. 1 January
    // 2021 is day 737790, remainder 4, a Friday.
    return static_cast<std::int32_t>(((n % 7) + 7) % 7);
}

std::string CalendarDate::ToText() const {
    return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + " 00:00:00";
}
