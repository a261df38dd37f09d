#pragma once
// For tests that open the home screen for something else: the wheel of luck
// counts as offered already today, so it does not open over the screen.
#include "engine/storage/Preferences.h"
#include "wheel/TimeManagement.h"
#include "wheelpopup/WheelOfLuckShowManager.h"

namespace testsupport {

inline void WheelAlreadyOfferedToday() {
    engine::Preferences::Shared().SetInt(WheelOfLuckShowManager::K_WHEEL_OFFERED_DAY,
                                         static_cast<int>(PelmorGames::TimeManagement::TodayNumber(false)));
}

}  // namespace testsupport
