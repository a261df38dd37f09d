// The ad pools: loading ahead, handing out, replacing, and the main-thread
// events their callbacks turn into.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/PelmorInterstitialPoolEvents.h"
#include "ads/PelmorRewardPoolEvents.h"
#include "support/LogCapture.h"

namespace {

using namespace adstest;

// Starts each test with the pools initialised on top of the AdsTest setup.
class AdPoolTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        InitialisePools();
    }
};

// Two loads that finish before the next frame are merged into one event. Advancing the network and
// waiting for it completes both loads without running a frame; only Tick delivers the event.
TEST_F(AdPoolTest, FillsAheadAndRaisesOneLoadedEventForTwoLoads) {
    Count loaded(PelmorRewardPoolEvents::OnRewardedBannerLoadedEvent);
    Rewarded().AddNewAdToPool();
    Rewarded().AddNewAdToPool();
    EXPECT_TRUE(Rewarded().IsAnyAdPending());
    EXPECT_FALSE(Rewarded().IsEmpty());
    EXPECT_FALSE(Rewarded().IsAtLeastOneAdLoaded());
    // Both load on the network's thread between the same two frames.
    network->Advance(network->timing().loadSeconds);
    network->WaitIdle();
    EXPECT_EQ(Rewarded().ReadyCount(), 2u);
    EXPECT_FALSE(Rewarded().IsAnyAdPending());
    EXPECT_EQ(loaded.n, 0) << "events wait for the main thread's frame";
    Tick();
    EXPECT_EQ(loaded.n, 1);
}

// The requests are 0.5 s apart so that the loads finish in a known order. ConsumeAd then behaves
// like a stack: second, first, and null once nothing is ready.
TEST_F(AdPoolTest, HandsOutTheLastLoadedAdAndKeepsTheOther) {
    auto first = Rewarded().AddNewAdToPool();
    Seconds(0.5);
    auto second = Rewarded().AddNewAdToPool();
    Seconds(1.5);
    ASSERT_EQ(Rewarded().ReadyCount(), 2u);
    EXPECT_EQ(Rewarded().ConsumeAd(), second);
    EXPECT_EQ(Rewarded().ReadyCount(), 1u);
    EXPECT_EQ(Rewarded().ConsumeAd(), first);
    EXPECT_EQ(Rewarded().ConsumeAd(), nullptr);
    EXPECT_TRUE(Rewarded().IsEmpty());
}

// An ad that opens asks for its replacement; a rewarded one that cannot be
// shown does too, so the pool never stays empty after a failed show.
struct ReplacementCase {
    // Names the test as well as the case in failure output.
    const char* name;
    // Applied only once the ad has loaded, so Fail hits the show and not the load.
    TestAdMode modeAtShow;
    bool rewarded;
    // Requests still loading just after the show: 1 means a replacement was asked for, 0 that none
    // was.
    std::size_t pendingAfterShow;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ReplacementCase& c, std::ostream* out) { *out << c.name; }

class ReplacementTest : public AdPoolTest, public ::testing::WithParamInterface<ReplacementCase> {};

// Loads one ad, takes it out of the pool and shows it under the case's mode. The taken ad is no
// longer pending, so whatever is pending afterwards was requested because of the show.
TEST_P(ReplacementTest, AskedForWhenAnAdOpensOrFailsToShow) {
    const ReplacementCase& c = GetParam();
    if (c.rewarded) Rewarded().AddNewAdToPool();
    else Interstitials().AddNewAdToPool();
    Seconds(1.1);
    auto ad = c.rewarded ? Rewarded().ConsumeAd() : Interstitials().ConsumeAd();
    ASSERT_NE(ad, nullptr);
    network->SetMode(c.modeAtShow);
    ad->Show();
    // Two frames let the show's events reach the pool while a replacement is still loading and can
    // be counted as pending.
    Tick(2);
    const auto pending = c.rewarded ? Rewarded().PendingCount() : Interstitials().PendingCount();
    EXPECT_EQ(pending, c.pendingAfterShow);
}

// The two failing cases pin down how the pools differ: a rewarded ad that cannot be shown is
// replaced, an interstitial is not. The generator at the end builds test names from the case
// names, so these must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Shows, ReplacementTest,
                         ::testing::Values(ReplacementCase{"InterstitialOpens", TestAdMode::Fill, false, 1},
                                           ReplacementCase{"RewardedOpens", TestAdMode::Fill, true, 1},
                                           ReplacementCase{"RewardedFailsToShow", TestAdMode::Fail, true, 1},
                                           ReplacementCase{"InterstitialFailsToShow", TestAdMode::Fail, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the same checks under two failing modes. The counters and the log capture are created
// inside the loop, so each mode starts from zero.
TEST_F(AdPoolTest, FailedLoadIsForgottenReportedAndNotRetried) {
    for (TestAdMode mode : {TestAdMode::NoFill, TestAdMode::Offline}) {
        SCOPED_TRACE(std::string(TestAdModeName(mode)));
        network->SetMode(mode);
        Count failed(PelmorRewardPoolEvents::OnPoolFailedToLoadEvent);
        Count interstitialFailed(PelmorInterstitialPoolEvents::OnPoolFailedToLoadEvent);
        testsupport::LogCapture log(engine::LogLevel::Info);
        Rewarded().AddNewAdToPool();
        Interstitials().AddNewAdToPool();
        Seconds(2);
        EXPECT_EQ(failed.n, 1);
        EXPECT_EQ(interstitialFailed.n, 1);
        EXPECT_TRUE(log.Has("HandleFailedToReceiveAd event received with message: ", engine::LogLevel::Info));
        EXPECT_TRUE(Rewarded().IsEmpty());
        Seconds(5);
        EXPECT_TRUE(Rewarded().IsEmpty()) << "the pool itself never retries";
        EXPECT_TRUE(Interstitials().IsEmpty());
        // Still 1 after 5 more seconds. A retry that failed again would leave the pool empty at
        // both checks, but would raise this count to 2.
        EXPECT_EQ(failed.n, 1);
    }
}

// Clears the pool 0.5 s into a load, then waits until 1.5 s after the request, past the load's
// end. The late result must neither put an ad back nor raise the loaded event.
TEST_F(AdPoolTest, ClearedWhilePendingTheLaterLoadNoLongerReachesThePool) {
    Count loaded(PelmorInterstitialPoolEvents::OnInterstitialBannerLoadedEvent);
    Interstitials().AddNewAdToPool();
    Seconds(0.5);
    Interstitials().ClearPool();
    Seconds(1.0);
    EXPECT_TRUE(Interstitials().IsEmpty());
    EXPECT_EQ(loaded.n, 0);
}

TEST_F(AdPoolTest, ResetPoolNeedsAUnitIdentifierThenRequestsOne) {
    PelmorAdInterstitialPool::Pool().ResetPool();
    EXPECT_EQ(Interstitials().PendingCount(), 1u);
    // A fresh pool that was never given an identifier asks for nothing.
    engine::Destroy(&Interstitials().gameObject());
    // The frame lets the destruction complete, so that the next access gets a new pool and not the
    // old one.
    Tick();
    Interstitials().ResetPool();
    EXPECT_TRUE(Interstitials().IsEmpty());
}

// Releases the same ad before and after loading. The first release leaves nothing ready; the
// second makes that very ad available to ConsumeAd. The ad comes straight from the network, so the
// pool has not handled it before.
TEST_F(AdPoolTest, ReleasedAdGoesBackOnlyWhenLoaded) {
    auto ad = network->CreateAd(AdFormat::Rewarded, "rewarded");
    Rewarded().ReleaseReadyAdNotUsed(ad);
    EXPECT_FALSE(Rewarded().IsAtLeastOneAdLoaded());
    ad->Load();
    Seconds(1.1);
    Rewarded().ReleaseReadyAdNotUsed(ad);
    EXPECT_EQ(Rewarded().ConsumeAd(), ad);
}

// Behind a full-screen ad the frames stop: the ad opens and closes between
// two of them. Listeners must hear opened first, or a paused countdown
// would stay paused.
TEST_F(AdPoolTest, OpenedIsRaisedBeforeClosedInTheSameFrame) {
    TestAdTiming instant;
    instant.countdownSeconds = 0;  // closable at once
    UseNetwork(TestAdMode::Fill, instant);
    // One list for both events, because separate counters could not show which came first.
    std::vector<std::string> heard;
    engine::Subscription opened(PelmorInterstitialPoolEvents::OnInterstitialBannerOpened,
                                [&] { heard.push_back("opened"); });
    engine::Subscription closed(PelmorInterstitialPoolEvents::OnInterstitialBannerClosedEvent,
                                [&] { heard.push_back("closed"); });
    Interstitials().AddNewAdToPool();
    Seconds(1.1);
    auto ad = Interstitials().ConsumeAd();
    ASSERT_NE(ad, nullptr);
    // No frame runs from here until the Tick below, so both events are waiting when it comes.
    ad->Show();
    TestAdCard* card = network->ShownCard();
    ASSERT_NE(card, nullptr);
    card->Close();
    network->WaitIdle();  // opened and closed have both landed
    Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
}

// Polls the pool and takes up to three ads a frame while 200 loads land at scattered times, then
// drains what is left and checks the total and the uniqueness.
TEST_F(AdPoolTest, ReadsAndTakesUnderTheLockWhileTheNetworkCallsBack) {
    // Many loads landing while the main thread reads and takes: every ad is
    // handed out once, none twice, none lost.
    network->SetLoadJitter(0.5);
    constexpr int kAds = 200;
    for (int i = 0; i < kAds; ++i) Rewarded().AddNewAdToPool();
    int taken = 0;
    // The addresses are only compared, never dereferenced, so it does not matter if an ad is gone
    // by then.
    std::vector<const FullScreenAd*> seen;
    // The frame limit makes a lost ad show up in the count below instead of hanging the test.
    for (int frame = 0; frame < 200 && taken < kAds; ++frame) {
        network->Advance(kFrame * 4);  // no wait: callbacks land while we read
        for (int k = 0; k < 3; ++k) {
            (void)Rewarded().IsEmpty();
            (void)Rewarded().IsAnyAdPending();
            if (auto ad = Rewarded().ConsumeAd()) {
                seen.push_back(ad.get());
                ++taken;
            }
        }
        engine::Application::Instance().Step(kFrame);
    }
    // Lets the stragglers land before the final drain; without the wait, a late callback would
    // look like a lost ad.
    network->Advance(10);
    network->WaitIdle();
    while (auto ad = Rewarded().ConsumeAd()) {
        seen.push_back(ad.get());
        ++taken;
    }
    EXPECT_EQ(taken, kAds);
    // Sorting brings equal addresses side by side, the only place adjacent_find looks for them.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "an ad was handed out twice";
}

// Requests one ad of each kind and waits out both loads, so that the log holds the request lines
// and the ready lines. Each text is checked separately, and a failure prints the one that is
// absent.
TEST_F(AdPoolTest, RequestsAreLoggedWithTheirKind) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    Rewarded().AddNewAdToPool();
    Interstitials().AddNewAdToPool();
    Seconds(1.1);
    for (const char* line : {"PELMOR_GAMES: !!!!!!!!!REQUEST A REWARDED BANNER!!!!!!!!!!!",
                             "PELMOR_GAMES: !!!!!!!!!REQUEST AN INTERSTITIAL BANNER!!!!!!!!!!!",
                             "PELMOR_GAMES: HEY REWARDED BANNER IS READY ;)",
                             "PELMOR_GAMES: HEY AN INTERSTITIAL BANNER IS READY ;)"})
        EXPECT_TRUE(log.Has(line, engine::LogLevel::Info)) << line;
}

}  // namespace
