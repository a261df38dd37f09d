/*
 * Turns UTC clock readings into day numbers, spans and a comparison with a saved day. Operations
 * that take `cachedNow` get their time from Now, which refreshes or reuses one reading shared by
 * the whole process behind a mutex. Dates are reduced to whole days since 1970, so differences
 * hold across year ends. SaveCurrentDay writes the day and year to the preferences;
 * CountDaysPassed reads them back for both IsNewDay and DayPassed.
 */
#include "wheel/TimeManagement.h"

#include <cstdio>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace PelmorGames {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Guards g_cachedNow. Callers receive a copy, so the lock is not held while they calculate.
std::mutex g_cacheMutex;
std::optional<engine::DateTime> g_cachedNow;

// 2000 is a leap year because 400 divides it; 1900 is not, as only the exception for centuries
// applies.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

// Days since 1970-01-01 of the given day of the given year.
std::int64_t DayNumber(int year, int dayOfYear) {
    // Only the year is set; month and day come from DateTime's defaults. The day of the year
    // counts from 1, hence the - 1 below: day 32 of 1970 gives 0 + 32 - 1 = 31.
    engine::DateTime firstOfJanuary;
    firstOfJanuary.year = year;
    return engine::Clock::FromUtc(firstOfJanuary) / kSecondsPerDay + dayOfYear - 1;
}

std::int64_t DayNumber(const engine::DateTime& time) { return DayNumber(time.year, time.dayOfYear); }

engine::DateTime AtTime(const engine::DateTime& day, int hours, int minutes, int seconds) {
    engine::DateTime at = day;
    at.hour = hours;
    at.minute = minutes;
    at.second = seconds;
    // Through seconds and back, so that the day of the year and of the week
    // agree with the date, and an hour of 24 or more moves on a day.
    return engine::Clock::ToUtc(engine::Clock::FromUtc(at));
}

}  // namespace

std::optional<engine::DateTime> TimeManagement::CachedNowDate() {
    std::lock_guard lock(g_cacheMutex);
    return g_cachedNow;
}

void TimeManagement::ResetCacheForTests() {
    std::lock_guard lock(g_cacheMutex);
    g_cachedNow.reset();
}

engine::DateTime TimeManagement::Now(bool cachedNow) {
    std::lock_guard lock(g_cacheMutex);
    // The cache is filled whichever way this goes, so the dereference below is valid. A fresh
    // reading also replaces what later cached calls will see.
    if (!cachedNow || !g_cachedNow) g_cachedNow = engine::Clock::UtcNow();
    return *g_cachedNow;
}

std::string TimeManagement::Format(const engine::DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

void TimeManagement::SaveCurrentDay(bool cachedNow) {
    // One reading serves both keys, so the day and the year cannot come from different sides of a
    // New Year.
    const engine::DateTime now = Now(cachedNow);
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(K_DAY, now.dayOfYear);
    prefs.SetInt(K_DAY_YEAR, now.year);
}

std::int32_t TimeManagement::CountDaysPassed(const engine::DateTime& now) {
    engine::Preferences& prefs = engine::Preferences::Shared();
    // -1 marks a missing key: it fails the range test below but skips the warning that a damaged
    // value gets.
    const int last = prefs.HasKey(K_DAY) ? prefs.GetInt(K_DAY) : -1;
    engine::Log::Info("LAST DAY: " + std::to_string(last));
    engine::Log::Info("TODAY: " + std::to_string(now.dayOfYear));
    if (last < 1 || last > 366) {
        if (last != -1) engine::Log::Warning("time: saved day " + std::to_string(last) + " is not a day of the year");
        // At least 2, since days count from 1, so IsNewDay is true here; on day 40 the result is
        // 41.
        return now.dayOfYear + 1;
    }
    int year = prefs.GetInt(K_DAY_YEAR);
    // On day 10 of 2025, a saved day 360 without a usable year is placed in 2024 and a saved day 5
    // in 2025.
    if (!prefs.HasKey(K_DAY_YEAR) || year < 1970 || year > 9999) {
        // Saved without its year: the latest such day not after today.
        year = last <= now.dayOfYear ? now.year : now.year - 1;
    }
    // Day 366 in a year of 365 days is pulled back to 365; left alone it would count as January 1
    // of the next year.
    const int lastInYear = last <= DaysInYear(year) ? last : DaysInYear(year);
    const std::int64_t passed = DayNumber(now) - DayNumber(year, lastInYear);
    return static_cast<std::int32_t>(passed);
}

// Tests for a difference, not for a positive count, so a clock set back also makes a new day.
bool TimeManagement::IsNewDay(bool cachedNow) { return CountDaysPassed(Now(cachedNow)) != 0; }

std::int32_t TimeManagement::DayPassed(bool cachedNow) { return CountDaysPassed(Now(cachedNow)); }

engine::DateTime TimeManagement::TodayAtTime(int hours, int minutes, int seconds, bool cachedNow) {
    const engine::DateTime at = AtTime(Now(cachedNow), hours, minutes, seconds);
    engine::Log::Info("TODAY AT: " + Format(at));
    return at;
}

engine::DateTime TimeManagement::TomorrowAtTime(int hours, int minutes, int seconds, bool cachedNow) {
    const engine::DateTime now = Now(cachedNow);
    // Adding to the day number, not to the day of the month, carries over month and year ends:
    // December 31 leads to January 1.
    const engine::DateTime tomorrow = engine::Clock::ToUtc((DayNumber(now) + 1) * kSecondsPerDay);
    const engine::DateTime at = AtTime(tomorrow, hours, minutes, seconds);
    engine::Log::Info("TOMORROW AT: " + Format(at));
    return at;
}

std::chrono::seconds TimeManagement::TimeLeftBeforeMidnight(bool cachedNow) {
    const engine::DateTime now = Now(cachedNow);
    engine::Log::Info("NOW H:" + std::to_string(now.hour) + " M:" + std::to_string(now.minute) +
                      " S:" + std::to_string(now.second));
    // The same "now" on both sides, so that a cached time gives a consistent span.
    const engine::DateTime midnight = TomorrowAtTime(0, 0, 0, true);
    // At 23:59:59 this is 1 s and at 00:00:00 it is 86400 s; it does not come out as 0, because
    // the target lies on the following day.
    const std::chrono::seconds left{engine::Clock::FromUtc(midnight) - engine::Clock::FromUtc(now)};
    const auto total = left.count();
    engine::Log::Info("H:" + std::to_string(total / 3600) + " M:" + std::to_string(total / 60 % 60) +
                      " S:" + std::to_string(total % 60));
    return left;
}

std::int64_t TimeManagement::TodayNumber(bool cachedNow) { return DayNumber(Now(cachedNow)); }

}  // namespace PelmorGames
