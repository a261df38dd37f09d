// Opening the calendar and stepping through months, with today pinned.
#include "calendar/CalendarDataLoader.h"

#include <gtest/gtest.h>

#include "calendar/CalendarEventManager.h"
#include "calendar/CalendarFixture.h"
#include "support/LogCapture.h"

namespace {

using calendartest::CalendarTest;
using calendartest::PinToday;

// Opens a scene holding a CalendarDataLoader and steps it through months, checking which month and
// day end up in the shared Month. The fixture pins today to 15 March 2024 and a test may pin
// another day, but it must do so before Open, because the loader picks its month while the scene
// starts. Play records placed in CalendarGamePlayData beforehand can send the opening to another
// month. Load events are counted to tell a real load from a refused one.
class CalendarLoaderTest : public CalendarTest {
protected:
    CalendarDataLoader& Open() {
        // The counter and the subscription are ready before the scene loads, so the load made on
        // opening is counted. Calling Open again replaces the subscription, so one load is not
        // counted twice.
        loads_ = 0;
        onLoad_ = engine::Subscription(CalendarEventManager::MontDidLoad, [this] { ++loads_; });
        engine::Scene& scene = LoadScene("Calendar", [](engine::Scene& s) {
            s.CreateObject("Loader").AddComponent<CalendarDataLoader>();
        });
        // One frame lets the new component start and load its month before the caller looks at it.
        Frames(1);
        return *scene.FindByPath("Loader")->GetComponent<CalendarDataLoader>();
    }
    static CalendarDate Shown() { return Month::Shared().TimeData; }
    static int Selected() { return Month::Shared().SelectedDay; }
    int loads_ = 0;

private:
    engine::Subscription onLoad_;
};

TEST_F(CalendarLoaderTest, OpensOnTodayAndStopsAtTheCurrentMonth) {
    CalendarDataLoader& loader = Open();
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(Shown(), (CalendarDate{2024, 3, 15}));
    EXPECT_EQ(Selected(), 15);
    EXPECT_FALSE(loader.CanGetNextMonth());

    testsupport::LogCapture log(engine::LogLevel::Error);
    // April lies after the pinned day, so the step is refused: an error names the month asked for,
    // no load event is raised and March stays shown.
    loader.LoadNextMonth();
    EXPECT_EQ(loads_, 1);
    EXPECT_TRUE(log.Has("Attenzione si è scelto di caricare un mese che non può essere caricato 15/4/2024",
                        engine::LogLevel::Error));
    EXPECT_EQ(Shown().month, 3);

    loader.LoadPrevouseMonth();
    EXPECT_EQ(Shown().month, 2);
    // A past month opens on its 1st, unlike the current month, which opens on today. The 29 days
    // below are those of February in a leap year.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Month::Shared().Days.size(), 29u);
    // Back to the current month: today again, not the 1st.
    ASSERT_TRUE(loader.CanGetNextMonth());
    loader.LoadNextMonth();
    EXPECT_EQ(Shown().month, 3);
    EXPECT_EQ(Selected(), 15);
}

TEST_F(CalendarLoaderTest, January2021IsTheFirstMonth) {
    PinToday(2021, 3, 2);
    CalendarDataLoader& loader = Open();
    loader.LoadPrevouseMonth();
    // The shown date keeps the day number it was stepped from, so 2 March becomes 2 February.
    EXPECT_EQ(Shown(), (CalendarDate{2021, 2, 2}));
    ASSERT_TRUE(loader.CanGetPrevousMonth());
    loader.LoadPrevouseMonth();
    EXPECT_EQ(Shown().month, 1);
    EXPECT_EQ(Shown().year, 2021);
    EXPECT_FALSE(loader.CanGetPrevousMonth());
    testsupport::LogCapture log(engine::LogLevel::Error);
    loader.LoadPrevouseMonth();
    EXPECT_EQ(Shown().month, 1);
    // Only the month and year are matched here; the point is that the refused step was the one
    // into December 2020.
    EXPECT_TRUE(log.Has("12/2020", engine::LogLevel::Error));
}

TEST_F(CalendarLoaderTest, EarlierYearsStepForwardIntoTheNextYear) {
    PinToday(2025, 1, 20);
    CalendarDataLoader& loader = Open();
    loader.LoadPrevouseMonth();
    EXPECT_EQ(Shown().year, 2024);
    EXPECT_EQ(Shown().month, 12);
    EXPECT_TRUE(loader.CanGetNextMonth());
    loader.LoadNextMonth();
    // Returning to the current month restores today's day as well, the 20th, after the step back
    // had crossed into 2024.
    EXPECT_EQ(Shown(), (CalendarDate{2025, 1, 20}));
}

TEST_F(CalendarLoaderTest, APlayedDayOpensItsMonthWithTheDaySelected) {
    CalendarGamePlayData& played = CalendarGamePlayData::Shared();
    played.RecordPlayedDay({2024, 2, 10}, 2);
    Open();
    EXPECT_EQ(Shown().month, 2);
    EXPECT_EQ(Selected(), 10);
    // Its two stars are still to fly in.
    EXPECT_EQ(Month::Shared().starsCollected, 0);
    EXPECT_EQ(played.starsGained, 2);

    // The next day opens on today's month; the stars still fly once February is shown.
    PinToday(2024, 3, 16);
    CalendarDataLoader& later = Open();
    EXPECT_EQ(Shown(), (CalendarDate{2024, 3, 16}));
    EXPECT_EQ(Selected(), 16);
    later.LoadPrevouseMonth();
    EXPECT_EQ(Shown().month, 2);
    // Opening on March must not use up the waiting stars. They belong to February and are still 2
    // when that month is shown.
    EXPECT_EQ(played.StarsStillToFly(Shown()), 2);
}

TEST_F(CalendarLoaderTest, APlayRecordWithoutItsDayOrOutOfBoundsOpensToday) {
    const struct {
        const char* what;
        std::optional<CalendarDate> month;
        bool withDay;
    } cases[] = {
        {"month without day", CalendarDate{2024, 2, 1}, false},
        {"a month after today", CalendarDate{2024, 5, 1}, true},
        {"before January 2021", CalendarDate{2020, 12, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarGamePlayData& played = CalendarGamePlayData::Shared();
        // The record is shared, so it is emptied before each row is filled in by hand. A day left
        // from the row before would turn the row without a day into a complete record.
        played.Reset();
        played.selectedMonth = &Month::Shared();
        played.selectedMonthDate = c.month;
        if (c.withDay) played.selectedDay = Day({c.month->year, c.month->month, 3});
        played.playedOn = CalendarDate{2024, 3, 15};
        testsupport::LogCapture log(engine::LogLevel::Error);
        Open();
        EXPECT_EQ(Shown(), (CalendarDate{2024, 3, 15}));
        // Each unusable record is reported exactly once, and the calendar then falls back to
        // today.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(CalendarLoaderTest, ReplayingADayKeepsItsBestAndGainsOnlyTheDifference) {
    CalendarGamePlayData& played = CalendarGamePlayData::Shared();
    const struct {
        int stars;
        int gained;
        // A gain is the rise over the best so far. One star from nothing gains 1, three over one
        // gains 2, and two under three gains 0 while the file keeps 3.
        int saved;
    } plays[] = {{1, 1, 1}, {3, 2, 3}, {2, 0, 3}};
    for (const auto& p : plays) {
        played.starsGained = 0;  // the earlier stars have landed
        EXPECT_EQ(played.RecordPlayedDay({2024, 3, 12}, p.stars), p.gained);
        EXPECT_EQ(played.starsGained, p.gained);
        EXPECT_EQ(calendartest::DayFile("12-3-2024")["<NumberOfStars>k__BackingField"], p.saved);
    }
}

}  // namespace
