#pragma once
// Paces interstitials in a game scene: completed levels are counted in the
// preferences; when the scene starts after enough of them an interstitial
// is shown, or, the very first time, the notice "PopupInfoAds" instead.
#include <memory>

#include "ads/network/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class InterstitialAdManager final : public engine::Component {
public:
    // Completed levels between interstitials in this scene: the play mode's
    // answer (PlayMode::LevelsBeforeInterstitial), handed over by the template.
    int levelsForThisMode = 2;

    void ShowAd();
    void ShowInterstitial();
    void InitializePool();
    void IntiailizeNumbersOfLevelBasedOnGameMode();
    void UsedDidCompleteLevel();
    void HandleAdOpening();

    int LevelsBeforeFirstNotice() const { return k_numberoOfLevlesBerforeFirstBanner; }
    int LevelsBeforeInterstitial() const { return k_numberoOfLevlesBeforeBanner; }
    bool IsShowing() const { return static_cast<bool>(currentAd); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    std::shared_ptr<FullScreenAd> currentAd;
    int _numberOfLevelpassed = 0;
    int k_numberoOfLevlesBerforeFirstBanner = 2;
    int k_numberoOfLevlesBeforeBanner = 2;
    engine::Subscriptions subscriptions_;
};
