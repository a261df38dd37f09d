/*
 * Owns at most one banner view and replaces it rather than reusing it, except that a loaded banner
 * stays unless a reload is forced. Each view reports its loading through its own shared flag.
 */
#include "ads/PelmorBannerAd.h"

#include "ads/network/AdNetworkService.h"

void PelmorBannerAd::Show(bool forceReload, BannerSize size, BannerPosition position) {
    // A banner still loading does not count as loaded, so another call before it arrives drops
    // that view and starts over.
    if (loaded_->load() && !forceReload) return;
    Hide();
    bannerView_ = AdNetworkService::Network().CreateBanner(adUnitId_, size, position);
    if (!bannerView_) return;
    // A fresh flag per view: a late notification of a hidden view changes nothing.
    loaded_ = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<std::atomic<bool>> flag = loaded_;
    loadedHandler_ = bannerView_->loaded.Subscribe([flag] {
        if (auto loaded = flag.lock()) loaded->store(true);
    });
    bannerView_->Load();
}

void PelmorBannerAd::Show(bool forceReload, BannerPosition position) { Show(forceReload, BannerSize{}, position); }

void PelmorBannerAd::Hide() {
    if (bannerView_) {
        bannerView_->loaded.Unsubscribe(loadedHandler_);
        bannerView_->Destroy();
    }
    bannerView_.reset();
    loaded_ = std::make_shared<std::atomic<bool>>(false);
}

void PelmorBannerAd::OnDestroy() {
    Hide();
    Singleton::OnDestroy();
}
