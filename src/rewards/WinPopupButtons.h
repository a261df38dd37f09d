#pragma once
// The win popup's two offers by rewarded ad: double the gift's coins, and
// replay the level's stars once more. Each hands its reward to the popup,
// which takes it only when it still can (WinPopupManager).
#include "ads/RewardedButton.h"
#include "engine/core/Ref.h"

class WinPopupManager;

class WinPopupDoubleCoinButton final : public RewardedButton {
public:
    engine::Ref<WinPopupManager> popup;

protected:
    void OnHandleUserEarnedReward() override;
};

class WinPopupDoubleStarsRewardedButton final : public RewardedButton {
public:
    engine::Ref<WinPopupManager> popup;

protected:
    void OnHandleUserEarnedReward() override;
};
