#pragma once
// Rewarded ads loaded ahead of time, one process-wide pool.
#include "ads/PelmorAdPool.h"

class PelmorAdRewardPool final : public PelmorAdPool<PelmorAdRewardPool> {
public:
    static constexpr const char* kObjectName = "PelmorAdRewardPool";
    PelmorAdRewardPool() : PelmorAdPool(AdFormat::Rewarded) {}

    void ReleaseReadyAdNotUsed(const std::shared_ptr<FullScreenAd>& ad) { ReleaseToPool(ad); }

protected:
    void Raise(const AdPoolCore::Notifications& n) override;
};
