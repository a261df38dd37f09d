#pragma once
// Coins for a rewarded ad, on request of the coin-offer button
// (OnAdsRequested). Always takes a ready ad from the pool.
#include "ads/PelmorRewardedHandler.h"
#include "engine/events/Event.h"

class StoreRewardAdsHandler final : public PelmorRewardedHandler {
public:
    static inline engine::Event<> OnAdsRequested;
    static void RequestAds() { OnAdsRequested.Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnSuccessToLoadRewardedAd() override {}
    void OnRewardedAdNotReady() override {}
    void OnHandleUserAdOpened() override {}
    void OnHandleUserEarnedReward() override;
    void OnHandleRewardedAdFailedToShow(const std::optional<AdError>& error) override;
    void OnARewardedAdWasClosed() override {}
    void OnFailedToLoadRewardedAd() override;

private:
    engine::Subscription request_;
};
