#pragma once
// Main-thread notifications of the interstitial pool, raised by its frame update.
#include "engine/events/Event.h"

class PelmorInterstitialPoolEvents {
public:
    PelmorInterstitialPoolEvents() = delete;
    static inline engine::Event<> OnInterstitialBannerLoadedEvent;
    static inline engine::Event<> OnInterstitialBannerClosedEvent;
    static inline engine::Event<> OnInterstitialBannerOpened;
    static inline engine::Event<> OnPoolFailedToLoadEvent;
};
