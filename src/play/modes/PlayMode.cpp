/*
 * Holds what the modes share: the opening of the win popup, the next button's fade, and two counts
 * read from the game data or the preferences at the time of the call.
 */
#include "play/modes/PlayMode.h"

#include "engine/core/Math.h"
#include "engine/storage/Preferences.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

void PlayMode::OpenWinPopup() {
    PopupManager::Instance().OpenPopup(
        GamePopups::POPUP_WIN, {.animation = Animation::PushIn, .duration = Constants::WIN_POPUP_SLIDE_ANIMATION_DURATION});
}

void PlayMode::FadeToNextScene(const std::string& scene) {
    ScreenTranstion::PerformTransition(scene, kNextSceneSeconds, engine::Color::White());
}

// Classic and unlisted scenes use this default; the arcade, category, daily, match and tutorial
// modes override it.
int PlayMode::AnalyticsLevelNumber() const { return GameData::Shared().Classic().LevelsCompleted(); }

int PlayMode::MatchesPlayed() {
    return engine::Preferences::Shared().GetInt(ConstantsPlayerPrefs::MULTIPLAYER_MATCH_PLAYED);
}
