/*
 * Loads a month into the one shared record and keeps its selection and star count current. Init
 * sets the date first, because the name, the days and the rewards are all looked up from it, and
 * counts the stars last, from the loaded days. Between loads two hub events drive it: a pressed
 * day moves the selection and a landed star raises the count.
 */
#include "calendar/Month.h"

#include <algorithm>

#include "calendar/CalendarDataUtility.h"
#include "calendar/CalendarEventManager.h"
#include "calendar/CalendarTexts.h"
#include "calendar/MonthlyRewards.h"
#include "engine/base/Log.h"
#include "locale/CurrentLanguage.h"

Month::~Month() { Disable(); }

Month& Month::Shared() {
    // Nothing of the month survives a restart but its day files: the record
    // starts empty and is filled by its first load.
    static Month month;
    static const bool enabled = (month.Enable(), true);
    (void)enabled;
    return month;
}

void Month::Init(const CalendarDate& monthTimeData, std::int32_t selecteday, std::int32_t starsStillToFly) {
    // LoadDays appends, so days left from the last month would shift the new entries and DayNumber
    // would return the wrong ones.
    Days.clear();
    TimeData = monthTimeData;
    const std::int32_t length = CalendarDate::DaysInMonth(TimeData.year, TimeData.month);
    if (selecteday < 1 || selecteday > length) {
        engine::Log::Warning("Calendar: day " + std::to_string(selecteday) + " is not in " + TimeData.ToText() +
                             "; the 1st is selected");
        selecteday = 1;
    }
    SelectedDay = selecteday;
    Name = CalendarTexts::MonthName(TimeData.month, CurrentLanguage::Get());
    LoadDays();
    LoadRewards();
    std::int32_t stars = 0;
    for (const Day& day : Days) stars += day.NumberOfStars;
    // With 17 stars in the day files and 3 still to fly this gives 14, and three calls of
    // StarDidMoveToDestination bring it to 17. A negative starsStillToFly counts as 0, and the
    // result does not drop below 0.
    starsCollected = std::max(0, stars - std::max(0, starsStillToFly));
}

void Month::LoadDays() {
    const std::int32_t length = CalendarDate::DaysInMonth(TimeData.year, TimeData.month);
    for (std::int32_t d = 1; d <= length; ++d) {
        const CalendarDate date{TimeData.year, TimeData.month, d};
        std::optional<Day> saved = CalendarDataUtility::LoadDayDataFromJson(date);
        Days.push_back(saved ? std::move(*saved) : Day(date));
    }
}

void Month::LoadRewards() {
    Rewards = MonthlyRewards::ForMonth(TimeData.month);
    if (!Rewards) return;
    for (MonthlyReward& reward : Rewards->monthlyRewards) reward.Reset();
    // A negative index turns into a huge std::size_t, so the one comparison rejects it as well.
    for (std::int32_t index : CalendarDataUtility::LoadCollectedRewards(TimeData.year, TimeData.month))
        if (static_cast<std::size_t>(index) < Rewards->monthlyRewards.size())
            Rewards->monthlyRewards[static_cast<std::size_t>(index)].status = MonthlyReward::Status::Collected;
}

Day* Month::GetSelectedDay() { return DayNumber(SelectedDay); }

Day* Month::DayNumber(std::int32_t dayOfTheMonth) {
    if (dayOfTheMonth < 1 || static_cast<std::size_t>(dayOfTheMonth) > Days.size()) return nullptr;
    return &Days[static_cast<std::size_t>(dayOfTheMonth - 1)];
}

void Month::Enable() {
    // A second Enable must not subscribe again, or each landed star would count twice.
    if (subscriptions_.Size() > 0) return;
    subscriptions_.Add(CalendarEventManager::UserDidSelectDay, [this](const Day& day) { UserDidSelectDay(day); });
    subscriptions_.Add(CalendarEventManager::StarDidMoveToDestination, [this] { StarDidMoveToDestination(); });
}

void Month::Disable() { subscriptions_.Clear(); }

void Month::UserDidSelectDay(const Day& day) { SelectedDay = day.DayOfTheMonthNumber; }

void Month::StarDidMoveToDestination() {
    // Counted before the event, because its listeners read starsCollected.
    ++starsCollected;
    CalendarEventManager::CallUserDidCollectAStar();
}
