// The coin reward: twenty coins fly from the pile to the counter, the counter
// counts up as they land, the coins are credited and saved after the last
// one, once however often the pile is collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "rewards/CoinLabelAnimationManager.h"
#include "rewards/CoinPileCoinsAnimation.h"
#include "rewards/CoinPileManager.h"
#include "scenes/fx/CoinFlightTemplates.h"
#include "support/LogCapture.h"

namespace {

using namespace rewardstest;

// Plays the coin reward in a loaded scene by stepping frames, and compares what the counter shows
// with what the wallet holds. BuildReward makes the counter and the pile and must run before
// `pile` or `coins` is used. CollectCoins then starts the flight, a landing raises
// SingleCoinAnimationCompleted, and the credit comes with CoinTransferAnimationCompleted. The
// tests keep these two stages apart: landings move the counter's text while the wallet stands
// still, and the end puts the wallet's own figure on the counter.
class CoinFlightTest : public RewardsTest {
protected:
    // A pile at the bottom and a counting counter at the top of the screen.
    void BuildReward(bool counting = true) {
        // Loading again under the same name gives a fresh pile. The test that collects in a loop
        // relies on this, as a pile pays once.
        LoadScene("CoinFlightScene", [counting](engine::GameObject& canvas) {
            engine::GameObject& counter = CoinFx::AddCoinCounter(canvas, {0, 700}, counting);
            CoinFx::AddCoinPile(canvas, counter, {0, -500});
        });
        Frame();
        // Looked up after one frame, so the new scene has had a step to start. Both pointers
        // belong to the scene and are replaced by the next BuildReward.
        pile = engine::FindInScene<CoinPileManager>(*engine::SceneManager::Instance().ActiveScene());
        coins = engine::FindInScene<CoinPileCoinsAnimation>(*engine::SceneManager::Instance().ActiveScene());
        ASSERT_NE(pile, nullptr);
        ASSERT_NE(coins, nullptr);
        // A new pile hides itself, so it is shown here before a test collects it.
        pile->Show();
    }
    static std::string CounterText() {
        engine::GameObject* value = Find("Canvas/CoinCounter/Coins");
        return value ? value->GetComponent<engine::Label>()->text() : "<none>";
    }
    int FlyingCoins() const {
        int n = 0;
        // A coin in the air is a child of this object. A missing object counts as 0, the same as a
        // flight with no coins.
        if (engine::GameObject* flight = Find("Canvas/CoinPile/Coins")) n = static_cast<int>(flight->Children().size());
        return n;
    }

    CoinPileManager* pile = nullptr;
    CoinPileCoinsAnimation* coins = nullptr;
};

TEST_F(CoinFlightTest, TwentyCoinsLandOneByOneAndTheGiftIsPaidAndSavedAfterTheLast) {
    GameData::Shared().Wallet().SetCoins(200);
    SetGift(25);
    BuildReward();
    EXPECT_EQ(CounterText(), "200");

    std::vector<std::string> shownAtLanding;
    std::vector<std::int32_t> coinsAtLanding;
    int completed = 0;
    std::string shownAtCompletion;
    std::int32_t coinsAtCompletion = 0;
    // Records the wallet, not the label, at each landing: twenty entries of 200 show that the
    // coins are not credited bit by bit.
    auto landing = coins->Listen(coins->SingleCoinAnimationCompleted, [&] {
        coinsAtLanding.push_back(GameData::Shared().Wallet().Coins());
    });
    // The label subscribed when it was enabled, so this runs after it and sees what it shows.
    auto shown = coins->Listen(coins->SingleCoinAnimationCompleted, [&] { shownAtLanding.push_back(CounterText()); });
    auto done = coins->Listen(coins->CoinTransferAnimationCompleted, [&] {
        ++completed;
        shownAtCompletion = CounterText();
        coinsAtCompletion = GameData::Shared().Wallet().Coins();
    });

    bool paidCallback = false;
    ASSERT_TRUE(pile->CollectCoins(GameData::Shared().Economy().NumberOfcoinsInsideTheEndOfTheLevelGift,
                                   [&] { paidCallback = true; }));
    Frame();
    EXPECT_EQ(FlyingCoins(), CoinPileCoinsAnimation::kCoins);

    // Nothing is credited while coins are in the air.
    Seconds(1.70);
    // 1.70 s and one frame have passed and the last coin lands at 1.75 s, so the wallet must still
    // hold the starting 200.
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 200);
    EXPECT_EQ(completed, 0);
    Seconds(0.2);

    // A wrong count ends the test here, because the loop below indexes twenty entries.
    ASSERT_EQ(shownAtLanding.size(), 20u);
    // A landing adds 1 to the shown number whatever the gift is: 201 after the first coin, 220
    // after the twentieth. The gift of 25 makes 225, so the last 5 appear with the credit.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(shownAtLanding[i], std::to_string(201 + i)) << "landing " << i;
    for (std::int32_t c : coinsAtLanding) EXPECT_EQ(c, 200);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(coinsAtCompletion, 225);
    EXPECT_EQ(shownAtCompletion, "225");  // the label reads the coins after the credit
    EXPECT_TRUE(paidCallback);
    EXPECT_EQ(SavedCoins(), 225);
    EXPECT_EQ(FlyingCoins(), 0);  // each coin is removed on landing
}

TEST_F(CoinFlightTest, TheTransferEndsAtItsFixedTimeWhateverTheAmount) {
    struct Case {
        std::int32_t amount;
    };
    // An amount of 0 still plays the full flight of twenty coins, and 500 takes no longer than 1.
    // The wallet is set back to 10 in each pass because the pass before has credited it.
    for (const Case c : {Case{0}, Case{1}, Case{25}, Case{500}}) {
        SCOPED_TRACE(c.amount);
        GameData::Shared().Wallet().SetCoins(10);
        BuildReward();
        int landed = 0, completed = 0;
        auto a = coins->Listen(coins->SingleCoinAnimationCompleted, [&] { ++landed; });
        auto b = coins->Listen(coins->CoinTransferAnimationCompleted, [&] { ++completed; });
        ASSERT_TRUE(pile->CollectCoins(c.amount));
        // Stops 0.03 s before the fixed end, then steps 0.06 s across it, which pins the
        // completion to within 0.03 s on either side.
        Seconds(CoinPileCoinsAnimation::kTransferSeconds - 0.03);
        EXPECT_EQ(landed, 20);  // the last lands at 1.75 s
        EXPECT_EQ(completed, 0);
        Seconds(0.06);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(GameData::Shared().Wallet().Coins(), 10 + c.amount);
    }
}

TEST_F(CoinFlightTest, ASecondCollectPaysNothingMore) {
    GameData::Shared().Wallet().SetCoins(100);
    BuildReward();
    testsupport::LogCapture log;
    ASSERT_TRUE(pile->CollectCoins(25));
    EXPECT_FALSE(pile->CollectCoins(25));  // while flying
    Seconds(2.0);
    EXPECT_FALSE(pile->CollectCoins(25));  // after it landed
    Seconds(2.0);
    // One payment gives 125; if one of the two refused calls had paid as well, this would be 150.
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 125);
    EXPECT_EQ(SavedCoins(), 125);
    EXPECT_TRUE(log.Has("collected already"));
}

TEST_F(CoinFlightTest, ANegativeRewardIsRefused) {
    GameData::Shared().Wallet().SetCoins(100);
    BuildReward();
    testsupport::LogCapture log;
    // A refused amount leaves the pile uncollected. The 2 s give a late change time to show: a
    // deduction would leave 95.
    EXPECT_FALSE(pile->CollectCoins(-5));
    Seconds(2.0);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 100);
    EXPECT_FALSE(pile->Collected());
}

TEST_F(CoinFlightTest, ACounterThatIsNotANumberLogsAtEachLandingAndShowsTheCoinsAtTheEnd) {
    GameData::Shared().Wallet().SetCoins(40);
    BuildReward();
    // The counter works from the number in its own text, so a text that does not parse stays as it
    // is at each landing.
    Find("Canvas/CoinCounter/Coins")->GetComponent<engine::Label>()->SetText("lots");
    testsupport::LogCapture log;
    ASSERT_TRUE(pile->CollectCoins(25));
    Seconds(1.7);
    EXPECT_EQ(CounterText(), "lots");
    // The twentieth landing comes at 1.75 s, so at 1.7 s nineteen messages are the least to
    // expect.
    EXPECT_GE(log.Count(), 19u);
    EXPECT_TRUE(log.Has("not a decimal integer"));
    Seconds(0.2);
    // 40 + 25: the end writes the wallet's coins without needing the old text, which repairs the
    // counter.
    EXPECT_EQ(CounterText(), "65");
}

TEST_F(CoinFlightTest, TheFlightWithoutATargetStillEndsAndPays) {
    GameData::Shared().Wallet().SetCoins(0);
    BuildReward();
    // With no end position no coin is made, yet the transfer still reaches its timed end and
    // credits the gift.
    coins->endPosition = {};
    testsupport::LogCapture log;
    ASSERT_TRUE(pile->CollectCoins(25));
    Frame();
    EXPECT_EQ(FlyingCoins(), 0);
    Seconds(1.9);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 25);
    EXPECT_TRUE(log.Has("no coin counter"));
}

TEST_F(CoinFlightTest, ThePileHidesItselfUntilShownAndFadesWhenCollected) {
    // Built by hand, because BuildReward would already have shown the pile.
    LoadScene("PileScene", [](engine::GameObject& canvas) {
        engine::GameObject& counter = CoinFx::AddCoinCounter(canvas, {0, 700}, true);
        CoinFx::AddCoinPile(canvas, counter, {0, -500});
    });
    Frame();
    engine::GameObject* pileObject = Find("Canvas/CoinPile");
    ASSERT_NE(pileObject, nullptr);
    EXPECT_FALSE(pileObject->activeSelf());
    CoinPileManager* manager = pileObject->GetComponent<CoinPileManager>();
    manager->Show();
    EXPECT_TRUE(pileObject->activeSelf());
    EXPECT_TRUE(Find("Canvas/CoinPile/CoinsGained")->activeSelf());
    EXPECT_EQ(Find("Canvas/CoinPile/CoinsGained")->GetComponent<engine::Label>()->text(),
              "+ " + std::to_string(GameData::Shared().Economy().NumberOfcoinsInsideTheEndOfTheLevelGift));
    ASSERT_TRUE(manager->CollectCoins(1));
    Frame();
    EXPECT_FALSE(Find("Canvas/CoinPile/CoinsGained")->activeSelf());
    // One frame into the fade the alpha lies strictly between 0 and 1; 0.35 s later it has reached
    // 0.
    const float early = pileObject->GetComponent<engine::Image>()->color().a;
    Seconds(0.35);
    EXPECT_LT(early, 1.0f);
    EXPECT_GT(early, 0.0f);
    EXPECT_FLOAT_EQ(pileObject->GetComponent<engine::Image>()->color().a, 0.0f);
}

TEST_F(CoinFlightTest, ThePileLabelShowsTheGiftAndTwiceItOnceDoubled) {
    SetGift(25);
    BuildReward();
    engine::Label* amount = Find("Canvas/CoinPile/CoinsGained")->GetComponent<engine::Label>();
    EXPECT_EQ(amount->text(), "+ 25");
    // The label is already on screen and changes on the event itself, with no frame stepped in
    // between.
    EventManager::CallUserdDidDoubleTheCoinReward();
    EXPECT_EQ(amount->text(), "+ 50");
}

TEST_F(CoinFlightTest, APlainCounterFollowsEveryChangeOfTheCoins) {
    GameData::Shared().Wallet().SetCoins(7);
    // With counting off the label follows the wallet directly: no frame is stepped between a
    // change and its check.
    LoadScene("PlainCounterScene", [](engine::GameObject& canvas) { CoinFx::AddCoinCounter(canvas, {0, 0}, false); });
    Frame();
    EXPECT_EQ(CounterText(), "7");
    GameData::Shared().Wallet().AddCoins(50);
    EXPECT_EQ(CounterText(), "57");
    GameData::Shared().Wallet().TrySpendCoins(57);
    EXPECT_EQ(CounterText(), "0");
}

}  // namespace
