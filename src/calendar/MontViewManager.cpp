/*
 * Rebuilds the grid of day cells from the shared month record and moves the selection border. A
 * month load throws the old cells away and makes new ones, kept in _daysGameObjects in grid order,
 * blanks included. A press travels from the cell through CalendarEventManager to UserDidSelectDay,
 * which finds cells by searching that list. Which cell is bordered is remembered by the cells
 * themselves.
 */
#include "calendar/MontViewManager.h"

#include "calendar/CalendarDataLoader.h"
#include "calendar/CalendarEventManager.h"
#include "calendar/DayViewManager.h"
#include "calendar/Month.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneLookup.h"

void MontViewManager::Awake() {
    _month = &Month::Shared();
    if (!_calendarDateLoader) _calendarDateLoader = engine::FindInScene<CalendarDataLoader>(gameObject());
    if (!grid) grid = &gameObject();
}

void MontViewManager::OnEnable() {
    subscriptions_.Add(CalendarEventManager::MontDidLoad, [this] { MontDidLoad(); });
    subscriptions_.Add(CalendarEventManager::UserDidSelectDay, [this](const Day& day) { UserDidSelectDay(day); });
}

void MontViewManager::OnDisable() { subscriptions_.Clear(); }

void MontViewManager::MontDidLoad() {
    for (const engine::Ref<engine::GameObject>& cell : _daysGameObjects)
        if (engine::GameObject* object = cell.Get()) {
            object->SetActive(false);  // out of the layout at once; gone at the frame's end
            engine::Destroy(object);
        }
    _daysGameObjects.clear();
    engine::GameObject* parent = grid.Get();
    // Without a grid the old cells are gone and ViewDidAppear is not raised.
    if (!parent) return;

    const CalendarDate first{_month->TimeData.year, _month->TimeData.month, 1};
    // A 1st that falls on a Wednesday gets two blanks, for Monday and Tuesday, so its own cell
    // comes third.
    for (int i = 0; i < first.WeekdayFromMonday(); ++i)
        if (engine::GameObject* blank = engine::Prefabs::Instantiate(emptyDayTemplate, *parent))
            _daysGameObjects.emplace_back(blank);

    CalendarDataLoader* loader = _calendarDateLoader.Get();
    const bool currentMonth = loader && loader->IsCurrentMonth(_month->TimeData);
    // Without a loader no month counts as the current one, so no day is greyed out.
    const int today = loader ? loader->CurrentDate.day : 0;
    for (const Day& day : _month->Days) {
        engine::GameObject* cell = engine::Prefabs::Instantiate(dayTemplate, *parent);
        if (!cell) break;  // logged
        cell->SetName("Day" + std::to_string(day.DayOfTheMonthNumber));  // found by name in scripts and the dump
        _daysGameObjects.emplace_back(cell);
        DayViewManager* view = cell->GetComponent<DayViewManager>();
        if (!view) continue;
        view->Init(day);
        view->SetIsSelected(day.DayOfTheMonthNumber == _month->SelectedDay);
        // Days still to come cannot be played yet; earlier ones always can.
        if (currentMonth && day.DayOfTheMonthNumber > today) view->SetUnable();
    }
    CalendarEventManager::CallViewDidAppear();
}

void MontViewManager::UserDidSelectDay(const Day& day) {
    DayViewManager* next = CellOf(day.DayOfTheMonthNumber);
    if (!next) {
        engine::Log::Error("Calendar: no cell shows day " + std::to_string(day.DayOfTheMonthNumber));
        return;
    }
    // The old border goes before the new one comes. The other way round, pressing 5 with 12
    // selected would make SelectedCell find 5 first and clear it again. Pressing the day already
    // selected clears its border and restores it.
    if (DayViewManager* selected = SelectedCell()) selected->SetIsSelected(false);
    next->SetIsSelected(true);
}

DayViewManager* MontViewManager::CellOf(int dayOfTheMonth) const {
    // Cells without a DayViewManager, such as the blanks, are passed over.
    for (const engine::Ref<engine::GameObject>& cell : _daysGameObjects)
        if (engine::GameObject* object = cell.Get())
            if (DayViewManager* view = object->GetComponent<DayViewManager>())
                if (view->day().DayOfTheMonthNumber == dayOfTheMonth) return view;
    return nullptr;
}

DayViewManager* MontViewManager::SelectedCell() const {
    for (const engine::Ref<engine::GameObject>& cell : _daysGameObjects)
        if (engine::GameObject* object = cell.Get())
            if (DayViewManager* view = object->GetComponent<DayViewManager>())
                if (view->IsSelected()) return view;
    return nullptr;
}
