/*
 * Ends a category level with the shared win popup, then loads the category play scene again.
 */
#include "play/modes/CategoryPlayMode.h"

#include "progress/Constants.h"

void CategoryPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void CategoryPlayMode::NextAfterWin() const { FadeToNextScene(Constants::GAME_CATEGORY_SCENE); }

std::string CategoryPlayMode::LeaveDestination() const { return Constants::CATEGORY_SCENE; }
