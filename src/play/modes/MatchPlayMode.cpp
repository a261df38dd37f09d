/*
 * Ends a match with the win popup and then moves to the classic scene.
 */
#include "play/modes/MatchPlayMode.h"

#include "progress/Constants.h"

// Uses the shared win popup, so NextAfterWin runs only from its next button.
void MatchPlayMode::AfterCompletionAnimation() const { OpenWinPopup(); }

void MatchPlayMode::NextAfterWin() const { FadeToNextScene(Constants::GAME_SCENE); }

std::string MatchPlayMode::LeaveDestination() const { return Constants::HOME_SCENE; }
