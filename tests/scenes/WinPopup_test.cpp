// The win popup after a classic level played through real touches: the
// level's stars fly into the star bar and are saved; a full bar gives the
// coin gift, collected through the coin flight; coins and stars doubled by
// rewarded ads, each once and only while it can still pay.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "GameSceneFixture.h"
#include "events/EventManager.h"
#include "play/modes/PlayMode.h"
#include "progress/Constants.h"
#include "progress/GameDataUtility.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "rewards/CoinPileManager.h"
#include "rewards/WinPopupManager.h"
#include "settings/ConstantsPlayerPrefs.h"

namespace scenesplay {
namespace {

// Keeps the process's star target as it was (the popup raises it).
struct TargetKeeper {
    // The old value is read in the initialiser list, before the body overwrites it.
    TargetKeeper() : saved(LevelCompleteStarsProgressionData::Shared()._currentValue) {
        LevelCompleteStarsProgressionData::Shared()._currentValue = 0;  // back to the first target, 100
    }
    ~TargetKeeper() { LevelCompleteStarsProgressionData::Shared()._currentValue = saved; }
    std::int32_t saved;
};

int Target() { return LevelCompleteStarsProgressionData::Shared().GetCurrentNumberOfStarsToObtainGift(); }
RewardProgress& Rewards() { return GameData::Shared().Rewards(); }
PlayerWallet& Wallet() { return GameData::Shared().Wallet(); }

// Looked up anew on each call, so the tests hold no pointer to a popup that has closed; null when
// the top popup is another one or there is none.
WinPopupManager* Win() {
    Popup* popup = GameSceneFixture::TopPopup();
    return popup ? popup->gameObject().GetComponent<WinPopupManager>() : nullptr;
}

// Plays the classic level to its end and opens the win popup; the level's stars.
int WinTheLevel(GameSceneFixture& game) {
    int stars = 0;
    for (const LevelWord& word : game.ListedWords()) {
        stars += static_cast<int>(word.LetterCount());
        game.Drag(word);
        game.Advance(0.5);
    }
    game.Advance(5.0);
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_WIN);
    return stars;
}

// Steps the game by a tenth of a second until the popup reaches the state, closes, or the time is
// up. A short-lived state is caught only if it lasts to the end of a step. A failed ASSERT here
// leaves this function alone, so the test body goes on.
void WaitFor(GameSceneFixture& game, WinPopupManager::State state, double seconds = 20) {
    for (double t = 0; t < seconds && Win() && Win()->state() != state; t += 0.1) game.Advance(0.1);
    ASSERT_NE(Win(), nullptr);
    ASSERT_EQ(Win()->state(), state);
}

// The text of a label in the top popup: on `name`, or on its child `child`.
std::string LabelIn(const char* name, const char* child = nullptr) {
    // A missing object, child or label ends in the same text, so a comparison fails with a
    // readable message instead of a crash.
    engine::GameObject* object = InTopPopup(name);
    if (object && child) object = object->FindChild(child);
    engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->text() : "<no label>";
}

int SavedStarsOwned(const GameSceneFixture& game) {
    const nlohmann::json saved = ReadJson(game.DataFolder() / "gamedata.json");
    // -1 covers a file that holds no object and one without the field, and cannot be mistaken for
    // a real count of 0.
    return saved.is_object() ? saved.value("starsOwned", -1) : -1;
}

TEST(WinPopup, AClassicLevelPaysItsStarsIntoTheBarAndSavesThem) {
    // Declared before the game so that the target is back at 100 when the scene starts, and
    // restored only after the game has been torn down.
    TargetKeeper target;
    GameSceneFixture game([] { Rewards().SetStarsOwned(10); });
    const int stars = WinTheLevel(game);
    ASSERT_GT(stars, 0);
    // Guards the premise: had the level reached the target of 100, the popup would take the gift
    // path and the sums below would not hold.
    ASSERT_LT(10 + stars, Target()) << "the level must not fill the bar here";
    EXPECT_EQ(Rewards().starsOwned(), 10) << "nothing paid before the stars fly";
    WaitFor(game, WinPopupManager::State::Done);
    EXPECT_EQ(Rewards().starsOwned(), 10 + stars);
    // Saving runs in the background, so the file is read only after pending saves are through.
    GameDataUtility::WaitForSaves();
    EXPECT_EQ(SavedStarsOwned(game), 10 + stars);
    EXPECT_EQ(LabelIn("ProgressBar", "Label"),
              std::to_string(10 + stars) + "/" + std::to_string(Target()));
    EXPECT_EQ(GameplayData::Shared().StarsGained, stars) << "the level's own count is unchanged";
    EXPECT_EQ(Win()->giftsCredited(), 0);
}

TEST(WinPopup, AFullBarGivesTheGiftThroughTheCoinFlightDoubledByAnAd) {
    TargetKeeper target;
    std::shared_ptr<TestAdNetwork> network;
    GameSceneFixture game([&] {
        // Two short of the target of 100, so the first two stars fill the bar and the rest are
        // left over for a second run.
        Rewards().SetStarsOwned(98);
        Wallet().SetCoins(0);
        network = NetworkWithARewardedAd();
    });
    const int stars = WinTheLevel(game);
    ASSERT_GT(stars, 2);
    WaitFor(game, WinPopupManager::State::BoxOpen);
    // Full, not yet emptied: a save now keeps the gift for the next time.
    EXPECT_EQ(Rewards().starsOwned(), 100);
    GameDataUtility::WaitForSaves();
    EXPECT_EQ(SavedStarsOwned(game), 100);
    EXPECT_EQ(Wallet().Coins(), 0);

    engine::GameObject* doubleCoins = InTopPopup("ButtonDoubleCoins");
    ASSERT_NE(doubleCoins, nullptr);
    WatchAdFrom(game, *network, *doubleCoins);
    ASSERT_NE(Win(), nullptr) << game.TopPopupName();
    EXPECT_TRUE(Win()->userDoubledTheReward()) << WinPopupManager::StateName(Win()->state());
    EXPECT_EQ(InTopPopup("ButtonDoubleCoins"), nullptr) << "used once";
    EXPECT_EQ(LabelIn("CoinsGained"),
              "+ " + std::to_string(2 * GameData::Shared().Economy().NumberOfcoinsInsideTheEndOfTheLevelGift))
        << "the pile shows the doubled gift";

    engine::GameObject* collect = InTopPopup("ButtonGetCoins");
    ASSERT_NE(collect, nullptr);
    game.Tap(*collect);
    EXPECT_EQ(Win()->state(), WinPopupManager::State::Collecting);
    auto* pile = InTopPopup("CoinPile")->GetComponent<CoinPileManager>();
    // Checked twice: half a second in, coins are in flight and the wallet is still at 0; after two
    // seconds in all the gift is credited.
    game.Advance(0.5);
    EXPECT_GT(pile->Coins()->CoinsInFlight(), 0) << "the coins fly to the counter";
    EXPECT_EQ(Wallet().Coins(), 0);
    game.Advance(1.5);
    const int gift = GameData::Shared().Economy().NumberOfcoinsInsideTheEndOfTheLevelGift;
    EXPECT_EQ(Wallet().Coins(), 2 * gift);
    EXPECT_EQ(Target(), 125) << "the next gift asks for more";
    // Read without waiting for saves, so the credit must already be on disk by now.
    const nlohmann::json saved = ReadJson(game.DataFolder() / "gamedata.json");
    EXPECT_EQ(saved.value("_coins", -1), 2 * gift) << "credited and saved in one step";
    EXPECT_EQ(saved.value("starsOwned", -1), 0);

    // The stars left over fly in a second run.
    WaitFor(game, WinPopupManager::State::Done);
    // Two stars went into filling the first bar: a level worth 12 leaves 10 in the new one.
    EXPECT_EQ(Rewards().starsOwned(), stars - 2);
    EXPECT_EQ(Win()->giftsCredited(), 1);
    EXPECT_EQ(InTopPopup("ButtonDoubleStars"), nullptr) << "no double stars once the bar filled here";
    EXPECT_FALSE(Win()->DoubleStarsEarned());
    EXPECT_FALSE(Win()->DoubleCoinsEarned()) << "nothing doubled twice";
}

TEST(WinPopup, DoubleStarsReplaysTheStarsOnceAndOnlyWhenTheRunIsOver) {
    TargetKeeper target;
    std::shared_ptr<TestAdNetwork> network;
    GameSceneFixture game([&] {
        // From 0 the level's stars stay under the target, so no gift gets in the way of the
        // doubling.
        Rewards().SetStarsOwned(0);
        network = NetworkWithARewardedAd();
    });
    const int stars = WinTheLevel(game);
    WaitFor(game, WinPopupManager::State::Run);
    // A refusal must also leave no trace: the total checked after the run is still the plain
    // count.
    EXPECT_FALSE(Win()->DoubleStarsEarned()) << "refused while the stars fly";
    WaitFor(game, WinPopupManager::State::Done);
    ASSERT_EQ(Rewards().starsOwned(), stars);

    engine::GameObject* doubleStars = InTopPopup("ButtonDoubleStars");
    ASSERT_NE(doubleStars, nullptr);
    WatchAdFrom(game, *network, *doubleStars);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->state(), WinPopupManager::State::Run);
    EXPECT_EQ(InTopPopup("ButtonDoubleStars"), nullptr) << "used once";
    WaitFor(game, WinPopupManager::State::Done);
    EXPECT_EQ(Rewards().starsOwned(), 2 * stars) << "the level's stars counted twice";
    EXPECT_FALSE(Win()->DoubleStarsEarned());
    EXPECT_EQ(Rewards().starsOwned(), 2 * stars);
}

TEST(WinPopup, ADoublingThatLandsAfterTheCreditPaysTheExtraCoinsAndSaves) {
    TargetKeeper target;
    GameSceneFixture game([] {
        // One star is enough to fill the bar, and the 7 coins show that the gift is added to the
        // wallet rather than replacing what it holds.
        Rewards().SetStarsOwned(99);
        Wallet().SetCoins(7);
    });
    WinTheLevel(game);
    WaitFor(game, WinPopupManager::State::BoxOpen);
    engine::GameObject* collect = InTopPopup("ButtonGetCoins");
    ASSERT_NE(collect, nullptr);
    game.Tap(*collect);
    game.Tap(*collect);  // a second tap pays nothing more
    EXPECT_EQ(InTopPopup("ButtonDoubleCoins"), nullptr) << "no ad starts once the coins fly";
    // The gift has been credited once this state is reached, so a doubling earned now comes too
    // late for the pile and must pay a second gift straight into the wallet: 7 + gift becomes 7 +
    // 2 * gift.
    WaitFor(game, WinPopupManager::State::Restoring);
    const int gift = GameData::Shared().Economy().NumberOfcoinsInsideTheEndOfTheLevelGift;
    EXPECT_EQ(Wallet().Coins(), 7 + gift);
    EXPECT_TRUE(Win()->DoubleCoinsEarned());
    EXPECT_EQ(Wallet().Coins(), 7 + 2 * gift);
    EXPECT_EQ(ReadJson(game.DataFolder() / "gamedata.json").value("_coins", -1), 7 + 2 * gift);
    EXPECT_FALSE(Win()->DoubleCoinsEarned());
    EXPECT_EQ(Wallet().Coins(), 7 + 2 * gift);
}

TEST(WinPopup, TheArcadeRunsEndShowsTheRunsLevelInTheSubtitle) {
    TargetKeeper target;
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] {
        AnswerOpeningQuestions();
    });
    // The game over event ends the run first; the popup is then opened directly, as no level is
    // played here.
    EventManager::CallUserDidGameOverOnOrcadeMode();
    PlayMode::OpenWinPopup();
    game.Advance(1.0);
    ASSERT_EQ(game.TopPopupName(), Constants::POPUP_WIN);
    EXPECT_EQ(LabelIn("Subtitle"), " 1 levels complete!");
}

}  // namespace
}  // namespace scenesplay
