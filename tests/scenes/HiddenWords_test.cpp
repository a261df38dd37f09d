// Hidden words on the real "GameScene", through real touches: their faces
// fill the icon's meter across levels, the very first one explains itself
// once, the reward opens by itself at the target (and again after a popup
// closed uncollected), pays its hints once however fast its button is
// tapped, and the hints survive a relaunch. With LETTERLOOM_DOCS_DIR set,
// the pictures of the meter half full and of the reward popup are written
// there (hidden-words-meter.png, hidden-words-popup.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HelpFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "rewards/HiddenWordPopupContinueButton.h"
#include "ui/popups/GenericSingleButton.h"

namespace scenesplay {
namespace {

constexpr const char* kDiscovered = "HiddenWordDiscovered";

// The player before the scene: on `level`, with a target of `target` hidden
// words, these already collected, and whether a hidden word was ever found.
void Prepare(const char* level, std::int32_t target, std::vector<std::string> collected, bool discovered) {
    GameData& data = GameData::Shared();
    EconomySettings economy = data.Economy();
    economy.NumberOfHiddenWordsToFind = target;
    data.SetEconomy(economy);
    data.Classic().SetCurrentLevelName(level);
    data.Rewards().SetHiddenWordsFound(std::move(collected));
    data.Wallet().SetNumberOfHints(0);
    ASSERT_TRUE(GameDataUtility::SaveGameData());
    if (discovered) engine::Preferences::Shared().SetInt(kDiscovered, 1);
}

std::size_t Collected() { return GameData::Shared().Rewards().HiddenWordsFound().size(); }

// The reward popup's main button and its caption.
engine::GameObject* MainButton() {
    Popup* popup = GameSceneFixture::TopPopup();
    auto* button = popup ? popup->gameObject().GetComponentInChildren<HiddenWordPopupContinueButton>() : nullptr;
    return button ? &button->gameObject() : nullptr;
}
std::string MainCaption() {
    engine::GameObject* button = MainButton();
    auto* label = button ? button->GetComponentInChildren<engine::Label>() : nullptr;
    return label ? label->text() : "<none>";
}
// The words listed in the reward popup.
std::vector<std::string> ListedInPopup() {
    std::vector<std::string> out;
    Popup* popup = GameSceneFixture::TopPopup();
    engine::GameObject* list = popup ? popup->gameObject().FindInDescendants("Words") : nullptr;
    if (list)
        for (const auto& entry : list->Children())
            if (auto* label = entry->GetComponentInChildren<engine::Label>()) out.push_back(label->text());
    return out;
}
void TapButtonOf(const char* child) {
    Popup* popup = GameSceneFixture::TopPopup();
    engine::GameObject* object = popup ? popup->gameObject().FindInDescendants(child) : nullptr;
    ASSERT_NE(object, nullptr) << child;
    // The win popup's next button grows in once the level's stars have landed.
    for (int step = 0; object->transform().localScale().x < 0.99f && step < 60; ++step) GameSceneFixture::Advance(0.25);
    GameSceneFixture::Tap(*object);
}

std::string Localised(const char* key) { return LocalisationManager::GetLocalisedText(key); }

TEST(HiddenWords, FillTheMeterAcrossLevelsExplainOnceAndPayTheRewardOnce) {
    GameSceneFixture game([] { Prepare("Level_5", 2, {}, false); });
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "0/2");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 0);
    ASSERT_EQ(game.HiddenWords().size(), 1u);

    // The first hidden word ever: its face fills the meter, the explanation opens once.
    game.Drag(game.HiddenWords().front());
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "0/2") << "the meter waits for the face";
    game.Advance(kHiddenFaceSeconds);
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "1/2");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 0.5f);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(kDiscovered), 1);
    ASSERT_EQ(game.TopPopupName(), "PopupGenericSingleButton");
    EXPECT_EQ(game.TopPopup()->TagGeneric(), "InfoIddenWordsFirstTime");

    // Confirming it shows the words so far; short of the target the button only closes.
    TapButtonOf("ButtonConfirm");
    game.Advance(1.0);
    ASSERT_EQ(game.TopPopupName(), "PopupHiddenWords");
    EXPECT_EQ(ListedInPopup(), std::vector<std::string>{"BOW"});
    EXPECT_EQ(MainCaption(), Localised("continue_label"));
    game.Tap(*MainButton());
    game.Advance(1.0);
    EXPECT_EQ(game.TopPopupName(), "");
    EXPECT_EQ(Collected(), 1u);

    // On to the next level: the meter keeps its words.
    for (const LevelWord& word : game.ListedWords()) game.Drag(word);
    game.Advance(5.0);
    ASSERT_EQ(game.TopPopupName(), "PopupVictory");
    game.WaitForWinPopupDone();
    TapButtonOf("ButtonNext");
    game.Advance(3.5);
    ASSERT_EQ(GameplayData::Shared().levelName, "Level_6");
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "1/2");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 0.5f);

    // The word that reaches the target opens the reward by itself: no second explanation.
    game.Drag(game.HiddenWords().front());
    game.Advance(kHiddenFaceSeconds + 1.0);
    ASSERT_EQ(game.TopPopupName(), "PopupHiddenWords");
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "2/2");
    EXPECT_EQ(MainCaption(), Localised("win_pop_get_button"));
    EXPECT_EQ(ListedInPopup(), (std::vector<std::string>{"BOW", "MEAT"}));

    // Tapped again and again, while the gift shows, during the reveal and in
    // the moment between the collection (6.2 s) and the close: paid once.
    engine::GameObject* collect = MainButton();
    ASSERT_NE(collect, nullptr);
    for (int tap = 0; tap < 4; ++tap) game.Tap(*collect);
    EXPECT_FALSE(collect->GetComponentInChildren<engine::Button>()->interactable()) << "disabled at the first tap";
    for (const double wait : {4.0, 2.6}) {
        game.Advance(wait);
        if (MainButton()) game.Tap(*MainButton());
    }
    game.Advance(9.0);
    EXPECT_EQ(game.TopPopupName(), "") << "closed after collecting";
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 3);
    EXPECT_EQ(Collected(), 0u);
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "0/2");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 0);
    EXPECT_EQ(game.Text(std::string(kHelpButton) + "/HintCount"), "X 3");
    // Collected means saved.
    const nlohmann::json saved = SavedGameData();
    EXPECT_EQ(saved.value("_numberOfHintsAvailable", -1), 3);
    EXPECT_EQ(saved.value("<HiddenWordsFound>k__BackingField", nlohmann::json::array({"?"})), nlohmann::json::array());

    // A relaunch: what the process held is gone, the file brings the hints back.
    GameSceneFixture::Leave();
    GameData::Shared().Wallet().SetNumberOfHints(0);
    game.Open();
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 3);
    EXPECT_EQ(game.Text(std::string(kHelpButton) + "/HintCount"), "X 3");
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "0/2");
}

TEST(HiddenWords, RewardLeftUncollectedOpensAgainWithTheNextWord) {
    // Already at the target when the level starts (a popup closed uncollected earlier).
    GameSceneFixture game([] { Prepare("Level_7", 2, {"BOW", "MEAT"}, true); });
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "2/2");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 1);
    game.Drag(game.HiddenWords().front());
    game.Advance(kHiddenFaceSeconds + 1.0);
    ASSERT_EQ(game.TopPopupName(), "PopupHiddenWords") << "three of two still opens the reward";
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "3/2");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 1) << "a full meter, never more";
    EXPECT_EQ(ListedInPopup(), (std::vector<std::string>{"BOW", "MEAT", "SHOW"}));
    // The picture of the reward popup, before it is collected.
    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / "hidden-words-popup.png").string()));
    }
    // Collecting more than the target pays the same reward and empties the list.
    game.Tap(*MainButton());
    game.Advance(9.0);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 3);
    EXPECT_EQ(Collected(), 0u);
}

TEST(HiddenWords, TheIconExplainsUntilAHiddenWordIsFoundThenOpensTheReward) {
    const struct {
        const char* what;
        bool discovered;
        const char* popup;
        const char* tag;
    } cases[] = {
        {"never found one", false, "PopupGenericSingleButton", "InfoIddenWords"},
        {"found one before", true, "PopupHiddenWords", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSceneFixture game([&] { Prepare("Level_5", 20, {}, c.discovered); });
        game.Tap(*game.Find(kHiddenWordsButton));
        game.Advance(1.0);
        ASSERT_EQ(game.TopPopupName(), c.popup);
        EXPECT_EQ(game.TopPopup()->TagGeneric(), c.tag);
        if (!c.discovered) {
            // Its confirm only closes it.
            TapButtonOf("ButtonConfirm");
            game.Advance(1.0);
            EXPECT_EQ(game.TopPopupName(), "");
            EXPECT_EQ(engine::Preferences::Shared().GetInt(kDiscovered), 0);
        } else {
            EXPECT_TRUE(ListedInPopup().empty());
            EXPECT_EQ(MainCaption(), Localised("continue_label"));
        }
    }
}

TEST(HiddenWords, LevelCompletedWhileTheFaceFliesOpensNothingOverTheWinPopup) {
    GameSceneFixture game([] { Prepare("Level_5", 1, {}, false); });
    const std::vector<LevelWord> listed = game.ListedWords();
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) game.Drag(listed[i]);
    game.Advance(1.0);
    game.Drag(game.HiddenWords().front());
    game.Drag(listed.back());  // the last word before the face lands
    game.Advance(6.0);
    ASSERT_EQ(game.TopPopupName(), "PopupVictory");
    EXPECT_EQ(PopupManager::Instance().activePopups().size(), 1u) << "nothing under or over the win popup";
    EXPECT_EQ(engine::Preferences::Shared().GetInt(kDiscovered), 0) << "the explanation waits for another word";
    EXPECT_EQ(Collected(), 1u) << "the word itself still counts";
}

TEST(HiddenWords, TargetOfZeroIsRefusedAndNeverPays) {
    GameSceneFixture game([] { Prepare("Level_5", 0, {"BOW"}, true); });
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 0);
    game.Drag(game.HiddenWords().front());
    game.Advance(kHiddenFaceSeconds + 1.0);
    EXPECT_EQ(game.TopPopupName(), "") << "no reward opens by itself";
    game.Tap(*game.Find(kHiddenWordsButton));
    game.Advance(1.0);
    ASSERT_EQ(game.TopPopupName(), "PopupHiddenWords");
    EXPECT_EQ(MainCaption(), Localised("continue_label")) << "locked";
    game.Tap(*MainButton());
    game.Advance(9.0);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 0);
    EXPECT_EQ(Collected(), 2u);
}

TEST(HiddenWords, PictureOfTheMeterHalfFull) {
    GameSceneFixture game([] {
        Prepare("Level_8", 20, {"BOW", "MEAT", "SHOW", "DEER", "NOW", "OWL", "SEA", "ANT", "ICE"}, true);
    });
    game.Drag(game.HiddenWords().front());
    game.Advance(kHiddenFaceSeconds);
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "10/20");
    EXPECT_FLOAT_EQ(Fill(kHiddenWordsMeter), 0.5f);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "letterloom_hidden_meter.png";
    ASSERT_TRUE(engine::ui::Screenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
    if (const char* docs = std::getenv("LETTERLOOM_DOCS_DIR")) {
        EXPECT_TRUE(engine::ui::Screenshot((std::filesystem::path(docs) / "hidden-words-meter.png").string()));
    }
}

}  // namespace
}  // namespace scenesplay
