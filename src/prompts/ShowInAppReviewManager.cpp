/*
 * Checks after each opening animation whether the level counter calls for the rating popup, and
 * starts the review flow when the rating button is clicked. The stored agreement links the two:
 * once it is set, the popup is not opened again.
 */
#include "prompts/ShowInAppReviewManager.h"

#include "engine/base/Log.h"
#include "events/EventManager.h"
#include "progress/GameData.h"
#include "services/InAppReviewManager.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

void ShowInAppReviewManager::Awake() {
    if (!_gameData) _gameData = &GameData::Shared();
}

void ShowInAppReviewManager::OnEnable() {
    events_.Add(EventManager::OpenAnimationCompleted, [this] { CheckShowPopup(); });
    events_.Add(EventManager::UserDidClickRatingButton, [this] { OnRatingPressed(); });
}

void ShowInAppReviewManager::OnDisable() { events_.Clear(); }

void ShowInAppReviewManager::CheckShowPopup() {
    // The record's counter as it stands (the number of the level being played).
    const int completed = _gameData->Classic().LevelsCompleted();
    // The counter must match exactly: at 6 nothing opens, and the next chance comes at 9.
    if (completed != K_numbersOFLevelBeforeShowRatingFirstShow && completed != K_numbersOFLevelBeforeShowRatingSecondShow &&
        completed != K_numbersOFLevelBeforeShowRatingThirdShow)
        return;
    using Keys = ConstantsPlayerPrefs;
    const bool agreed = PelmorUtility::GetPlayerPrefBool(Keys::RATING_CLCIKED);
    if (arcadeRules) {
        if (agreed || PelmorUtility::GetPlayerPrefBool(Keys::SHOWED_RATING_ON_ARCADE_MODE)) return;
        // Stored before the popup opens, so being shown uses up the arcade scene's one question
        // even if the player declines.
        PelmorUtility::SetPlayerPrefBool(Keys::SHOWED_RATING_ON_ARCADE_MODE, true);
    } else if (agreed) {
        return;
    }
    PopupManager::Instance().OpenPopup(PopupConstants::POPUP_RATING,
                                       {.animation = Animation::RigtoToLefet, .duration = kOpenSeconds});
}

void ShowInAppReviewManager::OnRatingPressed() {
    engine::Log::Info("Start Rating Flow");
    // Recorded before the review flow starts, so the agreement stands whatever comes of the flow.
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::RATING_CLCIKED, true);
    InAppReviewManager::Instance().AndroidTryStartingReviewFlow();
}
