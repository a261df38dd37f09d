#pragma once
// The calendar's event hub. Each Call... raises only when someone listens.
//   MontDidLoad               a month was loaded into the shared Month
//   UserDidSelectDay(day)     a day cell was pressed
//   ViewDidAppear             the month grid has been built
//   StarDidMoveToDestination  a flying star reached the gift bar
//   UserDidCollectAStar       the month counted one more star
#include "engine/events/Event.h"

class Day;

class CalendarEventManager {
public:
    CalendarEventManager() = delete;

    static engine::Event<> MontDidLoad;
    static void CallMontDidLoad();

    static engine::Event<const Day&> UserDidSelectDay;
    static void CallUserDidSelectDay(const Day& day);

    static engine::Event<> ViewDidAppear;
    static void CallViewDidAppear();

    static engine::Event<> StarDidMoveToDestination;
    static void CallStarDidMoveToDestination();

    static engine::Event<> UserDidCollectAStar;
    static void CallUserDidCollectAStar();
};
