/*
 * Pays shop coins for a watched rewarded ad. While the component is enabled, a raised
 * OnAdsRequested calls ShowReward; when the base reports the reward, the coins go into the wallet,
 * a background save starts and a popup tells the player. Failures to show or load are only logged.
 */
#include "ads/StoreRewardAdsHandler.h"

#include "engine/base/Log.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

void StoreRewardAdsHandler::OnEnable() {
    // Subscribed only between OnEnable and OnDisable, so a request raised while the handler is
    // disabled does not reach it.
    request_ = engine::Subscription(OnAdsRequested, [this] { ShowReward(); });
}

void StoreRewardAdsHandler::OnDisable() { request_.Reset(); }

void StoreRewardAdsHandler::OnHandleUserEarnedReward() {
    GameData& data = GameData::Shared();
    data.Wallet().AddCoins(data.Economy().NumberOfcoinsInRewardedVideoAdsInShop);
    // Paid coins are on disk straight away: a crash before the next save must not take them back.
    GameDataUtility::SaveGameDataInBackground(data);
    Popup* opened = PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC,
                                                       {.animation = Animation::RigtoToLefet, .duration = 0.7f});
    // The cast gives null both when no popup opened and when it is of another type. The coins are
    // already added by then, so leaving here costs only the message.
    auto* popup = dynamic_cast<PopupGeneric*>(opened);
    if (!popup) return;  // logged by the manager
    popup->Configure({.tag = "GeneralPopup",
                      .title = LocalisationManager::GetLocalisedText("popup_iap_ads_rewarded_title"),
                      .description = LocalisationManager::GetLocalisedText("popup_iap_ads_rewarded_content"),
                      .confirmationPopup = false,
                      .closeButtonActive = false,
                      .autoCloseOnUndo = true,
                      .autoCloseOnConfirm = true});
}

void StoreRewardAdsHandler::OnHandleRewardedAdFailedToShow(const std::optional<AdError>& /*error*/) {
    engine::Log::Info("FAILED TO SHOW REWARD, LET's TRY WITH ANOTHER ONE IF AVAILBLE");
}

void StoreRewardAdsHandler::OnFailedToLoadRewardedAd() { engine::Log::Info("FAILED TO GET REWARD FROM POOL"); }
