/*
 * Chooses the month the calendar shows and keeps it between a fixed first month and the month of
 * today. Awake fetches the shared objects that Start relies on; every accepted choice ends in
 * LoadMonthIntoScriptable, which fills the shared Month and then announces it.
 */
#include "calendar/CalendarDataLoader.h"

#include "calendar/CalendarEventManager.h"
#include "calendar/CalendarGamePlayData.h"
#include "calendar/Month.h"
#include "engine/base/Log.h"

namespace {

void LogRefused(const CalendarDate& date) {
    engine::Log::Error("Attenzione si è scelto di caricare un mese che non può essere caricato " + date.ToText());
}

}  // namespace

void CalendarDataLoader::Awake() {
    _month = &Month::Shared();
    _calGameplayData = &CalendarGamePlayData::Shared();
}

void CalendarDataLoader::Start() {
    // Set before anything else, because InBounds and the forward limit compare against it.
    CurrentDate = CalendarDate::Today();
    _selectedDate = CurrentDate;
    const CalendarGamePlayData& played = *_calGameplayData;
    // The played month is shown on the day of the play only (its stars still fly
    // whenever that month is shown later).
    if (played.selectedMonth && played.playedOn == CurrentDate) {
        if (!played.selectedDay || !played.selectedMonthDate) {
            engine::Log::Error("Calendar: a played month is recorded without its day; the current month is shown");
        } else if (!InBounds(*played.selectedMonthDate)) {
            engine::Log::Error("Calendar: the played month " + played.selectedMonthDate->ToText() +
                               " is outside the calendar; the current month is shown");
        } else {
            LoadMonthIntoScriptable(*played.selectedMonthDate, played.selectedDay->DayOfTheMonthNumber);
            return;
        }
    }
    LoadCurrentMonth();
}

void CalendarDataLoader::LoadMonthIntoScriptable(const CalendarDate& selectedDate, std::int32_t selecteday) {
    _selectedDate = selectedDate;
    _month->Init(selectedDate, selecteday, _calGameplayData->StarsStillToFly(selectedDate));
    // Announced only after Init, so listeners that read the Month find the new one.
    CalendarEventManager::CallMontDidLoad();
}

void CalendarDataLoader::LoadCurrentMonth() { LoadMonthIntoScriptable(CurrentDate, CurrentDate.day); }

bool CalendarDataLoader::CanGetNextMonth() const {
    const CalendarDate next = _selectedDate.AddMonths(1);
    // With today in May, April can advance (5 <= 5) but May cannot (6 > 5). The second test lets
    // any month of an earlier year through, whatever its number.
    return (next.year == CurrentDate.year && next.month <= CurrentDate.month) || next.year < CurrentDate.year;
}

bool CalendarDataLoader::CanGetPrevousMonth() const {
    const CalendarDate previous = _selectedDate.AddMonths(-1);
    // The first month itself can still be reached; stepping back from it fails both tests.
    return (previous.year == k_lowerBondYear && previous.month >= k_lowerBondMonth) || previous.year > k_lowerBondYear;
}

void CalendarDataLoader::LoadNextMonth() {
    const CalendarDate next = _selectedDate.AddMonths(1);
    if (!CanGetNextMonth()) {
        LogRefused(next);
        return;
    }
    // The current month opens on today's day, any other month on day 1.
    if (IsCurrentMonth(next)) LoadCurrentMonth();
    else LoadMonthIntoScriptable(next, 1);
}

void CalendarDataLoader::LoadPrevouseMonth() {
    const CalendarDate previous = _selectedDate.AddMonths(-1);
    if (!CanGetPrevousMonth()) {
        LogRefused(previous);
        return;
    }
    LoadMonthIntoScriptable(previous, 1);
}

bool CalendarDataLoader::InBounds(const CalendarDate& date) const {
    const CalendarDate first{k_lowerBondYear, k_lowerBondMonth, 1};
    // The date is cut to day 1 and the upper test ignores the day, so both end months count in
    // full.
    return date.IsValid() && !(CalendarDate{date.year, date.month, 1} < first) &&
           !(CurrentDate.year < date.year || (CurrentDate.year == date.year && CurrentDate.month < date.month));
}
