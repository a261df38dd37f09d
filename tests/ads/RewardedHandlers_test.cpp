// Rewarded controls: where their ad comes from, when they are enabled, what
// a watched, skipped or failed ad reports, and what a destroyed one leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "ads/PelmorRewardPoolEvents.h"
#include "ads/RewardedButton.h"
#include "ads/StoreRewardAdsHandler.h"
#include "engine/storage/FileIO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace adstest;

// Writes down every reaction, in order.
class RecordingHandler final : public PelmorRewardedHandler {
public:
    // Dies with the handler, so a test that destroys the handler must read alsoHeard instead.
    std::vector<std::string> heard;
    std::vector<std::string>* alsoHeard = nullptr;  // kept by the test, outlives the handler

protected:
    // The copy for the test is made before the move; the other way round it would be taken from a
    // moved-from string.
    void Hear(std::string what) {
        if (alsoHeard) alsoHeard->push_back(what);
        heard.push_back(std::move(what));
    }
    void OnSuccessToLoadRewardedAd() override { Hear("ready"); }
    void OnRewardedAdNotReady() override { Hear("not ready"); }
    void OnHandleUserAdOpened() override { Hear("opened"); }
    void OnHandleUserEarnedReward() override { Hear("reward"); }
    // The two texts tell the causes apart: an error with a message comes from a network that
    // refused to show a loaded ad, an empty one from having no ad to show.
    void OnHandleRewardedAdFailedToShow(const std::optional<AdError>& error) override {
        Hear(error ? "failed to show: " + error->message : "failed to show");
    }
    void OnARewardedAdWasClosed() override { Hear("closed"); }
    void OnFailedToLoadRewardedAd() override { Hear("load failed"); }
};

// A rewarded button that pays into a counter, as the reward buttons do.
class CoinsButton final : public RewardedButton {
public:
    int paid = 0;

protected:
    void OnHandleUserEarnedReward() override { ++paid; }
};

class RewardedTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        InitialisePools();
    }
    engine::GameObject& Object(const std::string& name) {
        return engine::SceneManager::Instance().ActiveScene()->CreateObject(name);
    }
    // The image and the engine button go on first, so T joins an object that already has the
    // button Enabled() reads through ButtonComponent().
    template <class T>
    T& Button(const std::string& name) {
        engine::GameObject& o = Object(name);
        o.AddComponent<engine::Image>();
        o.AddComponent<engine::Button>();
        return o.AddComponent<T>();
    }
    static bool Enabled(RewardedButton& b) { return b.ButtonComponent()->interactable(); }
    // Waits for the network's own load delay plus 0.1 s, so it follows a changed timing. A failed
    // ASSERT ends only this helper, not the test.
    void FillRewardedPool() {
        Rewarded().AddNewAdToPool();
        Seconds(network->timing().loadSeconds + 0.1);
        ASSERT_TRUE(Rewarded().IsAtLeastOneAdLoaded());
    }
};

TEST_F(RewardedTest, ButtonStartedWhileOnlyPendingIsEnabledWithinTwoFramesOfTheLoad) {
    Rewarded().AddNewAdToPool();
    auto& button = Button<CoinsButton>("Double");
    Tick();
    EXPECT_FALSE(Enabled(button));
    // Let the load land with the frames stepping as in play.
    network->Advance(network->timing().loadSeconds);
    // Moves the clock without stepping frames, so the load lands between two frames. Seconds()
    // would run many frames on the way and could not show that two are enough.
    network->WaitIdle();
    Tick(2);
    EXPECT_TRUE(Enabled(button));
}

// Disabled while no ad can be had: nothing listed, the network refusing, offline.
struct UnavailableCase {
    const char* name;
    TestAdMode mode;
};
void PrintTo(const UnavailableCase& c, std::ostream* out) { *out << c.name; }
class UnavailableTest : public RewardedTest, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(UnavailableTest, ButtonStaysDisabled) {
    // Set before the button exists, so no load it leads to can succeed first.
    network->SetMode(GetParam().mode);
    auto& button = Button<CoinsButton>("Double");
    // Looks once a second, so a button enabled for a while by some later attempt would also be
    // noticed.
    for (int second = 0; second < 10; ++second) {
        Seconds(1);
        EXPECT_FALSE(Enabled(button)) << "after " << second + 1 << " s";
    }
    // A tap anyway (the button could be pressed by automation) pays nothing.
    button.OnButtonTap();
    Seconds(1);
    EXPECT_EQ(button.paid, 0);
    EXPECT_FALSE(Enabled(button));
}

INSTANTIATE_TEST_SUITE_P(Network, UnavailableTest,
                         ::testing::Values(UnavailableCase{"NoFill", TestAdMode::NoFill},
                                           UnavailableCase{"Offline", TestAdMode::Offline}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paid once, and only for a view watched to the end; reward before close.
struct ViewCase {
    const char* name;
    bool toTheEnd;
    // Holds only what follows ShowReward(), since the test empties the record after set-up.
    std::vector<std::string> heard;
};
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }
class ViewTest : public RewardedTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewTest, PaysOnlyAWatchedAd) {
    FillRewardedPool();
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.Setup(false);
    Tick();
    // Drops what Setup() and the first frame reported, leaving the view's own events to compare.
    handler.heard.clear();
    handler.ShowReward();
    Tick(2);
    WatchShownAd(GetParam().toTheEnd);
    Seconds(1);
    // Only what the view itself reported; the close then re-checks nothing here.
    EXPECT_EQ(handler.heard, GetParam().heard);
}

// "reward" stands between "opened" and "closed", so a handler can pay before it reacts to the
// close. A skipped ad gives the same list without it.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewTest,
    ::testing::Values(ViewCase{"WatchedToTheEnd", true, {"opened", "reward", "closed"}},
                      ViewCase{"Skipped", false, {"opened", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, ButtonPaysOnceAndIsSetUpAgainAfterTheClose) {
    FillRewardedPool();
    auto& button = Button<CoinsButton>("Double");
    Tick();
    ASSERT_TRUE(Enabled(button));
    button.OnButtonTap();
    // Checked with no frame in between: the tap itself disables the button, so a second tap cannot
    // start another view.
    EXPECT_FALSE(Enabled(button)) << "disabled while the ad shows";
    Tick(2);
    WatchShownAd(true);
    Seconds(2);
    EXPECT_EQ(button.paid, 1);
    // The opening asked for a replacement, which is now ready.
    EXPECT_TRUE(Enabled(button));
    button.OnButtonTap();
    Tick(2);
    WatchShownAd(false);
    // The skipped second view leaves the total at 1, the payment from the first.
    Seconds(2);
    EXPECT_EQ(button.paid, 1);
}

TEST_F(RewardedTest, FailureToShowIsReportedToTheHandler) {
    FillRewardedPool();
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.Setup(false);
    Tick();
    handler.heard.clear();
    // Switched only after the ad has loaded, so the load succeeds and just the showing fails.
    // Neither "opened" nor "closed" is heard then.
    network->SetMode(TestAdMode::Fail);
    handler.ShowReward();
    Tick(2);
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"failed to show: Test ad could not be shown"}));
}

TEST_F(RewardedTest, TapWithNoReadyAdFailsAtOnceAndAsksAgain) {
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.ShowReward();
    // Heard inside the call, before any frame, and without an error message because no ad reached
    // the network.
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"failed to show"}));
    // A button tapped before anything loaded is set up again by the failure
    // and waits for the pool's ad, which enables it.
    auto& button = Button<CoinsButton>("Double");
    Tick();
    // One ad is on its way but not ready, so the tap that follows has nothing to show and must
    // fail.
    ASSERT_EQ(Rewarded().PendingCount(), 1u);
    button.OnButtonTap();
    Tick();
    EXPECT_FALSE(Enabled(button));
    Seconds(1.1);
    EXPECT_TRUE(Enabled(button));
    EXPECT_EQ(button.paid, 0);
}

TEST_F(RewardedTest, EmptyPoolLoadsAnOwnAdAndAsksThePoolForOne) {
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.Setup(false);
    // Setup() reports this before any frame runs and starts two loads: one for the handler alone
    // and one for the pool.
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"not ready"}));
    EXPECT_TRUE(handler.IsOutOfThePool());
    EXPECT_EQ(Rewarded().PendingCount(), 1u);
    Seconds(1.1);
    EXPECT_TRUE(handler.HoldsAd());
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"not ready", "ready"}))
        << "its own ad is ready; nobody waits on the pool's";
}

TEST_F(RewardedTest, OwnAdThatFailsToLoadIsReportedWhileThePoolDoesNotRetry) {
    network->SetMode(TestAdMode::NoFill);
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.Setup(false);
    Seconds(3);
    // Three seconds is well beyond one load, so the single "load failed" also shows that the
    // handler does not keep asking for its own ad.
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"not ready", "load failed"}));
    EXPECT_TRUE(Rewarded().IsEmpty());
    EXPECT_FALSE(handler.HoldsAd());
}

TEST_F(RewardedTest, NoUnitIdentifierReportsALoadFailureAtOnce) {
    Rewarded().Initialise("");
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.CreateRewardedAdOutOfThePool();
    // The failure arrives inside the call, with no frame or network wait before it.
    EXPECT_EQ(handler.heard, (std::vector<std::string>{"load failed"}));
}

TEST_F(RewardedTest, DestroyedHandlerHandsItsUnshownOwnAdToThePool) {
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    // Leaves the handler loading an ad of its own. Setup may also have made the pool ask for one,
    // which is why the pool is cleared next: otherwise that ad could satisfy the last check.
    handler.Setup(true);
    Rewarded().ClearPool();  // only the handler's own ad is left
    Seconds(1.1);
    ASSERT_TRUE(handler.HoldsAd());
    engine::Destroy(&handler.gameObject());
    // The destruction is carried out in this frame, and the handover to the pool with it.
    Tick();
    EXPECT_TRUE(Rewarded().IsAtLeastOneAdLoaded());
}

TEST_F(RewardedTest, HandlerDestroyedWhileItsAdShowsHearsNothingMore) {
    FillRewardedPool();
    std::vector<std::string> heard;
    auto& handler = Object("Handler").AddComponent<RecordingHandler>();
    handler.alsoHeard = &heard;
    handler.ShowReward();
    // Comes straight after ShowReward(), before a frame could deliver "opened", so the outside
    // record must stay empty from the first event on.
    engine::Destroy(&handler.gameObject());
    Tick();
    // The view goes on without it; its callbacks find the handler gone.
    WatchShownAd(true);
    Seconds(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Rewarded().PendingCount() + Rewarded().ReadyCount(), 1u) << "the pool still replaced the shown ad";
}

TEST_F(RewardedTest, EveryButtonOnScreenHearsAPooledAdClose) {
    FillRewardedPool();
    // A second pooled ad, so both handlers can set up from the pool and neither needs a load of
    // its own.
    Rewarded().AddNewAdToPool();
    Seconds(1.1);
    auto& first = Object("First").AddComponent<RecordingHandler>();
    auto& second = Object("Second").AddComponent<RecordingHandler>();
    first.Setup(false);
    second.Setup(false);
    Tick();
    first.heard.clear();
    second.heard.clear();
    first.ShowReward();
    Tick(2);
    WatchShownAd(false);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"opened", "closed"}));
    // Opening is reported only to the handler that showed the ad, but the close of a pooled ad
    // goes to both. The skip keeps "reward" out of the lists.
    EXPECT_EQ(second.heard, (std::vector<std::string>{"closed"}));
}

TEST_F(RewardedTest, ClassWideCallbacksAreSharedAndClearedByAnyDestroyedButton) {
    FillRewardedPool();
    int opened = 0, rewarded = 0, closed = 0;
    auto& spin = Button<RewardedButton>("Spin");
    auto& other = Button<RewardedButton>("Other");
    // The setters return the button, so they can be chained. What they store belongs to the class:
    // set through `other`, it also serves `spin`.
    other.OnOpenAd([&] { ++opened; }).OnGotReward([&] { ++rewarded; }).OnAdClosed([&] { ++closed; });
    Tick();
    spin.OnButtonTap();  // set on another button, heard through this one
    Tick(2);
    WatchShownAd(true);
    Tick(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rewarded, 1);
    // Both buttons can hear the close of a pooled ad, so one view may run the shared callback more
    // than once.
    EXPECT_GE(closed, 1);
    // Destroying this button clears the callbacks for `spin` too; the wait after it lets the
    // replacement ad load.
    engine::Destroy(&other.gameObject());
    Seconds(1.2);
    const int closedBefore = closed;
    spin.OnButtonTap();
    Tick(2);
    // Also asserts that a card is on screen, so the unchanged counters below mean cleared
    // callbacks and not a missing ad.
    WatchShownAd(true);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, closedBefore);
}

TEST_F(RewardedTest, StoreHandlerPaysTheShopCoinsOnRequestAndSaysSo) {
    FillRewardedPool();
    Object("Store").AddComponent<StoreRewardAdsHandler>();
    Tick();
    PlayerWallet& wallet = GameData::Shared().Wallet();
    const auto before = wallet.Coins();
    // Static, so the caller needs no reference to the component. The Tick() above has let the
    // component start before the request comes.
    StoreRewardAdsHandler::RequestAds();
    Tick(2);
    WatchShownAd(true);
    Seconds(1);
    // The amount is read from the economy data, so the test follows a change of the configured
    // reward.
    EXPECT_EQ(wallet.Coins(), before + GameData::Shared().Economy().NumberOfcoinsInRewardedVideoAdsInShop);
    auto* popup = dynamic_cast<PopupGeneric*>(PopupManager::Instance().CurrentActivePopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TagGeneric(), "GeneralPopup");
    // The wallet belongs to the shared game data and outlives the test, so the earlier balance is
    // put back for the tests that follow.
    wallet.SetCoins(before);
}

TEST_F(RewardedTest, StoreHandlerSavesTheCoinsItPaysAtOnce) {
    FillRewardedPool();
    Object("Store").AddComponent<StoreRewardAdsHandler>();
    Tick();
    PlayerWallet& wallet = GameData::Shared().Wallet();
    const auto before = wallet.Coins();
    StoreRewardAdsHandler::RequestAds();
    Tick(2);
    WatchShownAd(true);
    // Blocks until the save has been written, so the file is read complete. Nothing here asks for
    // a save; the payment has to do that.
    GameDataUtility::WaitForSaves();
    const auto text = engine::ReadTextFile(GameDataUtility::GameDataPath());
    ASSERT_TRUE(text.has_value()) << "the paid coins were not saved";
    const nlohmann::json saved = nlohmann::json::parse(*text, nullptr, false);
    // value() gives -1 when the key is missing, so a save without the coins fails the comparison.
    EXPECT_EQ(saved.value("_coins", -1), before + GameData::Shared().Economy().NumberOfcoinsInRewardedVideoAdsInShop);
    wallet.SetCoins(before);
}

}  // namespace
