/*
 * Refills the day's spins lazily, when the count is read, and sends changes through one setter
 * that stores the count before raising the event. Storing does nothing until KeepInPreferences has
 * run, so changes made before that call live in memory only.
 */
#include "progress/WheelSpins.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "wheel/TimeManagement.h"

std::int32_t WheelSpins::WheelNumberOfIterationLeft() {
    // Only the first read of a new day refills: until the day is saved again
    // (when the game goes to the background) every read sees a day passed.
    if (PelmorGames::TimeManagement::DayPassed(false) > 0) {
        const std::int64_t today = PelmorGames::TimeManagement::TodayNumber(true);
        if (refilledOnDay_ != today) {
            // Set before the setter runs: Store saves this day, and a listener that reads the
            // count during the event would otherwise start another refill.
            refilledOnDay_ = today;
            SetWheelNumberOfIterationLeft(kSpinsPerDay);
        }
    }
    return _wheelNumberOfIterationLeft;
}

void WheelSpins::SetWheelNumberOfIterationLeft(std::int32_t value) {
    _wheelNumberOfIterationLeft = value;
    Store();
    OnWheelAvailableValueChanged.Raise(_wheelNumberOfIterationLeft);
}

void WheelSpins::KeepInPreferences() {
    kept_ = true;
    const engine::Preferences& prefs = engine::Preferences::Shared();
    const std::int64_t today = PelmorGames::TimeManagement::TodayNumber(false);
    if (prefs.HasKey(K_SPINS_LEFT) && prefs.HasKey(K_SPINS_DAY) && prefs.GetInt(K_SPINS_DAY) == today)
        _wheelNumberOfIterationLeft = std::clamp(prefs.GetInt(K_SPINS_LEFT), 0, kSpinsPerDay);
    if (prefs.HasKey(K_REFILL_DAY)) refilledOnDay_ = prefs.GetInt(K_REFILL_DAY);
}

void WheelSpins::Store() const {
    if (!kept_) return;
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(K_SPINS_LEFT, _wheelNumberOfIterationLeft);
    prefs.SetInt(K_SPINS_DAY, static_cast<int>(PelmorGames::TimeManagement::TodayNumber(false)));
    if (refilledOnDay_) prefs.SetInt(K_REFILL_DAY, static_cast<int>(*refilledOnDay_));
}
