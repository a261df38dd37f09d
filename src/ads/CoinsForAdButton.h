#pragma once
// The coin offer: a tap asks the scene's StoreRewardAdsHandler for an ad
// (StoreRewardAdsHandler::OnAdsRequested). Tappable only while the rewarded
// pool has an ad ready, since the store handler only takes ready ones.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class CoinsForAdButton final : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Subscription click_;
};
