/*
 * Turns a day selection into the start of that day's puzzle, listening only while the component is
 * enabled. The pressed Day carries just a day number, so its full date comes from the shared
 * Month, which Awake must have fetched first.
 */
#include "calendar/CalendarDayPlayer.h"

#include "calendar/CalendarDataLoader.h"
#include "calendar/CalendarEventManager.h"
#include "calendar/CalendarGamePlayData.h"
#include "calendar/Day.h"
#include "calendar/Month.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "ui/animations/ScreenTranstion.h"

void CalendarDayPlayer::Awake() {
    _month = &Month::Shared();
    if (!loader) loader = engine::FindInScene<CalendarDataLoader>(gameObject());
}

void CalendarDayPlayer::OnEnable() {
    onSelect_ = engine::Subscription(CalendarEventManager::UserDidSelectDay, [this](const Day& day) { UserDidSelectDay(day); });
}

void CalendarDayPlayer::OnDisable() { onSelect_.Reset(); }

bool CalendarDayPlayer::CanPlay(const Day& day) const {
    const CalendarDataLoader* shown = loader.Get();
    if (!shown || day.IsCompleted()) return false;
    const CalendarDate date = _month->DateOf(day.DayOfTheMonthNumber);
    // Today itself passes, because only a date later than CurrentDate is refused.
    return date.IsValid() && !(shown->CurrentDate < date);
}

void CalendarDayPlayer::UserDidSelectDay(const Day& day) {
    if (starting_ || !CanPlay(day) || puzzleScene.empty()) return;
    // Set before the transition is requested, so another selection during the fade returns above.
    starting_ = true;
    CalendarGamePlayData::Shared().dateToPlay = _month->DateOf(day.DayOfTheMonthNumber);
    ScreenTranstion::PerformTransition(puzzleScene, kTransitionSeconds);
}
