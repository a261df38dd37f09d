/*
 * Turns one frame's rewarded notifications into events; opened is not forwarded, as the core sets
 * it for interstitials only.
 */
#include "ads/PelmorAdRewardPool.h"

#include "ads/PelmorRewardPoolEvents.h"

void PelmorAdRewardPool::Raise(const AdPoolCore::Notifications& n) {
    if (n.failedToLoad) PelmorRewardPoolEvents::PoolFailedToLoad();
    if (n.ready) PelmorRewardPoolEvents::RewardedBannerLoaded();
    if (n.closed) PelmorRewardPoolEvents::RewardedBannerClosed();
}
