/*
 * Tests the day arithmetic on a pinned clock: days since the saved day, the cached current time,
 * tomorrow at a given hour and the seconds left until UTC midnight. The saved day lives in the
 * shared preferences and the last time taken in a static cache, so both outlast a single test. The
 * DayClock fixture clears them before and after each test and unpins the clock at the end.
 */
#include "wheel/TimeManagement.h"

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"

using PelmorGames::TimeManagement;

namespace {

// The hour defaults to noon, so cases that do not care about the time stay well away from a day
// boundary.
std::int64_t Utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    engine::DateTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    return engine::Clock::FromUtc(time);
}

class DayClock : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override {
        Forget();
        engine::Clock::Unpin();
    }
    // Removes both saved keys and the cached time; clearing just one would let an earlier test
    // change the next result.
    static void Forget() {
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY);
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY_YEAR);
        TimeManagement::ResetCacheForTests();
    }
};

// A missing optional means that the key is not written at all, which differs from a damaged value
// such as 0 or -3.
struct DayCase {
    const char* name;
    std::optional<int> savedDay;   // "Day_key"
    std::optional<int> savedYear;  // "Day_year_key"; absent in saves made before it was kept
    std::int64_t now;
    int expectedDaysPassed;
};

void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

class DayPassedCases : public DayClock, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayPassedCases, CountsTheDaysSinceTheSavedDay) {
    const DayCase& c = GetParam();
    if (c.savedDay) engine::Preferences::Shared().SetInt(TimeManagement::K_DAY, *c.savedDay);
    if (c.savedYear) engine::Preferences::Shared().SetInt(TimeManagement::K_DAY_YEAR, *c.savedYear);
    engine::Clock::Pin(c.now);
    EXPECT_EQ(TimeManagement::DayPassed(false), c.expectedDaysPassed);
    // Any difference counts as a new day, also a negative one from a clock turned back.
    EXPECT_EQ(TimeManagement::IsNewDay(false), c.expectedDaysPassed != 0);
}

// 10 February is day 41 of the year (31 + 10). A saved 38 gives 3, and a saved 50 gives -9. With
// nothing usable saved the result is 42. The year matters for the rest: 2024 has 366 days, so day
// 366 is followed by 1 January 2025 one day later, and the same date a year on is 366 days away
// because 29 February lies between.
INSTANTIATE_TEST_SUITE_P(
    TimeManagement, DayPassedCases,
    ::testing::Values(
        DayCase{"NothingSavedOnTenthOfFebruary", std::nullopt, std::nullopt, Utc(2025, 2, 10), 42},
        DayCase{"SameDay", 41, 2025, Utc(2025, 2, 10, 23, 59, 59), 0},
        DayCase{"NextDay", 40, 2025, Utc(2025, 2, 10, 0, 0, 1), 1},
        DayCase{"AcrossTheYearEnd", 366, 2024, Utc(2025, 1, 1, 0, 0, 0), 1},
        DayCase{"AWholeYearLaterOnTheSameDate", 41, 2024, Utc(2025, 2, 10), 366},
        DayCase{"ClockTurnedBack", 50, 2025, Utc(2025, 2, 10), -9},
        DayCase{"OldSaveWithoutYearSameYear", 38, std::nullopt, Utc(2025, 2, 10), 3},
        DayCase{"OldSaveWithoutYearAcrossTheYearEnd", 365, std::nullopt, Utc(2024, 1, 1), 1},
        DayCase{"DamagedDayCountsAsNeverSaved", 0, 2025, Utc(2025, 2, 10), 42},
        DayCase{"DamagedYearFallsBackToTheDayAlone", 40, -3, Utc(2025, 2, 10), 1}));

TEST_F(DayClock, SavingTodayEndsTheNewDayAndAcrossAYearEndTheNextDayCounts) {
    engine::Clock::Pin(Utc(2024, 12, 31, 18));
    TimeManagement::SaveCurrentDay(false);
    // The last day of 2024 is day 366, as it is a leap year.
    EXPECT_EQ(engine::Preferences::Shared().GetInt(TimeManagement::K_DAY), 366);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(TimeManagement::K_DAY_YEAR), 2024);
    EXPECT_FALSE(TimeManagement::IsNewDay(false));
    engine::Clock::Advance(6 * 3600);  // 1 January 2025, 00:00 UTC
    EXPECT_EQ(TimeManagement::DayPassed(false), 1);
}

TEST_F(DayClock, CachedNowReusesTheLastTimeTaken) {
    engine::Clock::Pin(Utc(2025, 3, 1, 10));
    // This call fills the cache with 1 March.
    TimeManagement::TodayAtTime(0, 0, 0, false);
    engine::Clock::Advance(86400);
    // The clock already says 2 March, but the cached call still answers from the first. The
    // uncached call below takes the time anew and also renews the cache.
    EXPECT_EQ(TimeManagement::TodayAtTime(8, 0, 0, true).day, 1);
    EXPECT_EQ(TimeManagement::TodayAtTime(8, 0, 0, false).day, 2);
    // An assertion that ends the test, because the result is dereferenced next.
    ASSERT_TRUE(TimeManagement::CachedNowDate());
    EXPECT_EQ(TimeManagement::CachedNowDate()->day, 2);
}

struct TomorrowCase {
    const char* name;
    std::int64_t now;
    int year, month, day;
};

void PrintTo(const TomorrowCase& c, std::ostream* out) { *out << c.name; }

class TomorrowCases : public DayClock, public ::testing::WithParamInterface<TomorrowCase> {};

TEST_P(TomorrowCases, IsTheNextCalendarDayAtTheGivenTime) {
    const TomorrowCase& c = GetParam();
    engine::Clock::Pin(c.now);
    const engine::DateTime at = TimeManagement::TomorrowAtTime(10, 0, 0, false);
    // Compared as text, so a failure shows both dates in readable form.
    EXPECT_EQ(TimeManagement::Format(at), TimeManagement::Format({c.year, c.month, c.day, 10, 0, 0}));
}

// The same date, 28 February, leads to 1 March in 2023 but to the 29th in the leap year 2024. The
// first case starts one second before midnight and still moves on by one calendar day.
INSTANTIATE_TEST_SUITE_P(TimeManagement, TomorrowCases,
                         ::testing::Values(TomorrowCase{"NewYear", Utc(2024, 12, 31, 23, 59, 59), 2025, 1, 1},
                                           TomorrowCase{"EndOfFebruary", Utc(2023, 2, 28), 2023, 3, 1},
                                           TomorrowCase{"LeapDay", Utc(2024, 2, 28), 2024, 2, 29},
                                           TomorrowCase{"EndOfJanuary", Utc(2025, 1, 31, 0, 0, 0), 2025, 2, 1}));

// Exactly at midnight the answer is a whole day, 86400, and not 0, because the midnight meant is
// the next one.
TEST_F(DayClock, TimeLeftBeforeMidnightRunsToTheNextUtcMidnight) {
    const struct {
        std::int64_t now;
        long long seconds;
    } cases[] = {{Utc(2025, 2, 10, 23, 59, 30), 30}, {Utc(2025, 2, 10, 12, 0, 0), 43200}, {Utc(2025, 2, 10, 0, 0, 0), 86400}};
    for (const auto& c : cases) {
        engine::Clock::Pin(c.now);
        EXPECT_EQ(TimeManagement::TimeLeftBeforeMidnight(false).count(), c.seconds) << c.now;
    }
}

}  // namespace
