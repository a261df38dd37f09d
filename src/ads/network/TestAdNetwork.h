#pragma once
// Our desktop advertising network. Loads take a set time on its own worker
// thread and call back from there; a shown ad is a full-screen card of ours
// (TestAdCard) and a banner a strip at the bottom of the safe area
// (TestBannerStrip). The mode (fill, nofill, fail, offline, slow) decides
// every answer. Its clock moves with the frames (Attach), so a headless run
// sees the same ads, frame for frame, as a window.
#include <atomic>
#include <memory>
#include <vector>

#include "ads/network/AdNetwork.h"
#include "ads/network/AdWorker.h"
#include "ads/network/TestAdMode.h"
#include "engine/core/Ref.h"

class TestAdCard;
class TestBannerStrip;
class TestBannerView;

// Seconds on the network's clock.
struct TestAdTiming {
    double startSeconds = 0.2;
    double loadSeconds = 1.0;
    double slowLoadSeconds = 8.0;
    double offlineSeconds = 0.1;
    float countdownSeconds = 5.0f;
};

class TestAdNetwork final : public AdNetwork, public std::enable_shared_from_this<TestAdNetwork> {
public:
    using Timing = TestAdTiming;

    explicit TestAdNetwork(TestAdMode mode = TestAdMode::Fill, Timing timing = Timing());
    ~TestAdNetwork() override;

    void Initialize(std::function<void()> completed) override;
    std::shared_ptr<FullScreenAd> CreateAd(AdFormat format, const std::string& unitId) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                             BannerPosition position) override;

    TestAdMode Mode() const { return mode_.load(); }
    void SetMode(TestAdMode mode) { mode_.store(mode); }
    const Timing& timing() const { return timing_; }
    // Extra load time drawn per load in [0, seconds) (the stress tests' random moments).
    void SetLoadJitter(double seconds) { jitter_.store(seconds); }

    // Moves the network's clock every frame by the frame's unscaled time,
    // and puts loaded banners on screen (main thread).
    void Attach();
    void Advance(double seconds) { worker_.Advance(seconds); }
    void WaitIdle() { worker_.WaitIdle(); }

    // The card on screen, if any (main thread).
    TestAdCard* ShownCard() const;
    // Banner strips on screen (main thread).
    int BannersOnScreen() const;

    // For the ads and cards of this network.
    void Post(double delaySeconds, std::function<void()> job) { worker_.Post(delaySeconds, std::move(job)); }
    double LoadSeconds();
    void ShowCard(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> earned, std::function<void()> closed);
    // Moves the clock and puts loaded banners on screen, takes destroyed ones off.
    void FrameUpdate(double seconds);

private:
    std::atomic<TestAdMode> mode_;
    std::atomic<double> jitter_{0};
    Timing timing_;
    bool frameSystem_ = false;
    struct BannerEntry {
        std::weak_ptr<TestBannerView> view;
        engine::Ref<TestBannerStrip> strip;
    };
    std::vector<BannerEntry> banners_;  // main thread
    engine::Ref<TestAdCard> card_;
    AdWorker worker_;  // last: joined first, while the rest still exists
};
