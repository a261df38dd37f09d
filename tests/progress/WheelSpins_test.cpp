// The wheel spins on their own: the daily refill against the day clock.
#include "progress/WheelSpins.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"
#include "wheel/TimeManagement.h"

namespace {

using PelmorGames::TimeManagement;

constexpr std::int64_t kDay = 86400;

struct Step {
    // Read checks the count, Spin lowers it by one and checks it, and SaveDay makes the day
    // clock's saved day the current one.
    enum Kind { Read, Spin, SaveDay } kind;
    // Negative to put the clock back. Moves add up from step to step.
    std::int64_t advance = 0;  // seconds the clock moves before the step
    std::int32_t expected = 0; // spins read (Read) or left after the spin (Spin)
};

struct Scenario {
    const char* name;
    engine::DateTime start;  // the day clock saves this day first
    std::vector<Step> steps;
    // The values announced, in order. A read that refills announces 6; a read that changes nothing
    // adds no entry.
    std::vector<std::int32_t> events;
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class WheelSpinsRefill : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        // The clock is pinned before the day is saved, so the saved day is the scenario's and not
        // the real one.
        engine::Clock::Pin(engine::Clock::FromUtc(GetParam().start));
        TimeManagement::SaveCurrentDay(false);
    }
    void TearDown() override {
        // Preferences are shared by the whole process, so a saved day left here would reach the
        // tests that follow.
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY);
        engine::Preferences::Shared().DeleteKey(TimeManagement::K_DAY_YEAR);
        engine::Clock::Unpin();
    }
};

TEST_P(WheelSpinsRefill, RefillsToSixOnTheFirstReadOfEachLaterDay) {
    WheelSpins spins;
    // Set before subscribing, so this 2 is not among the events. It differs from the full 6, which
    // makes a refill visible.
    spins.SetWheelNumberOfIterationLeft(2);
    std::vector<std::int32_t> events;
    // Declared after spins and events, so it is destroyed first, while both still exist.
    engine::Subscriptions subscriptions;
    subscriptions.Add(spins.OnWheelAvailableValueChanged, [&events](std::int32_t v) { events.push_back(v); });

    int index = 0;
    for (const Step& step : GetParam().steps) {
        engine::Clock::Advance(step.advance);
        switch (step.kind) {
        case Step::Read:
            EXPECT_EQ(spins.WheelNumberOfIterationLeft(), step.expected) << "step " << index;
            break;
        case Step::Spin:
            // The inner read refills first when a later day has come, so the spin is taken from
            // the fresh count.
            spins.SetWheelNumberOfIterationLeft(spins.WheelNumberOfIterationLeft() - 1);
            EXPECT_EQ(spins.WheelNumberOfIterationLeft(), step.expected) << "step " << index;
            break;
        case Step::SaveDay:
            TimeManagement::SaveCurrentDay(false);
            break;
        }
        ++index;
    }
    EXPECT_EQ(events, GetParam().events);
}

// In SpinsAfterTheRefillStayUntilTheNextDay the count goes 2, 6, 5 and stays 5 an hour later,
// although the saved day is still the first one: a refill is given once per day, not on each read.
// Seven days from 28 December end on 4 January, so a later day must also be known across the new
// year.
INSTANTIATE_TEST_SUITE_P(
    WheelSpins, WheelSpinsRefill,
    ::testing::Values(
        Scenario{"SameDayKeepsWhatIsLeft",
                 {2025, 2, 10, 9, 0, 0},
                 {{Step::Read, 0, 2}, {Step::Read, 14 * 3600, 2}, {Step::Spin, 0, 1}},
                 {1}},
        Scenario{"JustPastMidnightIsALaterDay",
                 {2025, 2, 10, 23, 59, 0},
                 {{Step::Read, 0, 2}, {Step::Read, 120, 6}},
                 {6}},
        Scenario{"SpinsAfterTheRefillStayUntilTheNextDay",
                 {2025, 2, 10, 9, 0, 0},
                 {{Step::Read, kDay, 6}, {Step::Spin, 0, 5}, {Step::Read, 3600, 5}, {Step::SaveDay},
                  {Step::Read, 60, 5},
                  {Step::Read, kDay, 6}},
                 {6, 5, 6}},
        Scenario{"AWeekAwayRefillsOnce",
                 {2025, 12, 28, 9, 0, 0},
                 {{Step::Read, 7 * kDay, 6}, {Step::Spin, 0, 5}, {Step::Read, 0, 5}},
                 {6, 5}},
        Scenario{"AClockPutBackGivesNothing",
                 {2025, 2, 10, 9, 0, 0},
                 {{Step::Read, -kDay, 2}, {Step::Read, -30 * kDay, 2}},
                 {}}));

// --- across launches ---

class WheelSpinsRelaunch : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the test as well as after it, since a stored count or day from elsewhere
        // would decide what the first read gives.
        Forget();
        engine::Clock::Pin(engine::Clock::FromUtc({2025, 2, 10, 9, 0, 0}));
    }
    void TearDown() override {
        Forget();
        engine::Clock::Unpin();
    }
    static void Forget() {
        for (const char* key : {TimeManagement::K_DAY, TimeManagement::K_DAY_YEAR, WheelSpins::K_SPINS_LEFT,
                                WheelSpins::K_SPINS_DAY, WheelSpins::K_REFILL_DAY})
            engine::Preferences::Shared().DeleteKey(key);
    }
    // What a new process finds: a fresh record that keeps its spins.
    static std::int32_t Relaunched() {
        WheelSpins spins;
        // Has to come before the read; a record that isn't tied to the preferences would not see
        // the stored count.
        spins.KeepInPreferences();
        return spins.WheelNumberOfIterationLeft();
    }
};

TEST_F(WheelSpinsRelaunch, TheSameDayKeepsWhatIsLeftAndTheNextDayRefills) {
    TimeManagement::SaveCurrentDay(false);  // the game went to the background this morning
    {
        WheelSpins spins;
        spins.KeepInPreferences();
        spins.SetWheelNumberOfIterationLeft(spins.WheelNumberOfIterationLeft() - 4);
    }
    engine::Clock::Advance(3 * 3600);
    EXPECT_EQ(Relaunched(), 2) << "a relaunch is no new day";
    engine::Clock::Advance(kDay);
    EXPECT_EQ(Relaunched(), 6);
}

// The saved day stays at the first day while the clock shows the second. Judged by that alone,
// each relaunch would look like a new day and give 6 again, so the day of the refill has to be
// remembered too.
TEST_F(WheelSpinsRelaunch, ALaterDaysRefillIsNotRepeatedByARelaunch) {
    TimeManagement::SaveCurrentDay(false);
    engine::Clock::Advance(kDay);  // the next day, and the game killed before it went to the background
    {
        WheelSpins spins;
        spins.KeepInPreferences();
        ASSERT_EQ(spins.WheelNumberOfIterationLeft(), 6);
        spins.SetWheelNumberOfIterationLeft(5);
    }
    EXPECT_EQ(Relaunched(), 5) << "that day's refill was had already";
}

TEST_F(WheelSpinsRelaunch, DamagedOrForeignValuesAreSafe) {
    const struct {
        const char* name;
        int stored;
        int expected;
    } cases[] = {{"below none", -3, 0}, {"above a day's worth", 40, 6}, {"a normal count", 1, 1}};
    TimeManagement::SaveCurrentDay(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::Shared().SetInt(WheelSpins::K_SPINS_LEFT, c.stored);
        // The count must carry today's number, or it would be set aside as another day's and all
        // three cases would read 6. With it, -3 is raised to 0, 40 is cut to 6 and 1 is kept.
        engine::Preferences::Shared().SetInt(WheelSpins::K_SPINS_DAY,
                                             static_cast<int>(TimeManagement::TodayNumber(false)));
        EXPECT_EQ(Relaunched(), c.expected);
    }
    // A count written on another day is not today's.
    engine::Preferences::Shared().SetInt(WheelSpins::K_SPINS_LEFT, 1);
    engine::Preferences::Shared().SetInt(WheelSpins::K_SPINS_DAY, 12);
    EXPECT_EQ(Relaunched(), 6);
}

TEST_F(WheelSpinsRelaunch, ARecordThatDoesNotKeepItsSpinsWritesNothing) {
    WheelSpins spins;
    spins.SetWheelNumberOfIterationLeft(3);
    // Relies on SetUp having deleted the key, so its absence shows that the change to 3 stayed in
    // memory.
    EXPECT_FALSE(engine::Preferences::Shared().HasKey(WheelSpins::K_SPINS_LEFT));
}

}  // namespace
