#include "play/modes/PlayMode.h"

#include "engine/core/Math.h"
#include "progress/Constants.h"
#include "ui/PopupManager.h"
#include "ui/ScreenTranstion.h"

void PlayMode::OpenWinPopup() {
    PopupManager::Instance().OpenPopupAnimation(Constants::POPUP_WIN, Animation::PushIn,
                                                Constants::WIN_POPUP_SLIDE_ANIMATION_DURATION, false, false);
}

void PlayMode::FadeToNextScene(const std::string& scene) {
    ScreenTranstion::PerformTransition(scene, kNextSceneSeconds, engine::Color::White());
}
