#pragma once
// The single banner: shown at a screen edge, hidden, reloaded on request.
#include <atomic>
#include <memory>
#include <string>

#include "ads/AdAttachment.h"
#include "ads/network/AdNetwork.h"
#include "engine/core/Singleton.h"

class PelmorBannerAd final : public engine::Singleton<PelmorBannerAd> {
public:
    static constexpr const char* kObjectName = "PelmorBannerAd";
    static PelmorBannerAd& Banner() { return Instance(); }

    void Initialise(std::string adUnitId) { adUnitId_ = std::move(adUnitId); }
    const std::string& AdUnitId() const { return adUnitId_; }

    // Keeps a loaded banner unless forceReload; otherwise replaces the view.
    void Show(bool forceReload, BannerSize size, BannerPosition position);
    // An adaptive banner as wide as the screen.
    void Show(bool forceReload, BannerPosition position);
    void Hide();

    bool HasView() const { return static_cast<bool>(bannerView_); }
    // Set from the network's thread by the loaded notification.
    bool IsLoaded() const { return loaded_->load(); }

protected:
    void OnDestroy() override;

private:
    std::string adUnitId_;
    std::shared_ptr<BannerView> bannerView_;
    AdSignal<>::Id loadedHandler_ = 0;
    // Shared with the loaded reaction, which may outlive a hidden view.
    std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);
};
