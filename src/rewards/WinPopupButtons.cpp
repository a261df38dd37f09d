#include "rewards/WinPopupButtons.h"

#include "rewards/WinPopupManager.h"

void WinPopupDoubleCoinButton::OnHandleUserEarnedReward() {
    RewardedButton::OnHandleUserEarnedReward();
    if (WinPopupManager* manager = popup.Get()) manager->DoubleCoinsEarned();
}

void WinPopupDoubleStarsRewardedButton::OnHandleUserEarnedReward() {
    RewardedButton::OnHandleUserEarnedReward();
    if (WinPopupManager* manager = popup.Get()) manager->DoubleStarsEarned();
}
