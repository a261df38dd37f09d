/*
 * Checks PlayerPlayedArcadeMode in two places: at start, to remove the lock overlay, and again on
 * each press, to choose between the game scene and the locked-mode message.
 */
#include "home/ClassicGamePlayButton.h"

#include "engine/core/GameObject.h"
#include "home/HomeNavigation.h"
#include "home/HomeUnlocks.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"

void ClassicGamePlayButton::Start() {
    // An overlay that gives null is skipped, so the field may stay unset.
    if (HomeUnlocks::PlayerPlayedArcadeMode())
        if (engine::GameObject* lock = objectToDeactivate.Get()) engine::Destroy(lock);
}

void ClassicGamePlayButton::OnButtonPressed() {
    if (HomeUnlocks::PlayerPlayedArcadeMode()) {
        HomeNavigation::GoTo(Constants::GAME_SCENE, kSeconds, engine::Color::White());
        return;
    }
    HomeNavigation::OpenLockedModePopup(
        LocalisationManager::GetLocalisedText(LocalisationKeys::Home::HOME_CLASSIC_GEN_POPUP_DESC));
}
