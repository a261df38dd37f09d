#pragma once
// The day clock, in universal time: remembers the day the game last went to
// the background and tells how many days have passed since, and gives times
// relative to today and tomorrow.
//
// The day is kept as "Day_key" (the day of the year, 1..366) and, beside it,
// "Day_year_key" (the year), so that a year end or a whole year away is
// counted as the days that really passed. A day saved before the year was
// kept is taken to be the most recent such day of the year.
//
// Each operation's `cachedNow` reuses the time the previous operation took,
// when there is one; the time used is then cached in any case.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Clock.h"

namespace PelmorGames {

class TimeManagement {
public:
    TimeManagement() = delete;

    static constexpr const char* K_DAY = "Day_key";
    static constexpr const char* K_DAY_YEAR = "Day_year_key";

    // The last time any operation took.
    static std::optional<engine::DateTime> CachedNowDate();

    // Stores today as the day of the last save.
    static void SaveCurrentDay(bool cachedNow);
    // Today differs from the saved day (true when none was ever saved).
    static bool IsNewDay(bool cachedNow);
    // Days since the saved day: positive on a later day, 0 the same day,
    // negative when the clock went back; today's day of the year + 1 when no
    // day was ever saved.
    static std::int32_t DayPassed(bool cachedNow);

    // Today (UTC) at the given time; a time past the day's end moves on to the next days.
    static engine::DateTime TodayAtTime(int hours, int minutes, int seconds, bool cachedNow);
    // The calendar day after today at the given time.
    static engine::DateTime TomorrowAtTime(int hours, int minutes, int seconds, bool cachedNow);
    // From now to the next midnight (UTC): 1 s to 24 h.
    static std::chrono::seconds TimeLeftBeforeMidnight(bool cachedNow);

    // Days since 1970-01-01 of today (UTC); a stable name for "this day".
    static std::int64_t TodayNumber(bool cachedNow);

    // "2025-01-31 10:00:00".
    static std::string Format(const engine::DateTime& time);

    // Forgets the cached time (tests).
    static void ResetCacheForTests();

private:
    static engine::DateTime Now(bool cachedNow);
    static std::int32_t CountDaysPassed(const engine::DateTime& now);
};

}  // namespace PelmorGames
