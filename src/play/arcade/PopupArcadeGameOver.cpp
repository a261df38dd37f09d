/*
 * Turns the two answers to the time-out popup into game events. Both paths raise their event first
 * and then close the popup, and giving up goes on to open the win popup. The latches paid_ and
 * pressed_ are not reset here, so a repeated reward or tap changes nothing more.
 */
#include "play/arcade/PopupArcadeGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "play/modes/PlayMode.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/PopupManager.h"

void PopupArcadeGameOverContinueButton::OnHandleUserEarnedReward() {
    // The base handling runs for a repeated reward too; only the continue is limited to one.
    RewardedButton::OnHandleUserEarnedReward();
    if (paid_) return;
    paid_ = true;
    EventManager::CallUserdDidWatchAdToContinue();
    PopupManager::Instance().CloseCurrentActivePopup(true);
}

void PopupArcadeGameOverCloseButton::Start() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    const engine::Ref<PopupArcadeGameOverCloseButton> self(this);
    if (engine::Button* tap = button.Get())
        // The button goes with this object: its event holds only a weak handle.
        tap->onClick.Subscribe([self] {
            if (PopupArcadeGameOverCloseButton* close = self.Get()) close->CloseButtonPressed();
        });
}

void PopupArcadeGameOverCloseButton::CloseButtonPressed() {
    if (pressed_) return;
    pressed_ = true;
    if (engine::Button* tap = button.Get()) tap->SetInteractable(false);
    EventManager::CallUserDidGameOverOnOrcadeMode();
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE, false);
    // Closed before the win popup opens, since this call acts on whichever popup is active.
    PopupManager::Instance().CloseCurrentActivePopup(true);
    PlayMode::OpenWinPopup();
}
