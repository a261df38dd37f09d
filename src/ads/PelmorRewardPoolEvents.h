#pragma once
// Main-thread notifications of the rewarded pool, raised by its frame update.
#include "engine/events/Event.h"

class PelmorRewardPoolEvents {
public:
    PelmorRewardPoolEvents() = delete;
    static inline engine::Event<> OnRewardedBannerLoadedEvent;
    static inline engine::Event<> OnRewardedBannerClosedEvent;
    static inline engine::Event<> OnPoolFailedToLoadEvent;
    static void RewardedBannerLoaded() { OnRewardedBannerLoadedEvent.Raise(); }
    static void RewardedBannerClosed() { OnRewardedBannerClosedEvent.Raise(); }
    static void PoolFailedToLoad() { OnPoolFailedToLoadEvent.Raise(); }
};
