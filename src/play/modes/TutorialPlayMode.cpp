/*
 * Leads from the tutorial into the arcade, both after the completion animation and from the win
 * popup.
 */
#include "play/modes/TutorialPlayMode.h"

#include "progress/Constants.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/animations/ScreenTranstion.h"

void TutorialPlayMode::AfterCompletionAnimation() const {
    // Stored before the transition begins, so the preference is already set when the arcade scene
    // loads.
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::TUTORIAL_COMPLETED, true);
    ScreenTranstion::PerformTransition(Constants::ARCADE_SCENE, kToArcadeSeconds);
}

void TutorialPlayMode::NextAfterWin() const { FadeToNextScene(Constants::ARCADE_SCENE); }

std::string TutorialPlayMode::LeaveDestination() const { return Constants::HOME_SCENE; }
