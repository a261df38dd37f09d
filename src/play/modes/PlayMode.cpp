/*
 * Gives the modes one shared way to open the win popup and one to fade to another scene, so that
 * duration and colour are set in one place.
 */
#include "play/modes/PlayMode.h"

#include "engine/core/Math.h"
#include "progress/Constants.h"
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
