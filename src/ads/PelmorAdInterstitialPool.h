#pragma once
// Interstitials loaded ahead of time, one process-wide pool.
#include "ads/PelmorAdPool.h"

class PelmorAdInterstitialPool final : public PelmorAdPool<PelmorAdInterstitialPool> {
public:
    static constexpr const char* kObjectName = "PelmorAdInterstitialPool";
    PelmorAdInterstitialPool() : PelmorAdPool(AdFormat::Interstitial) {}

    void ReleaseReadyInterstitialAdNotUsed(const std::shared_ptr<FullScreenAd>& ad) { ReleaseToPool(ad); }

protected:
    // Opened before closed: an ad that opens and closes between two frames
    // (usual behind a full-screen ad) must not leave listeners paused.
    void Raise(const AdPoolCore::Notifications& n) override;
};
