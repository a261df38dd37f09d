#include "progress/WheelSpins.h"

#include "wheel/TimeManagement.h"

std::int32_t WheelSpins::WheelNumberOfIterationLeft() {
    // Only the first read of a new day refills: until the day is saved again
    // (when the game goes to the background) every read sees a day passed.
    if (PelmorGames::TimeManagement::DayPassed(false) > 0) {
        const std::int64_t today = PelmorGames::TimeManagement::TodayNumber(true);
        if (refilledOnDay_ != today) {
            refilledOnDay_ = today;
            SetWheelNumberOfIterationLeft(kSpinsPerDay);
        }
    }
    return _wheelNumberOfIterationLeft;
}

void WheelSpins::SetWheelNumberOfIterationLeft(std::int32_t value) {
    _wheelNumberOfIterationLeft = value;
    OnWheelAvailableValueChanged.Raise(_wheelNumberOfIterationLeft);
}
