/*
 * Writes the coin reward on the button's label, turns a tap into a request for a rewarded ad and
 * matches the button's state to the pool every frame.
 */
#include "ads/CoinsForAdButton.h"

#include <string>


#include "ads/PelmorAdRewardPool.h"
#include "ads/StoreRewardAdsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void CoinsForAdButton::Start() {
    if (engine::GameObject* amount = gameObject().FindChild("Label"))
        if (auto* label = amount->GetComponent<engine::Label>())
            label->SetText("+" + std::to_string(GameData::Shared().Economy().NumberOfcoinsInRewardedVideoAdsInShop));
    if (auto* button = gameObject().GetComponent<engine::Button>())
        click_ = engine::Subscription(button->onClick, [] { StoreRewardAdsHandler::RequestAds(); });
}

void CoinsForAdButton::Update() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    // IsCreated() is tested first, so Pool() is not called from here before the pool exists.
    const bool ready = PelmorAdRewardPool::IsCreated() && PelmorAdRewardPool::Pool().IsAtLeastOneAdLoaded();
    // Written only on a change, not every frame.
    if (button->interactable() != ready) button->SetInteractable(ready);
}
