#pragma once
// The month the calendar shows: its days with their stars, the stars counted
// towards its rewards and its reward set. One record per process (Shared()),
// re-initialised by every load; while it lives it listens to the calendar
// hub: a pressed day becomes the selected day, a star landing in the gift bar
// counts one more star (then UserDidCollectAStar).
//
// Its star count belongs to the month loaded: it is restored from that
// month's day files at every load, less the stars that are still to fly in
// from a day just played (they are counted as they land), so a restart keeps
// the bar and no played day counts twice.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar/CalendarDate.h"
#include "calendar/Day.h"
#include "engine/events/Event.h"

struct MonthlyRewards;

class Month {
public:
    Month() = default;
    ~Month();
    Month(const Month&) = delete;
    Month& operator=(const Month&) = delete;

    // The process-wide record, listening from its creation.
    static Month& Shared();

    std::string Name;
    std::int32_t SelectedDay = 1;
    // A date inside the month: the one it was initialised with.
    CalendarDate TimeData;
    // Entry i is day i + 1.
    std::vector<Day> Days;
    std::int32_t starsCollected = 0;
    std::shared_ptr<MonthlyRewards> Rewards;

    // Loads the month of `monthTimeData` with `selecteday` selected (kept
    // within the month). `starsStillToFly` of its stars are left out of
    // starsCollected: they arrive one by one in the gift bar.
    void Init(const CalendarDate& monthTimeData, std::int32_t selecteday, std::int32_t starsStillToFly = 0);
    void LoadDays();
    // The month's reward asset, its statuses those of this month of this
    // year: locked, or collected when the reward file says so.
    void LoadRewards();
    // The selected day; null before the first load.
    Day* GetSelectedDay();
    // The day of number 1..31 of the month loaded; null outside.
    Day* DayNumber(std::int32_t dayOfTheMonth);
    // The date of a day of the month loaded.
    CalendarDate DateOf(std::int32_t dayOfTheMonth) const { return {TimeData.year, TimeData.month, dayOfTheMonth}; }

    void Enable();
    void Disable();
    void Reset() { starsCollected = 0; }

    // Handlers (subscribed while enabled).
    void UserDidSelectDay(const Day& day);
    void StarDidMoveToDestination();

private:
    engine::Subscriptions subscriptions_;
};
