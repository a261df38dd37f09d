#pragma once
// Starts advertising once per process: hands the unit identifiers to the
// pools and the banner, starts the network and, when it reports that it is
// ready, asks each pool for one ad. Both the launch step and a later start
// (the tracking-consent answer) call AdMobInitializer(); only the first
// call does anything, so the network never starts twice.
#include <atomic>

#include "engine/core/Singleton.h"

class AdMobInitialization final : public engine::Singleton<AdMobInitialization> {
public:
    static constexpr const char* kObjectName = "AdMobInitialization";

    // The build's ad unit identifiers (our test network serves any).
    static constexpr const char* kRewardedUnitId = "letterloom-test-rewarded";
    static constexpr const char* kInterstitialUnitId = "letterloom-test-interstitial";
    static constexpr const char* kBannerUnitId = "letterloom-test-banner";

    static void AdMobInitializer();
    static bool HasStarted() { return started_.load(); }
    // Lets a test start advertising again in a fresh engine.
    static void ResetForTests();

protected:
    // The network's completion arrives on its thread; the requests go out here.
    void Update() override;

private:
    static void InitialiseAds();

    static inline std::atomic<bool> started_{false};
    static inline std::atomic<bool> completed_{false};
};
