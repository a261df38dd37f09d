#include "rewards/WinPopupButtons.h"

// A doubling paid out is reported; one the popup could no longer take is not.

#include "rewards/WinPopupManager.h"
#include "services/AnalyticsManager.h"

void WinPopupDoubleCoinButton::OnHandleUserEarnedReward() {
    RewardedButton::OnHandleUserEarnedReward();
    WinPopupManager* manager = popup.Get();
    if (manager && manager->DoubleCoinsEarned()) AnalyticsManager::Instance().PlayerDidClickDoublCoinsButton();
}

void WinPopupDoubleStarsRewardedButton::OnHandleUserEarnedReward() {
    RewardedButton::OnHandleUserEarnedReward();
    WinPopupManager* manager = popup.Get();
    if (manager && manager->DoubleStarsEarned()) AnalyticsManager::Instance().PlayerDidClickDoubleStarReward();
}
