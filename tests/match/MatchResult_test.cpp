// The result of a won match: its reward paid once, doubled by a watched ad,
// saved as soon as it is credited, then the offer of the next match; the
// back key cannot dismiss it before it has paid.
#include "ads/PelmorAdRewardPool.h"
#include "ads/network/AdNetworkService.h"
#include "ads/network/TestAdCard.h"
#include "ads/network/TestAdNetwork.h"
#include "events/MultiplayerEventManager.h"
#include "match/MatchFixture.h"
#include "match/PopuoVictoryDubleRewardButton.h"
#include "match/PopupVictoryManager.h"

namespace matchtest {
namespace {

constexpr const char* kCard = "SafeArea/Frame/Card";

// Plays a real match to its result popup and then works on the popup's parts. WinWithCoins has to
// run before Part, Amount or Collect, as it sets popup_.
class MatchResult : public MatchSceneTest {
protected:
    void TearDown() override {
        // Only tests that called UseAds have a network. It is taken out of the service before the
        // base class ends the game, so that the next test does not inherit it.
        if (network_) {
            engine::Application::Instance().ResetForTests();
            AdNetworkService::Use(nullptr);
        }
        MatchSceneTest::TearDown();
    }

    // A match won by finding every word, the result popup open.
    void WinWithCoins(int coins) {
        SetCoins(coins);
        // The match scene reads the player record from disk when it loads, so coins set only in
        // memory would be lost.
        ASSERT_TRUE(GameDataUtility::SaveGameData());
        // The bot is slowed before the load and stopped after it: it exists only once the scene is
        // there, and must not find words during the opening.
        SlowBot();
        Open();
        StopBot();
        for (const LevelWord& w : ListedWords()) Drag(w);
        Advance(kEndingSeconds);
        ASSERT_EQ(TopPopupName(), "PopupMultiplayerVictory");
        popup_ = TopPopupAs<PopupVictoryManager>();
        ASSERT_NE(popup_, nullptr);
    }
    // Null when the popup is gone or has no such part, which is how a test sees that the doubling
    // button was removed.
    engine::GameObject* Part(const std::string& path) {
        engine::GameObject* root = popup_.Get() ? &popup_->gameObject() : nullptr;
        return root ? root->FindChild(std::string(kCard) + "/" + path) : nullptr;
    }
    std::string Amount() {
        engine::GameObject* label = Part("CoinPile/CoinsGained");
        return label && label->GetComponent<engine::Label>() ? label->GetComponent<engine::Label>()->text() : "";
    }
    void Collect() {
        engine::GameObject* get = Part("ButtonGet");
        ASSERT_NE(get, nullptr);
        Tap(*get);
    }

    // Our test ad network, ticked with the frames.
    void UseAds() {
        network_ = std::make_shared<TestAdNetwork>(TestAdMode::Fill);
        AdNetworkService::Use(network_);
        PelmorAdRewardPool::Pool().Initialise("rewarded");
        PelmorAdRewardPool::Pool().AddNewAdToPool();
        // Turns the load time into frames at 60 a second, with 0.2 s or 12 frames to spare: a load
        // of 1 s would take about 72 frames.
        Tick(static_cast<int>((network_->timing().loadSeconds + 0.2) * 60));
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            network_->FrameUpdate(engine::Application::kFixedStep);
            // Waits for the network's pending work before the game's frame runs, so that what the
            // frame sees does not depend on thread timing.
            network_->WaitIdle();
            Frames(1);
        }
    }

    // A Ref reads null once the popup is destroyed, which the first test uses to check that
    // nothing is left behind.
    engine::Ref<PopupVictoryManager> popup_;
    std::shared_ptr<TestAdNetwork> network_;
};

TEST_F(MatchResult, PaysTheRewardOnceOrTwiceItWhenDoubledThenOffersTheNextMatch) {
    const struct {
        const char* name;
        bool doubled;
        int expected;
    } cases[] = {{"collected", false, 170}, {"doubled, then collected", true, 220}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected sums rest on this value: 120 + 50 = 170 collected once, 120 + 2 * 50 = 220
        // when doubled.
        ASSERT_EQ(Reward(), 50);
        WinWithCoins(120);
        EXPECT_EQ(popup_->numberOfCoinsToStart(), 120);
        EXPECT_EQ(Amount(), "+ 50");
        auto* plus = Part("ButtonDouble")->GetComponent<PopuoVictoryDubleRewardButton>();
        ASSERT_NE(plus, nullptr);
        EXPECT_EQ(plus->_label->text(), "+100");
        if (c.doubled) {
            plus->OnHandleUserEarnedReward();
            plus->OnHandleUserEarnedReward();  // reported twice, doubled once
            Frames(1);
            EXPECT_EQ(Part("ButtonDouble"), nullptr) << "the doubling button stays after doubling";
            EXPECT_EQ(Amount(), "+ 100");
        }
        Collect();
        // The second tap comes while the first is still being paid out and must add nothing.
        Collect();
        EXPECT_FALSE(Part("ButtonGet")->GetComponent<engine::Button>()->interactable());
        // The order is checked in steps: after 2 s the coins are credited and saved with the
        // result still open, and by 3.1 s the next offer is on top.
        Advance(2.0);
        EXPECT_EQ(Coins(), c.expected);
        EXPECT_EQ(SavedCoins(), c.expected) << "the credit is not on disk";
        EXPECT_EQ(TopPopupName(), "PopupMultiplayerVictory");
        Advance(1.1);
        EXPECT_EQ(TopPopupName(), "PopupPlayMultiplayer");
        Advance(3);
        EXPECT_EQ(popup_.Get(), nullptr) << "the result popup is left behind";
        EXPECT_EQ(Coins(), c.expected);
    }
}

TEST_F(MatchResult, ADoublingThatComesAfterCollectingHasBegunPaysNothingMore) {
    WinWithCoins(120);
    Collect();
    // Raises the doubling event directly, as a late ad would. The amount was settled when
    // collecting began, so the total stays 170 and not 220.
    MultiplayerEventManager::CallUserDidGetDuolbeCoinsReward();
    Advance(3.5);
    EXPECT_EQ(Coins(), 170);
    EXPECT_EQ(SavedCoins(), 170);
}

TEST_F(MatchResult, TheBackKeyLeavesItAloneBeforeItHasPaid) {
    WinWithCoins(120);
    engine::Input::InjectBack();
    Frames(2);
    EXPECT_EQ(TopPopupName(), "PopupMultiplayerVictory");
    EXPECT_EQ(ActiveScene(), "MultiplayerScene");
    // Collecting afterwards shows that the ignored back key did not spoil the payment either.
    Collect();
    Advance(2.0);
    EXPECT_EQ(Coins(), 170);
}

TEST_F(MatchResult, AWatchedAdDoublesTheReward) {
    // Comes before the match, so an ad is already loaded when the result popup opens.
    UseAds();
    WinWithCoins(120);
    engine::GameObject* doubling = Part("ButtonDouble");
    ASSERT_NE(doubling, nullptr);
    Tick(2);
    ASSERT_TRUE(doubling->GetComponent<engine::Button>()->interactable()) << "no ad ready for the doubling button";
    Tap(*doubling);
    Tick(2);
    TestAdCard* card = network_->ShownCard();
    ASSERT_NE(card, nullptr) << "no ad on screen";
    // Lets the ad's countdown run out before closing it, with the same 0.2 s to spare, so the ad
    // counts as watched. The card is then fetched anew instead of trusting the earlier pointer.
    Tick(static_cast<int>((network_->timing().countdownSeconds + 0.2) * 60));
    card = network_->ShownCard();
    ASSERT_NE(card, nullptr);
    card->Close();
    Tick(3);
    EXPECT_TRUE(popup_->userDidDoubleReward());
    EXPECT_EQ(Part("ButtonDouble"), nullptr);
    Collect();
    // About 2.2 s at 60 frames a second, a little over the 2 s the other tests allow for the
    // credit. Tick is used because Advance would leave the network without updates.
    Tick(130);
    EXPECT_EQ(Coins(), 220);
    EXPECT_EQ(SavedCoins(), 220);
}

}  // namespace
}  // namespace matchtest
