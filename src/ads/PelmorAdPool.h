#pragma once
// The part both ad pools share as process-wide services: a core of lists and
// notifications, the operations on it, and the frame update that requests
// replacements and turns the notifications into main-thread events.
#include <memory>
#include <string>

#include "ads/AdPoolCore.h"
#include "engine/core/Singleton.h"

template <class T>
class PelmorAdPool : public engine::Singleton<T> {
public:
    static T& Pool() { return T::Instance(); }

    // Stores the unit identifier and empties the pool; loads nothing.
    void Initialise(std::string adUnitId) {
        core_->SetUnitId(std::move(adUnitId));
        ClearPool();
    }
    std::shared_ptr<FullScreenAd> AddNewAdToPool() { return core_->AddNewAd(); }
    // The last ready ad, taken out in the same step; none when none is ready.
    std::shared_ptr<FullScreenAd> ConsumeAd() { return core_->Consume(); }
    void ResetPool() {
        if (!core_->HasUnitId()) return;
        ClearPool();
        AddNewAdToPool();
    }
    void ClearPool() { core_->Clear(); }

    bool IsEmpty() const { return core_->IsEmpty(); }
    bool IsAnyAdPending() const { return core_->IsAnyAdPending(); }
    bool IsAtLeastOneAdLoaded() const { return core_->IsAtLeastOneAdLoaded(); }
    std::size_t ReadyCount() const { return core_->ReadyCount(); }
    std::size_t PendingCount() const { return core_->PendingCount(); }
    std::string AdUnitId() const { return core_->UnitId(); }

protected:
    explicit PelmorAdPool(AdFormat format) : core_(std::make_shared<AdPoolCore>(format)) {}

    void ReleaseToPool(const std::shared_ptr<FullScreenAd>& ad) { core_->Release(ad); }

    void Update() override {
        const AdPoolCore::Notifications n = core_->TakeNotifications();
        Raise(n);
        // Replacements are asked for here rather than in the callback, so that
        // loads start on the main thread like every other request.
        for (int i = 0; i < n.replacements; ++i) AddNewAdToPool();
    }
    void OnDestroy() override {
        ClearPool();
        engine::Singleton<T>::OnDestroy();
    }
    virtual void Raise(const AdPoolCore::Notifications& n) = 0;

private:
    std::shared_ptr<AdPoolCore> core_;
};
