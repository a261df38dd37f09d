/*
 * Simulates an ad network: each request becomes a delayed job on the network's worker, and the job
 * raises the ad's or banner's event. A full-screen ad goes through Load, then Show, which builds a
 * card whose callbacks post the reward and the close. A banner's Load only sets a flag;
 * FrameUpdate, on the main thread, turns that flag into a strip and removes it later. Ads and
 * banners refer to the network weakly, and the network to banners weakly, so neither side keeps
 * the other alive. The network must itself be owned by a shared_ptr, because it hands out
 * weak_from_this().
 */
#include "ads/network/TestAdNetwork.h"

#include <mutex>

#include "ads/network/TestAdCard.h"
#include "ads/network/TestBannerStrip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/app/Application.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"

// A full-screen ad of the test network. Its state is touched by the worker
// (load results) and the main thread (IsLoaded, Show), so it is atomic.
class TestFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<TestFullScreenAd> {
public:
    TestFullScreenAd(std::weak_ptr<TestAdNetwork> network, AdFormat format, std::string unitId)
        : FullScreenAd(format, std::move(unitId)), network_(std::move(network)) {}

    void Load() override {
        auto network = network_.lock();
        // The exchange lets just the first call through, even when threads race. A later Load
        // returns without any event, also after a failure, so a new try needs a new ad object.
        if (!network || requested_.exchange(true)) return;
        // Queued jobs hold the ad weakly: one dropped by its owner before the delay is over is
        // freed at once, and its job then does nothing.
        std::weak_ptr<TestFullScreenAd> self = weak_from_this();
        switch (network->Mode()) {
            case TestAdMode::Offline:
                network->Post(network->timing().offlineSeconds, [self] {
                    if (auto ad = self.lock()) ad->failedToLoad.Raise(AdError{2, "Network error: offline"});
                });
                return;
            case TestAdMode::NoFill:
                network->Post(network->LoadSeconds(), [self] {
                    if (auto ad = self.lock()) ad->failedToLoad.Raise(AdError{3, "No fill: no test ad to serve"});
                });
                return;
            // Fail lands here too: the load must succeed so that the failure can come from Show.
            default:
                network->Post(network->LoadSeconds(), [self] {
                    if (auto ad = self.lock()) {
                        // The flag goes up before the event, so a handler that asks IsLoaded or
                        // calls Show at once finds the ad ready.
                        ad->loaded_.store(true);
                        ad->loaded.Raise();
                    }
                });
        }
    }

    bool IsLoaded() const override { return loaded_.load() && !shown_.load(); }

    void Show() override {
        auto network = network_.lock();
        if (!network) return;
        std::weak_ptr<TestFullScreenAd> self = weak_from_this();
        // Failures are posted to the worker instead of being raised inside Show, so they arrive
        // the same way as the load results.
        auto fail = [network, self](AdError error) {
            network->Post(0, [self, error] {
                if (auto ad = self.lock()) ad->failedToShow.Raise(error);
            });
        };
        // The order of these checks matters. An ad that is not loaded yet leaves shown_ untouched
        // and can still be shown later. From the exchange on the ad is used up, even if the mode
        // or another card then stops it from appearing.
        if (!loaded_.load()) return fail({1, "The ad is not ready"});
        if (shown_.exchange(true)) return fail({4, "The ad was already shown"});
        if (network->Mode() == TestAdMode::Fail) return fail({5, "Test ad could not be shown"});
        if (network->ShownCard()) return fail({6, "Another ad is already showing"});
        // Queued before the card is built, so it is in the queue ahead of any reward or close the
        // card can post.
        network->Post(0, [self] {
            if (auto ad = self.lock()) ad->opening.Raise();
        });
        // The callbacks hold the network strongly, so they can post for as long as the card keeps
        // them, but the ad weakly: whoever wants the reward and close events must keep the ad
        // until then.
        network->ShowCard(
            shared_from_this(),
            [network, self] {
                network->Post(0, [self] {
                    if (auto ad = self.lock()) ad->earnedReward.Raise();
                });
            },
            [network, self] {
                network->Post(0, [self] {
                    if (auto ad = self.lock()) ad->closed.Raise();
                });
            });
    }

private:
    std::weak_ptr<TestAdNetwork> network_;
    // None of the three flags is ever reset, so an ad object serves for one load and one show.
    std::atomic<bool> requested_{false};
    std::atomic<bool> loaded_{false};
    std::atomic<bool> shown_{false};
};

// Carries a banner's state between threads: the load job sets ready, Destroy sets destroyed, and
// the network's FrameUpdate reads both. The strip is kept in the network's entry, not here, so
// scene objects are not touched by the worker.
class TestBannerView final : public BannerView, public std::enable_shared_from_this<TestBannerView> {
public:
    TestBannerView(std::weak_ptr<TestAdNetwork> network, BannerSize size, BannerPosition position)
        : size(size), position(position), network_(std::move(network)) {}

    void Load() override {
        auto network = network_.lock();
        if (!network) return;
        // The mode is read once, when the load is asked for; changing it afterwards does not alter
        // a load already queued.
        const TestAdMode mode = network->Mode();
        if (mode == TestAdMode::NoFill || mode == TestAdMode::Offline) return;  // never loads
        std::weak_ptr<TestBannerView> self = weak_from_this();
        network->Post(network->LoadSeconds(), [self] {
            auto view = self.lock();
            // Destroy may come while the load is still waiting; without this check a destroyed
            // banner would still report itself loaded.
            if (!view || view->destroyed.load()) return;
            view->ready.store(true);
            view->loaded.Raise();
        });
    }

    void Destroy() override {
        destroyed.store(true);
        // Zero seconds adds nothing to the clock; the call is made for its banner pass, which
        // removes the strip. That pass touches scene objects, so Destroy belongs on the main
        // thread.
        if (auto network = network_.lock()) network->FrameUpdate(0);  // the strip goes at once
    }

    const BannerSize size;
    const BannerPosition position;
    std::atomic<bool> ready{false};
    std::atomic<bool> destroyed{false};

private:
    std::weak_ptr<TestAdNetwork> network_;
};

TestAdNetwork::TestAdNetwork(TestAdMode mode, Timing timing) : mode_(mode), timing_(timing) {}

// The frame system is left in place: it holds only a weak reference and does
// nothing once the network is gone, and the network may outlive the
// application when it is dropped at exit.
TestAdNetwork::~TestAdNetwork() = default;

void TestAdNetwork::Initialize(std::function<void()> completed) {
    // The completion is queued in every mode, Offline included; the mode affects loads and shows,
    // not the start.
    Post(timing_.startSeconds, [completed = std::move(completed)] {
        if (completed) completed();
    });
}

std::shared_ptr<FullScreenAd> TestAdNetwork::CreateAd(AdFormat format, const std::string& unitId) {
    return std::make_shared<TestFullScreenAd>(weak_from_this(), format, unitId);
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBanner(const std::string& /*unitId*/, BannerSize size,
                                                        BannerPosition position) {
    auto view = std::make_shared<TestBannerView>(weak_from_this(), size, position);
    // The entry does not own the view. When the caller lets go of the returned pointer, the next
    // FrameUpdate takes the strip down as if Destroy had been called.
    banners_.push_back({view, {}});
    return view;
}

double TestAdNetwork::LoadSeconds() {
    double seconds = Mode() == TestAdMode::Slow ? timing_.slowLoadSeconds : timing_.loadSeconds;
    if (const double jitter = jitter_.load(); jitter > 0) {
        // The shared generator belongs to the main thread; the worker draws from its own.
        static thread_local std::uint64_t state = 0x9E3779B97F4A7C15ull ^ reinterpret_cast<std::uintptr_t>(&state);
        // A xorshift step on this thread's own state, seeded with the address of that state so
        // that threads draw different sequences. The remainder gives 0 to 0.999 of the jitter:
        // with a 1.0 s load, a jitter of 2 and a remainder of 250, the result is 1.5 s.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        seconds += jitter * static_cast<double>(state % 1000) / 1000.0;
    }
    return seconds;
}

void TestAdNetwork::Attach() {
    // A second Attach would register a second system and move the clock twice per frame.
    if (frameSystem_) return;
    std::weak_ptr<TestAdNetwork> self = weak_from_this();
    frameSystem_ = true;
    engine::Application::Instance().AddSystem(engine::FramePhase::Input, "test ad network", [self] {
        if (auto network = self.lock()) network->FrameUpdate(engine::Time::unscaledDeltaTime());
    });
    // A window only draws frames while something moves: a load on its way
    // and a card counting down keep the frames (and the network's clock) going.
    engine::Application::Instance().AddBusyCheck([self] {
        auto network = self.lock();
        return network && (network->ShownCard() || network->worker_.HasPendingJobs());
    });
}

void TestAdNetwork::FrameUpdate(double seconds) {
    Advance(seconds);
    // Views are dropped wherever their last owner lets go, so their strips
    // (scene objects) are looked after here, on the main thread.
    std::erase_if(banners_, [](BannerEntry& entry) {
        auto view = entry.view.lock();
        // Tested before ready, so a banner destroyed between its load and this frame never gets a
        // strip.
        if (!view || view->destroyed.load()) {
            if (TestBannerStrip* strip = entry.strip.Get()) engine::Destroy(&strip->gameObject());
            return true;
        }
        // Runs every frame, so the empty strip reference is what keeps a ready view from getting a
        // new strip each time.
        if (view->ready.load() && !entry.strip) {
            engine::GameObject& root = engine::CreatePersistentObject("TestBannerStrip");
            entry.strip = &TestBannerStrip::Build(root, view->size, view->position);
        }
        return false;
    });
}

// Replaces card_ without looking at the old one; Show checks ShownCard first. The ad is read for
// its format only and is not kept.
void TestAdNetwork::ShowCard(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> earned,
                             std::function<void()> closed) {
    engine::GameObject& root = engine::CreatePersistentObject("TestAdvertisement");
    card_ = &TestAdCard::Build(root, ad->Format(), timing_.countdownSeconds, std::move(earned), std::move(closed));
}

TestAdCard* TestAdNetwork::ShownCard() const { return card_.Get(); }

int TestAdNetwork::BannersOnScreen() const {
    // A banner that is loaded but has not yet been through FrameUpdate has no strip and is not
    // counted.
    int count = 0;
    for (const BannerEntry& entry : banners_)
        if (entry.strip) ++count;
    return count;
}
