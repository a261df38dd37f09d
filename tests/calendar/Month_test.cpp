// Months built from their day files: the number of days, the days' stars and
// the month's star count, which leaves out the stars still to fly in.
#include "calendar/Month.h"

#include <gtest/gtest.h>

#include "calendar/CalendarEventManager.h"
#include "calendar/CalendarFixture.h"
#include "calendar/MonthlyRewards.h"

namespace {

using calendartest::CalendarTest;
using calendartest::SaveStars;

// Builds months from the day files in a temporary folder and checks their days, star totals,
// selection and rewards, then the date arithmetic beneath them. Init does the loading: it takes a
// date, the day to select and optionally the number of stars still to fly, and it may be called
// again on the same object. Tests about landings and day presses use the shared Month, because
// that is the one expected to react to calendar events.
TEST_F(CalendarTest, AMonthLoadsOneDayPerDayOfItsLength) {
    // The February rows cover the leap year rule: 2024 divides by 4, 2023 does not, 1900 is a
    // century not divisible by 400, and 2000 is one that is.
    const struct {
        CalendarDate date;
        std::size_t days;
    } cases[] = {
        {{2024, 3, 15}, 31}, {{2024, 2, 1}, 29}, {{2023, 2, 1}, 28}, {{1900, 2, 1}, 28},
        {{2000, 2, 1}, 29},  {{2024, 4, 30}, 30}, {{2021, 12, 31}, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.ToText());
        Month month;
        month.Init(c.date, 1);
        ASSERT_EQ(month.Days.size(), c.days);
        for (std::size_t i = 0; i < month.Days.size(); ++i) {
            EXPECT_EQ(month.Days[i].DayOfTheMonthNumber, static_cast<int>(i + 1));
            EXPECT_EQ(month.Days[i].jsonFileName,
                      std::to_string(i + 1) + "-" + std::to_string(c.date.month) + "-" + std::to_string(c.date.year));
        }
    }
}

TEST_F(CalendarTest, TheMonthCountsTheStarsOfItsOwnDaysOnly) {
    SaveStars({2024, 3, 1}, 3);
    SaveStars({2024, 3, 15}, 2);
    SaveStars({2024, 2, 29}, 3);  // another month
    SaveStars({2023, 3, 1}, 3);   // the same month of another year
    Month month;
    month.Init({2024, 3, 15}, 15);
    EXPECT_EQ(month.Days[0].NumberOfStars, 3);
    EXPECT_EQ(month.Days[14].NumberOfStars, 2);
    // The total is 3 + 2 = 5; the other two saved days match this month only in part, by year or
    // by month number.
    EXPECT_EQ(month.starsCollected, 5);
    EXPECT_EQ(month.Name, "March");

    month.Init({2024, 2, 1}, 1);
    EXPECT_EQ(month.starsCollected, 3);
    EXPECT_EQ(month.Name, "February");
    // Loading March again counts its stars once, not on top of before.
    month.Init({2024, 3, 1}, 1);
    EXPECT_EQ(month.starsCollected, 5);
}

TEST_F(CalendarTest, StarsStillToFlyAreLeftOutAndCountAsTheyLand) {
    SaveStars({2024, 3, 15}, 3);
    Month& month = Month::Shared();  // the month that listens for landings
    int collected = 0;
    engine::Subscription counting(CalendarEventManager::UserDidCollectAStar, [&] { ++collected; });
    // Of the 3 saved stars, 2 are announced as still flying, so the month begins at 3 - 2 = 1.
    // Each landing then adds one, which brings it back to 3.
    month.Init({2024, 3, 15}, 15, 2);
    EXPECT_EQ(month.starsCollected, 1);
    CalendarEventManager::CallStarDidMoveToDestination();
    CalendarEventManager::CallStarDidMoveToDestination();
    EXPECT_EQ(month.starsCollected, 3);
    // A landing is passed on as a collected star, once for each, so listeners hear exactly two.
    EXPECT_EQ(collected, 2);
}

TEST_F(CalendarTest, TheSelectedDayFollowsPressesAndStaysInTheMonth) {
    Month& month = Month::Shared();
    month.Init({2024, 2, 10}, 10);
    EXPECT_EQ(month.GetSelectedDay()->DayOfTheMonthNumber, 10);
    // Index 3 holds the 4th of the month, since days count from 1 and the list from 0.
    CalendarEventManager::CallUserDidSelectDay(month.Days[3]);
    EXPECT_EQ(month.SelectedDay, 4);
    // A day beyond the month's end selects the 1st.
    month.Init({2023, 2, 1}, 30);
    EXPECT_EQ(month.SelectedDay, 1);
}

TEST_F(CalendarTest, EveryMonthHasItsRewardsAndNoneCarriesOpenedGiftsToAnotherYear) {
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        std::shared_ptr<MonthlyRewards> rewards = MonthlyRewards::ForMonth(m);
        ASSERT_TRUE(rewards);
        EXPECT_GE(rewards->monthlyRewards.size(), MonthlyRewards::kMinimumRewards);
        for (const MonthlyReward& reward : rewards->monthlyRewards) EXPECT_FALSE(reward.collectable.empty());
    }
    Month month;
    month.Init({2024, 1, 1}, 1);
    // Both years use the January rewards, so Init must hand the month a fresh set. If one object
    // were kept per month number, the gift opened in 2024 would appear opened in 2023.
    month.Rewards->monthlyRewards[0].status = MonthlyReward::Status::Unlocked;
    month.Init({2023, 1, 1}, 1);
    EXPECT_EQ(month.Rewards->monthlyRewards[0].status, MonthlyReward::Status::Locked);
}

TEST(CalendarDateTest, WeekdaysAndMonthSteps) {
    // Monday counts as 0 and Sunday as 6. 1 September 2024 is a Sunday and gives 6, the value a
    // week starting on Sunday would get wrong.
    const struct {
        CalendarDate date;
        int weekdayFromMonday;
    } weekdays[] = {
        {{2024, 1, 1}, 0}, {{2024, 9, 1}, 6}, {{2024, 3, 15}, 4}, {{2021, 1, 1}, 4}, {{2000, 2, 29}, 1},
    };
    for (const auto& c : weekdays) EXPECT_EQ(c.date.WeekdayFromMonday(), c.weekdayFromMonday) << c.date.ToText();

    // When the target month is shorter, the day is cut to its last one: 31 January plus 3 months
    // gives 30 April. Steps past December or January carry the year along.
    const struct {
        CalendarDate from;
        int months;
        CalendarDate to;
    } steps[] = {
        {{2024, 3, 31}, -1, {2024, 2, 29}}, {{2023, 3, 31}, -1, {2023, 2, 28}}, {{2024, 12, 5}, 1, {2025, 1, 5}},
        {{2021, 1, 15}, -1, {2020, 12, 15}}, {{2024, 1, 31}, 3, {2024, 4, 30}},
    };
    for (const auto& c : steps) EXPECT_EQ(c.from.AddMonths(c.months), c.to) << c.from.ToText();
}

}  // namespace
