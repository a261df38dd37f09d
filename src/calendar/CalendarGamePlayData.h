#pragma once
// The calendar day being played and its outcome, shared for the process.
//
// Opening a day's puzzle sets `dateToPlay`. Completing it records the day's
// stars in its file and sets the month, the day and the stars gained (how
// many more than the day held before), so the calendar opens on that month
// with the day selected and flies the gained stars into the gift bar. Each
// landing takes one from `starsGained`, so a star is counted once whatever
// the navigation in between.
#include <cstdint>
#include <optional>

#include "calendar/CalendarDate.h"
#include "calendar/Day.h"

class Month;

class CalendarGamePlayData {
public:
    static CalendarGamePlayData& Shared();

    // The month the played day belongs to (the shared month), none before a play.
    Month* selectedMonth = nullptr;
    // The date of that month: the shared month is reloaded by navigation, so
    // its own date cannot tell which month was played.
    std::optional<CalendarDate> selectedMonthDate;
    std::optional<Day> selectedDay;
    std::int32_t starsGained = 0;
    // The day on which the play was recorded: on a later day (the device's date
    // moved on while the game stayed open) the calendar opens on today's month,
    // where the player's next day is, not on the month played long ago.
    std::optional<CalendarDate> playedOn;

    // The day whose puzzle the daily scene plays; today when none.
    std::optional<CalendarDate> dateToPlay;

    // Records a completed day: its stars become the better of `stars` and
    // what it held, saved at once, and the play record is set for the
    // calendar. Returns the stars gained (0 when not better). False-free:
    // a failed write is logged by the file layer and the stars still show.
    std::int32_t RecordPlayedDay(const CalendarDate& date, std::int32_t stars);

    // The stars of `date` still to fly into its month's bar.
    std::int32_t StarsStillToFly(const CalendarDate& monthDate) const;

    void Reset();
};
