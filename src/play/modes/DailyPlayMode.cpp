#include "play/modes/DailyPlayMode.h"

#include "progress/Constants.h"

void DailyPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void DailyPlayMode::NextAfterWin() const { FadeToNextScene(Constants::CALENDAR_SCENE); }

std::string DailyPlayMode::LeaveDestination() const { return Constants::CALENDAR_SCENE; }
