#pragma once
// Loads months into the shared Month for the calendar screen and keeps the
// navigation within January 2021 and the current month.
//
// When the screen starts, today is taken as CurrentDate; the month of a day
// played today opens with that day selected, otherwise the current month with
// today selected. The next month's arrow stops at the current month, the
// previous month's at January 2021; a refused step is logged and the month
// shown stays. The current month selects today, any other the 1st.
#include <cstdint>

#include "calendar/CalendarDate.h"
#include "engine/core/Component.h"

class CalendarGamePlayData;
class Month;

class CalendarDataLoader : public engine::Component {
public:
    static constexpr std::int32_t k_lowerBondYear = 2021;
    static constexpr std::int32_t k_lowerBondMonth = 1;

    CalendarDate CurrentDate;

    // Loads the month of `selectedDate` with `selecteday` selected, then MontDidLoad.
    void LoadMonthIntoScriptable(const CalendarDate& selectedDate, std::int32_t selecteday);
    void LoadCurrentMonth();
    bool CanGetNextMonth() const;
    bool CanGetPrevousMonth() const;
    bool IsCurrentMonth(const CalendarDate& date) const { return date.SameMonthAs(CurrentDate); }
    void LoadNextMonth();
    void LoadPrevouseMonth();

    // The month shown.
    const CalendarDate& SelectedDate() const { return _selectedDate; }
    Month& month() const { return *_month; }

protected:
    void Awake() override;
    void Start() override;

private:
    // A date within the bounds (January 2021 to the current month).
    bool InBounds(const CalendarDate& date) const;

    Month* _month = nullptr;
    CalendarGamePlayData* _calGameplayData = nullptr;
    CalendarDate _selectedDate;
};
