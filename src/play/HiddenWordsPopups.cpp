/*
 * Opens the hidden-words popups through PopupManager and keeps the discovery flag in the
 * preferences. Both message popups go through OpenMessage, which opens the shared single-button
 * popup and then configures it, while the reward popup is opened directly. The open functions do
 * not look for a popup already showing, so a caller that wants a single reward popup asks
 * RewardPopupOpen first.
 */
#include "play/HiddenWordsPopups.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/Constants.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

namespace hiddenwords {

namespace keys = LocalisationKeys::HiddenWords;

// A key never written reads as 0, so a new player counts as not having found one.
bool EverDiscovered() { return engine::Preferences::Shared().GetInt(kDiscoveredKey, 0) != 0; }

void SetDiscovered() { engine::Preferences::Shared().SetInt(kDiscoveredKey, 1); }

bool RewardPopupOpen() {
    // Asked first, so that a mere query does not reach for a manager not yet created.
    if (!PopupManager::IsCreated()) return false;
    // Null entries are skipped, and a popup is recognised by its object's name.
    for (Popup* popup : PopupManager::Instance().activePopups())
        if (popup && GamePopups::POPUP_HIDDEN_WORD == popup->gameObject().Name()) return true;
    return false;
}

Popup* OpenRewardPopup() {
    return PopupManager::Instance().OpenPopup(GamePopups::POPUP_HIDDEN_WORD,
                                              {.animation = Animation::RigtoToLefet, .duration = kPopupSeconds});
}

namespace {

Popup* OpenMessage(Animation animation, GenericSingleButtonOptions options) {
    Popup* opened = PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON,
                                                       {.animation = animation, .duration = kPopupSeconds});
    // The cast gives null both when nothing opened and when the popup is of another type; the
    // options are then dropped.
    if (auto* message = dynamic_cast<GenericSingleButton*>(opened)) message->Configure(std::move(options));
    return opened;
}

}  // namespace

Popup* OpenExplanation() {
    return OpenMessage(Animation::RigtoToLefet,
                       {.tag = Constants::POPUP_INFO_HIDDEN_WORDS,
                        .title = LocalisationManager::GetLocalisedText(keys::HIDDEN_WORD_POP_GEN_TITLE),
                        .description = LocalisationManager::GetLocalisedText(keys::HIDDEN_WORD_POP_GEN_DESC),
                        .closeButtonActive = true});
}

Popup* OpenFirstDiscovery(std::shared_ptr<const engine::Texture2D> picture) {
    return OpenMessage(Animation::None,
                       {.tag = Constants::POPUP_INFO_HIDDEN_WORD_FIRST_TIME_TAG,
                        .title = LocalisationManager::GetLocalisedText(keys::HIDDEN_WORD_POP_INFO_TITLE),
                        .description = LocalisationManager::GetLocalisedText(keys::HIDDEN_WORD_POP_INFO_DESC),
                        .closeButtonActive = false,
                        .picture = std::move(picture)});
}

}  // namespace hiddenwords
