#pragma once
// The result popup's offer to double the reward: "+" and twice the reward;
// a watched ad raises UserDidGetDuolbeCoinsReward once and the button goes.
#include "ads/RewardedButton.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
class GameData;

class PopuoVictoryDubleRewardButton : public RewardedButton {
public:
    engine::Ref<engine::Label> _label;
    GameData* gd = nullptr;

    // The button's tap: shows a rewarded ad.
    void GetMoneyWithAds();
    // The ad paid: the reward is doubled, once.
    void OnHandleUserEarnedReward() override;
    // Collecting has begun: the offer is over, whatever an ad does later.
    void Withdraw();

protected:
    void Awake() override;
    void Start() override;

private:
    bool _rewarded = false;
    bool _withdrawn = false;
};
