/*
 * Leads both the next button and leaving to the calendar, and numbers the puzzle by its date.
 */
#include "play/modes/DailyPlayMode.h"

#include "calendar/CalendarGamePlayData.h"

#include "progress/Constants.h"

void DailyPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void DailyPlayMode::NextAfterWin() const { FadeToNextScene(Constants::CALENDAR_SCENE); }

std::string DailyPlayMode::LeaveDestination() const { return Constants::CALENDAR_SCENE; }

int DailyPlayMode::AnalyticsLevelNumber() const {
    const auto& date = CalendarGamePlayData::Shared().dateToPlay;
    // For 7 March 2025 this is 20250000 + 300 + 7 = 20250307; with no date set it is 0.
    return date ? date->year * 10000 + date->month * 100 + date->day : 0;
}
