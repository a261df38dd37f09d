/*
 * Chooses where arcade play leads: a completed level reloads the arcade scene without a win popup,
 * while the popup's next button picks home or a new run from a stored preference.
 */
#include "play/modes/ArcadePlayMode.h"

#include "progress/ArcadeGameData.h"

#include "progress/Constants.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/animations/ScreenTranstion.h"

void ArcadePlayMode::AfterCompletionAnimation() const {
    ScreenTranstion::PerformTransition(Constants::ARCADE_SCENE, kReloadSeconds);
}

void ArcadePlayMode::NextAfterWin() const {
    if (PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::COMPLETED_ARCADE_FOR_THE_FIRST_TIME)) {
        FadeToNextScene(Constants::ARCADE_SCENE);
        return;
    }
    // Stored before the fade, so the next win finds it true and takes the branch above.
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::COMPLETED_ARCADE_FOR_THE_FIRST_TIME, true);
    FadeToNextScene(Constants::HOME_SCENE);
}

std::string ArcadePlayMode::LeaveDestination() const { return Constants::HOME_SCENE; }

int ArcadePlayMode::AnalyticsLevelNumber() const { return ArcadeGameData::Shared().currentLevelNumber; }
