/*
 * Takes the lock away at the start when arcade was played, and reads the same flag again on each
 * press to choose between the locked message and the match popup.
 */
#include "home/HomeMultiplayerButton.h"

#include "engine/core/GameObject.h"
#include "home/HomeNavigation.h"
#include "home/HomeUnlocks.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

void HomeMultiplayerButton::Start() {
    // Tested once per start; a lock that stays is not looked at again by a press.
    if (HomeUnlocks::PlayerPlayedArcadeMode())
        if (engine::GameObject* lock = objectToDeactivate.Get()) engine::Destroy(lock);
}

void HomeMultiplayerButton::OnMultiplayerButtonPressed() {
    if (!HomeUnlocks::PlayerPlayedArcadeMode()) {
        // Uses the message shared with the categories, so it carries their title and tag, and
        // HomePopupEventHandler closes it by that tag.
        HomeNavigation::OpenLockedModePopup(
            LocalisationManager::GetLocalisedText(LocalisationKeys::Home::HOME_CLASSIC_GEN_POPUP_DESC));
        return;
    }
    // The badge goes only when the popup really opened (a build without the
    // match has no template for it).
    if (PopupManager::Instance().OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY,
                                           {.animation = Animation::RigtoToLefet, .duration = 0.7f}))
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::MULTIPLAYER_GAME_MODE_OPEN, true);
}
