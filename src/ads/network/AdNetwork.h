#pragma once
// What the game asks of an advertising network: full-screen ads (interstitial
// and rewarded) that load, show and report back, and one banner view.
//
// Notifications may be raised on any thread (a real network calls back from
// its own threads, and so does our test network). Subscribers must not touch
// scene objects from them: record what happened and act on the main thread.
// Load() and Show() are called on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "ads/network/AdSignal.h"

enum class AdFormat { Interstitial, Rewarded };

struct AdError {
    int code = 0;
    std::string message;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }

    // Starts loading with a default request; the answer is loaded or failedToLoad.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded ad full-screen: opening, then closed (or failedToShow).
    virtual void Show() = 0;

    AdSignal<> loaded;
    AdSignal<const AdError&> failedToLoad;
    AdSignal<> opening;
    AdSignal<> closed;
    AdSignal<const AdError&> failedToShow;  // rewarded and interstitial alike
    AdSignal<> earnedReward;                // rewarded only

protected:
    FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

private:
    AdFormat format_;
    std::string unitId_;
};

enum class BannerPosition { Bottom, Top };

// Banner size in canvas units of the 1080 wide layout; width 0 means as wide
// as the screen (an adaptive banner).
struct BannerSize {
    float width = 0;
    float height = 150;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    virtual void Load() = 0;
    // Removes the view from the screen for good; later notifications are dropped.
    virtual void Destroy() = 0;

    AdSignal<> loaded;

protected:
    BannerView() = default;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the network; `completed` is called once when it is ready (any thread).
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateAd(AdFormat format, const std::string& unitId) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                     BannerPosition position) = 0;
};
