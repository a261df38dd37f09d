/*
 * Turns a watched rewarded ad into coins, once for each offer. The tap goes to the base class's
 * OnButtonTap, and the earned reward comes back through OnHandleUserEarnedReward, which pays,
 * saves, closes the offer and then opens the thank-you message.
 */
#include "rewards/PopuoNoMoneyRewardedButton.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

void PopuoNoMoneyRewardedButton::Start() {
    RewardedButton::Start();
    gd = &GameData::Shared();
    if (engine::Label* label = _label.Get())
        label->SetText("+" + std::to_string(gd->Economy().NumberOfcoinsInRewardedVideoAdsInShop));
}

void PopuoNoMoneyRewardedButton::GetMoneyWithAds() { OnButtonTap(); }

void PopuoNoMoneyRewardedButton::OnHandleUserEarnedReward() {
    if (paid_) {
        engine::Log::Warning("PopuoNoMoneyRewardedButton: a second reward for the same offer is not paid");
        return;
    }
    // Set before anything is raised or paid, so a report that arrives during the steps below is
    // already refused.
    paid_ = true;
    // The payment does not rely on Start having run.
    if (!gd) gd = &GameData::Shared();
    EventManager::CallUserdDidGetMoneyFromAds();
    // The amount comes from the same economy field as the caption, which keeps the promise and the
    // payment equal.
    gd->Wallet().AddCoins(gd->Economy().NumberOfcoinsInRewardedVideoAdsInShop);
    // On disk at once: the next game scene reads "gamedata.json" over the record.
    GameDataUtility::SaveGameDataInBackground(*gd);

    // This offer's own popup closes as confirmed (whatever is on top of it).
    if (Popup* own = gameObject().GetComponentInParent<Popup>()) {
        own->ReportAnswer(PopupResult::Confirmed);
        PopupManager::Instance().ClosePopup(*own, true);
    } else {
        // With no popup above this button, the active popup is closed instead.
        PopupManager::Instance().CloseCurrentActivePopup(true);
    }
    // Opened after the close request: the other way round, closing the active popup could hit the
    // thank-you message itself.
    Popup* opened = PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC,
                                                       {.animation = Animation::RigtoToLefet, .duration = 0.7f});
    // The cast gives null both when nothing was opened and when the popup is of another type. The
    // coins are paid by then, so only the message is lost.
    auto* thanks = dynamic_cast<PopupGeneric*>(opened);
    if (!thanks) return;  // logged by the manager
    thanks->Configure({.tag = kThanksTag,
                       .title = LocalisationManager::GetLocalisedText(LocalisationKeys::Prompts::POPUP_IAP_ADS_REWARDED_TITLE),
                       .description =
                           LocalisationManager::GetLocalisedText(LocalisationKeys::Prompts::POPUP_IAP_ADS_REWARDED_CONTENT),
                       .confirmationPopup = false,
                       .closeButtonActive = false,
                       .autoCloseOnUndo = true,
                       .autoCloseOnConfirm = true});
}
