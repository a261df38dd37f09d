/*
 * Keeps the result of the last recorded play in one process-wide object, so that it outlives the
 * scene change back to the calendar. Recording merges the new stars with the day's saved ones.
 */
#include "calendar/CalendarGamePlayData.h"

#include <algorithm>

#include "calendar/CalendarDataUtility.h"
#include "calendar/Month.h"

CalendarGamePlayData& CalendarGamePlayData::Shared() {
    static CalendarGamePlayData data;
    return data;
}

std::int32_t CalendarGamePlayData::RecordPlayedDay(const CalendarDate& date, std::int32_t stars) {
    Day day = CalendarDataUtility::LoadDayDataFromJson(date).value_or(Day(date));
    const std::int32_t before = day.NumberOfStars;
    const std::int32_t best = std::max(before, std::clamp(stars, 0, Day::kMaxStars));
    // An equal or lower result leaves the day's file untouched.
    if (best != before) day.SetStars(best);
    // Stars of an earlier play of this month that have not landed yet stay owed.
    const std::int32_t owed = StarsStillToFly(date);
    // StarsStillToFly reads selectedMonthDate and starsGained, so both may be replaced only after
    // it was called.
    selectedMonth = &Month::Shared();
    selectedMonthDate = CalendarDate{date.year, date.month, 1};
    selectedDay = day;
    // With 1 star owed and a day going from 1 to 3, this becomes 3 while the function returns 2.
    starsGained = owed + (best - before);
    playedOn = CalendarDate::Today();
    return best - before;
}

std::int32_t CalendarGamePlayData::StarsStillToFly(const CalendarDate& monthDate) const {
    if (!selectedMonthDate || !selectedMonthDate->SameMonthAs(monthDate)) return 0;
    return std::max(0, starsGained);
}

void CalendarGamePlayData::Reset() {
    selectedMonth = nullptr;
    selectedMonthDate.reset();
    selectedDay.reset();
    starsGained = 0;
    playedOn.reset();
    dateToPlay.reset();
}
