#pragma once
// The no-coins popup's offer: "+50" coins for watching a rewarded ad. The
// reward is paid once: the coins are added and the record saved at once, the
// popup closes as confirmed and a thank-you message follows. The button goes
// dead on the first tap (the base), and a second reward report pays nothing.
#include "ads/RewardedButton.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
class GameData;

class PopuoNoMoneyRewardedButton final : public RewardedButton {
public:
    static constexpr const char* kThanksTag = "GeneralPopup";

    engine::Ref<engine::Label> _label;

    // The button's tap: asks for an ad.
    void GetMoneyWithAds();
    bool Paid() const { return paid_; }

protected:
    void Start() override;
    void OnHandleUserEarnedReward() override;

private:
    GameData* gd = nullptr;
    bool paid_ = false;
};
