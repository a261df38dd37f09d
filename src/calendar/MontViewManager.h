#pragma once
// Builds the month grid on every month load: blank cells up to the 1st's
// weekday (Monday first), then one cell per day, the selected one bordered.
// In the current month the days after today are greyed out and cannot be
// pressed. Then ViewDidAppear. A pressed day becomes the selected cell.
// Day cells are named "Day1", "Day2", ... after their day.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
}
class CalendarDataLoader;
class DayViewManager;
class Month;
class Day;

class MontViewManager : public engine::Component {
public:
    engine::Ref<CalendarDataLoader> _calendarDateLoader;
    // Templates (Prefabs) of a blank cell and of a day cell (with a DayViewManager).
    std::string emptyDayTemplate;
    std::string dayTemplate;
    // Where the cells go; the object itself when unset.
    engine::Ref<engine::GameObject> grid;

    const std::vector<engine::Ref<engine::GameObject>>& daysGameObjects() const { return _daysGameObjects; }
    // The cell of a day number; null when there is none.
    DayViewManager* CellOf(int dayOfTheMonth) const;
    DayViewManager* SelectedCell() const;

    void MontDidLoad();
    void UserDidSelectDay(const Day& day);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Month* _month = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _daysGameObjects;
    engine::Subscriptions subscriptions_;
};
