// The letter hint on the real "GameScene", through real taps: paid with a
// free hint, then with coins, then refused with the no-coins prompt; the
// hinted letter pulsing until its word is found and the next hint's choice;
// the price label; no hint sold once the level is complete; the idle pulse
// of the button. With LETTERLOOM_DOCS_DIR set, the picture of a hint's face
// in flight is written there (hint-flying.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HelpFixture.h"
#include "engine/core/SceneLookup.h"
#include "engine/ui/UiSystem.h"
#include "play/HelpButtonPulseAnimation.h"
#include "play/ShowUndiscoverLetterHintManager.h"
#include "progress/GameData.h"

namespace scenesplay {
namespace {

// Level 1: RAT, PAW, CAT, DOG, all listed.
void Wallet(std::int32_t hints, std::int32_t coins) {
    PlayerWallet& wallet = GameData::Shared().Wallet();
    wallet.SetNumberOfHints(hints);
    wallet.SetCoins(coins);
    ASSERT_TRUE(GameDataUtility::SaveGameData());
}

void PressHelp(GameSceneFixture& game) {
    engine::GameObject* help = game.Find(kHelpButton);
    ASSERT_NE(help, nullptr);
    game.Tap(*help);
}

struct HelpLabel {
    bool priceShown;
    std::string text;
};
HelpLabel ShownLabel(GameSceneFixture& game) {
    engine::GameObject* price = game.Find(std::string(kHelpButton) + "/Price");
    if (price && price->activeSelf()) return {true, game.Text(std::string(kHelpButton) + "/Price/Label")};
    return {false, game.Text(std::string(kHelpButton) + "/HintCount")};
}

TEST(HelpButton, PaysWithFreeHintsThenCoinsThenAsksForCoins) {
    const std::int32_t price = 50;
    GameSceneFixture game([] {
        EnsureNoMoneyPopup();
        Wallet(2, price);
    });
    ASSERT_EQ(GameData::Shared().Economy().HintPrice, price);
    struct Step {
        const char* what;
        std::int32_t hints, coins;
        HelpLabel label;
        const char* popup;
    };
    const std::vector<Step> steps = {
        {"first free hint", 1, price, {false, "X 1"}, ""},
        {"second free hint", 0, price, {true, "50"}, ""},
        {"paid with coins, down to 0", 0, 0, {true, "50"}, ""},
        {"nothing left: the no-coins prompt", 0, 0, {true, "50"}, "PopupNoMoney"},
    };
    const HelpLabel before = ShownLabel(game);
    EXPECT_FALSE(before.priceShown);
    EXPECT_EQ(before.text, "X 2");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        PressHelp(game);
        game.Advance(kHintFlightSeconds);
        EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), step.hints);
        EXPECT_EQ(GameData::Shared().Wallet().Coins(), step.coins);
        const HelpLabel label = ShownLabel(game);
        EXPECT_EQ(label.priceShown, step.label.priceShown);
        EXPECT_EQ(label.text, step.label.text);
        EXPECT_EQ(game.TopPopupName(), step.popup);
        // Paid means saved: a crash now keeps the payment.
        const nlohmann::json saved = SavedGameData();
        EXPECT_EQ(saved.value("_numberOfHintsAvailable", -1), step.hints);
        EXPECT_EQ(saved.value("_coins", -1), step.coins);
    }
    // Three hints were paid, the refused one marked nothing more: RAT's three letters.
    const LevelWord rat = game.ListedWords().front();
    ASSERT_EQ(rat.Word, "RAT");
    for (const engine::Vec2 cell : rat.CoordinatesdInGrid) EXPECT_TRUE(LetterPulsing(cell));
}

TEST(HelpButton, HintedLetterPulsesUntilItsWordIsFoundThenTheNextWordStartsAtItsFirstLetter) {
    GameSceneFixture game([] { Wallet(10, 0); });
    const std::vector<LevelWord> listed = game.ListedWords();
    ASSERT_GE(listed.size(), 3u);
    const LevelWord& rat = listed[0];
    ASSERT_EQ(rat.CoordinatesdInGrid.size(), 3u);
    auto* hints = engine::FindInScene<ShowUndiscoverLetterHintManager>(*game.Find("Canvas"));
    ASSERT_NE(hints, nullptr);

    // Letters 1, 2, 3, then 1 again: after the last the hint starts over.
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        PressHelp(game);
        game.Advance(kHintFlightSeconds);
        EXPECT_EQ(hints->wordToShowCurrentIndex(), press);
        for (int letter = 0; letter < 3; ++letter)
            EXPECT_EQ(LetterPulsing(rat.CoordinatesdInGrid[static_cast<std::size_t>(letter)]), letter <= press);
    }
    // Another word found leaves the hint on RAT.
    game.Drag(listed[1]);
    game.Advance(1.0);
    EXPECT_TRUE(LetterPulsing(rat.CoordinatesdInGrid[0]));
    ASSERT_TRUE(hints->wordToShow().has_value());
    EXPECT_EQ(hints->wordToShow()->Word, "RAT");

    // Finding RAT stops all its pulses; the next hint is the next word's first letter.
    game.Drag(rat);
    game.Advance(1.0);
    for (const engine::Vec2 cell : rat.CoordinatesdInGrid) EXPECT_FALSE(LetterPulsing(cell));
    EXPECT_FALSE(hints->wordToShow().has_value());
    PressHelp(game);
    game.Advance(kHintFlightSeconds);
    const LevelWord& next = listed[2];
    ASSERT_TRUE(hints->wordToShow().has_value());
    EXPECT_EQ(hints->wordToShow()->Word, next.Word);
    EXPECT_TRUE(LetterPulsing(next.CoordinatesdInGrid[0]));
    EXPECT_FALSE(LetterPulsing(next.CoordinatesdInGrid[1]));
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 5);
}

TEST(HelpButton, WordFoundWhileTheFaceFliesLeavesNoLetterPulsing) {
    GameSceneFixture game([] { Wallet(1, 0); });
    const LevelWord rat = game.ListedWords().front();
    PressHelp(game);
    game.Advance(0.3);  // the face is on its way
    game.Drag(rat);
    game.Advance(kHintFlightSeconds);
    for (const engine::Vec2 cell : rat.CoordinatesdInGrid) EXPECT_FALSE(LetterPulsing(cell));
}

TEST(HelpButton, NoHintIsSoldOnceTheLevelIsComplete) {
    GameSceneFixture game([] { Wallet(1, 500); });
    for (const LevelWord& word : game.ListedWords()) game.Drag(word);
    // The completion animation plays; the victory card is not up yet.
    ASSERT_EQ(game.TopPopupName(), "");
    PressHelp(game);
    game.Advance(kHintFlightSeconds);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 1);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 500);
    for (const LevelWord& word : game.ListedWords())
        for (const engine::Vec2 cell : word.CoordinatesdInGrid) EXPECT_FALSE(LetterPulsing(cell)) << word.Word;
}

TEST(HelpButton, PulsesWhenThePlayerIsIdleAndAFoundWordRestartsTheWait) {
    GameSceneFixture game;  // the opening took 1.2 s of the wait
    auto* pulse = game.Find(kHelpButton)->GetComponent<HelpButtonPulseAnimation>();
    ASSERT_NE(pulse, nullptr);
    ASSERT_EQ(pulse->secondsToPasseBeforeAniamtion, 5);
    engine::RectTransform& button = game.Find(kHelpButton)->transform();
    game.Advance(3.5);
    EXPECT_FALSE(pulse->IsPulsing());
    game.Drag(game.ListedWords().front());  // a find restarts the wait
    game.Advance(4.5);
    EXPECT_FALSE(pulse->IsPulsing());
    game.Advance(0.6);
    EXPECT_TRUE(pulse->IsPulsing());
    game.Advance(0.5);
    EXPECT_NEAR(button.localScale().x, 1.2f, 0.02f);
    // Four half-second steps back and forth end at the button's own size...
    game.Advance(1.6);
    EXPECT_FALSE(pulse->IsPulsing());
    EXPECT_NEAR(button.localScale().x, 1.0f, 0.001f);
    // ...and the next pulse comes 5 s after the start of this one.
    game.Advance(3.0);
    EXPECT_TRUE(pulse->IsPulsing());
}

TEST(HelpButton, PictureOfAHintInFlight) {
    GameSceneFixture game([] { Wallet(3, 0); });
    PressHelp(game);
    PressHelp(game);
    game.Advance(kHintFlightSeconds);
    PressHelp(game);
    game.Advance(0.9);  // the third face on its way, the first two letters pulsing
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "letterloom_hint_flying.png";
    ASSERT_TRUE(engine::ui::Screenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / "hint-flying.png").string()));
    }
}

}  // namespace
}  // namespace scenesplay
