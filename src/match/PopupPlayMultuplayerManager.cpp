/*
 * Sells entry to a match: it shows the fee, takes it on confirm and opens the next popup, or
 * leaves on close. Confirm and close both check the same two flags, so once the fee is taken or
 * the way home has begun, neither button does anything more. The lost-match form changes only the
 * text and picture; the payment path is the same.
 */
#include "match/PopupPlayMultuplayerManager.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "match/ClickBinding.h"
#include "match/MultiplayerGameData.h"
#include "play/PlayContextBuilder.h"
#include "play/modes/PlayMode.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

void PopupPlayMultiplayerOkButton::Start() {
    // A GameData assigned beforehand is kept; the shared one is only the default. With a fee of
    // 100 the label reads "OK -100".
    if (!_gameData) _gameData = &GameData::Shared();
    if (engine::Label* label = _textLabel.Get())
        label->SetText("OK -" + std::to_string(_gameData->Economy().CoinsToPlayMultyplayer));
}

void PopupPlayMultuplayerManager::Awake() {
    _gameData = &GameData::Shared();
    matchui::BindClick(confirmButton.Get(), *this, &PopupPlayMultuplayerManager::OnConfirmButtonPressed);
    matchui::BindClick(closeButton.Get(), *this, &PopupPlayMultuplayerManager::OnCloseButtonPressed);
}

void PopupPlayMultuplayerManager::Start() {
    // ConfigureForMultiplayer may run before Start, and the ordinary text set below would then
    // overwrite the lost-match text.
    if (isLostMultiplayer) return;
    if (engine::Label* label = _txtLabel.Get())
        label->SetText(LocalisationManager::GetLocalisedText(LocalisationKeys::Match::MULTI_POP_PLAY_TEXT));
}

void PopupPlayMultuplayerManager::ConfigureForMultiplayer() {
    isLostMultiplayer = true;
    if (engine::Label* label = _txtLabel.Get())
        label->SetText(LocalisationManager::GetLocalisedText(LocalisationKeys::Match::MULTI_POP_PLAY_TEXT_LOSE));
    if (engine::RawImage* image = _rawImage.Get(); image && _multiplayerRawImage) image->SetTexture(_multiplayerRawImage);
}

void PopupPlayMultuplayerManager::OnConfirmButtonPressed() {
    if (_feeTaken || _closing) return;
    PlayerWallet& wallet = _gameData->Wallet();
    const std::int32_t fee = _gameData->Economy().CoinsToPlayMultyplayer;
    // Nothing is marked or disabled on this path, so after gaining coins the player can press
    // confirm again on this same popup.
    if (!wallet.CanAfford(fee)) {
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_NO_MONEY,
                                           {.animation = Animation::RigtoToLefet, .duration = kNextPopupSeconds});
        return;
    }
    // Set before the popup closes and the coins are spent, so a second tap during the closing
    // slide returns at the top and cannot charge again.
    _feeTaken = true;
    if (engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
    if (engine::Button* button = closeButton.Get()) button->SetInteractable(false);
    PopupManager::Instance().ClosePopup(*this, true);
    if (!wallet.TrySpendCoins(fee)) {
        engine::Log::Error("PopupPlayMultuplayerManager: the entry fee could not be taken");
        return;
    }
    // Saved now: the match scene reads "gamedata.json" when it starts, and
    // a fee paid in memory only would come back with that read.
    if (!GameDataUtility::SaveGameData(*_gameData))
        engine::Log::Warning("PopupPlayMultuplayerManager: the fee is taken but not yet saved");
    // An empty stored nickname means none has been chosen yet; the nickname popup then opens the
    // matchmaking itself once a name is accepted.
    const bool askNickname = MultiplayerGameData::UserNickname().empty();
    PopupManager::Instance().OpenPopup(askNickname ? GamePopups::POPUP_NICKNAME : GamePopups::POPUP_MATCHMAKING,
                                       {.animation = Animation::RigtoToLefet, .duration = kNextPopupSeconds});
}

void PopupPlayMultuplayerManager::OnCloseButtonPressed() {
    if (_feeTaken || _closing) return;
    if (PlayContextOfActiveScene()->mode->PlaysMatch()) {
        // The popup stays on screen during the transition home. This flag makes confirm return as
        // well, so no fee can be taken while the player is leaving.
        _closing = true;
        if (engine::Button* button = closeButton.Get()) button->SetInteractable(false);
        ScreenTranstion::PerformTransition(Constants::HOME_SCENE, kLeaveSeconds);
        return;
    }
    PopupManager::Instance().ClosePopup(*this, false);
}
