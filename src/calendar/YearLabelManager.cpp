/*
 * Refreshes the year label on each MontDidLoad event while the component is enabled, comparing the
 * shown month's year with the loader's current date.
 */
#include "calendar/YearLabelManager.h"

#include "calendar/CalendarDataLoader.h"
#include "calendar/CalendarEventManager.h"
#include "calendar/Month.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Label.h"

void YearLabelManager::Awake() {
    _month = &Month::Shared();
    // References set beforehand are kept; only empty ones are looked up.
    if (!_label) _label = GetComponent<engine::Label>();
    if (!_calendarDataLaoder) _calendarDataLaoder = engine::FindInScene<CalendarDataLoader>(gameObject());
}

void YearLabelManager::OnEnable() { onLoad_ = engine::Subscription(CalendarEventManager::MontDidLoad, [this] { MontDidLoad(); }); }

void YearLabelManager::OnDisable() { onLoad_.Reset(); }

void YearLabelManager::MontDidLoad() {
    engine::Label* label = _label.Get();
    CalendarDataLoader* loader = _calendarDataLaoder.Get();
    if (!label || !loader) return;
    const bool thisYear = _month->TimeData.year == loader->CurrentDate.year;
    // With a current year of 2024, a 2023 month shows "2023" and a 2024 month hides the label.
    label->SetEnabled(!thisYear);
    label->SetText(std::to_string(_month->TimeData.year));
}
