/*
 * Ends a classic level with the shared win popup and reloads the same scene for the next.
 */
#include "play/modes/ClassicPlayMode.h"

#include "progress/Constants.h"

void ClassicPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void ClassicPlayMode::NextAfterWin() const { FadeToNextScene(Constants::GAME_SCENE); }

std::string ClassicPlayMode::LeaveDestination() const { return Constants::HOME_SCENE; }
