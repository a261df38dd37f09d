/*
 * Holds the calendar's static events and a raising function for each, so that components can
 * signal one another without holding references to each other.
 */
#include "calendar/CalendarEventManager.h"

#include "calendar/Day.h"

// constinit guarantees initialisation at compile time, so the events are ready even for code that
// runs during static initialisation.
constinit engine::Event<> CalendarEventManager::MontDidLoad;
constinit engine::Event<const Day&> CalendarEventManager::UserDidSelectDay;
constinit engine::Event<> CalendarEventManager::ViewDidAppear;
constinit engine::Event<> CalendarEventManager::StarDidMoveToDestination;
constinit engine::Event<> CalendarEventManager::UserDidCollectAStar;

void CalendarEventManager::CallMontDidLoad() { MontDidLoad.Raise(); }
void CalendarEventManager::CallUserDidSelectDay(const Day& day) { UserDidSelectDay.Raise(day); }
void CalendarEventManager::CallViewDidAppear() { ViewDidAppear.Raise(); }
void CalendarEventManager::CallStarDidMoveToDestination() { StarDidMoveToDestination.Raise(); }
void CalendarEventManager::CallUserDidCollectAStar() { UserDidCollectAStar.Raise(); }
