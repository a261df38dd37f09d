// "GameCategoryScene" played headless with real touches: the category's own
// level, background and number; a completed level moving the category on and
// saving its file; a relaunch resuming at the category's level; and the
// unlock prompt at the fourth level, paid once, refused without the coins,
// or left for the category list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "play/BackgroundManagerCategory.h"
#include "locale/LocalisationManager.h"
#include "progress/Category.h"
#include "progress/Constants.h"
#include "progress/CategoryUtility.h"
#include "progress/GameDataUtility.h"
#include "rewards/PopupUnlockCategory.h"
#include "support/LogCapture.h"
#include "ui/popups/PopupGeneric.h"

namespace scenesplay {
namespace {

// The tests append button and text paths to this, such as "/Buttons/ButtonConfirm" or
// "/Description", so a change to the popup's object tree is followed here in one place.
constexpr const char* kUnlockCard = "Canvas/PopupPanel/PopupUnlockCategory/SafeArea/Frame/Card";

// Category records, the wallet and the registered scenes live in shared instances that outlast a
// test, so SetUp and TearDown both reset what a test may change. Most tests go through Enter,
// which prepares a category and opens its scene. Those that prepare the selection themselves call
// Open alone.
class CategoryLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture gives a fresh data folder; the classic scene it opens is left at once.
        game_ = std::make_unique<GameSceneFixture>([] {});
        // Read after the fixture is built, so this is the amount the fresh game starts with.
        // TearDown puts it back, because the tests set the coins to amounts of their own.
        coins_ = GameData::Shared().Wallet().Coins();
        CategoryUtility::ResetForTests();
        if (!engine::SceneManager::Instance().IsRegistered(Constants::CATEGORY_SCENE))
            engine::SceneManager::Instance().Register(Constants::CATEGORY_SCENE, [](engine::Scene& scene) {
                scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
            });
    }
    void TearDown() override {
        // Saves under way must end before the fixture, which provided the data folder, is
        // destroyed by the reset below.
        GameDataUtility::WaitForSaves();
        GameData::Shared().Wallet().SetCoins(coins_);
        game_.reset();
        CategoryUtility::ResetForTests();
    }

    // Selects the category, sets its progress, and opens its scene.
    Category& Enter(const std::string& name, std::int32_t index, bool unlocked, std::int32_t coins = 200) {
        Category* category = CategoryUtility::Find(name);
        EXPECT_NE(category, nullptr) << name;
        // Progress, lock and coins are all set before the scene opens, because the level to play
        // and the unlock prompt are already settled when Enter returns. The number of completed
        // levels is not touched here; tests that depend on it set it themselves.
        category->SetCurrentLevelIndex(index);
        category->SetIsCategoryUnlocked(unlocked);
        GameData::Shared().Wallet().SetCoins(coins);
        CategoryUtility::Select(category);
        GameDataUtility::WaitForSaves();
        Open();
        return *category;
    }
    static void Open() {
        // A failed ASSERT returns from this function only, not from the test that called it. The
        // wait after it lets the opening run out, so that callers find the level and a possible
        // prompt in place.
        ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::GAME_CATEGORY_SCENE));
        GameSceneFixture::Advance(kOpeningSeconds);
    }
    void Tap(const std::string& path) {
        engine::GameObject* object = GameSceneFixture::Find(path);
        // A wrong or outdated path is reported with its text instead of ending in a null
        // dereference.
        ASSERT_NE(object, nullptr) << path;
        GameSceneFixture::Tap(*object);
    }
    nlohmann::json SavedCategory(const std::string& name) const {
        // The file is read only once pending saves are done, otherwise an older state could be
        // compared. It carries the category's bare name, with no extension.
        GameDataUtility::WaitForSaves();
        return ReadJson(game_->DataFolder() / name);
    }
    const std::filesystem::path& Data() const { return game_->DataFolder(); }
    GameSceneFixture& Game() { return *game_; }

private:
    std::unique_ptr<GameSceneFixture> game_;
    std::int32_t coins_ = 0;
};

TEST_F(CategoryLevelTest, TheLevelAtTheCategoryPositionIsPlayedWithItsNumberAndBackground) {
    struct Case {
        std::int32_t index;
        std::size_t background;  // every four levels the next picture
    };
    // The picture is the index divided by four, rounded down: 3 gives 0, 4 gives 1, and 11 gives
    // 2. Indexes 3 and 4 stand on either side of a change. The category is entered as unlocked,
    // since index 3 would otherwise open the unlock prompt and fail the last check of the round.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{8, 2}, Case{11, 2}}) {
        SCOPED_TRACE(c.index);
        Category& category = Enter("Animali", c.index, true);
        // The index counts from zero, level names and the label from one: index 4 plays
        // "Animali_5" and shows 5.
        EXPECT_EQ(GameplayData::Shared().levelName, "Animali_" + std::to_string(c.index + 1));
        // The category refers to the shared level itself, not to a copy, so finds made in play are
        // seen through both.
        EXPECT_EQ(category.currentLevelData(), &GameplayData::Shared());
        EXPECT_EQ(GameSceneFixture::Text(kLevelLabel), std::to_string(c.index + 1));
        EXPECT_EQ(GameSceneFixture::Text(kTitle), "ANIMALI");
        auto* background = GameSceneFixture::Find("Canvas/Background")->GetComponent<BackgroundManagerCategory>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->currentBackground(), category.Backgrounds()[c.background]);
        EXPECT_EQ(GameSceneFixture::TopPopupName(), "");
    }
}

TEST_F(CategoryLevelTest, FindingEveryWordMovesTheCategoryOnAndLeavesTheClassicProgressAlone) {
    const std::int32_t classicBefore = GameData::Shared().Classic().LevelsCompleted();
    const std::string classicLevel = GameData::Shared().Classic().currentLevelName();
    // Index 1 plays "Mare_2", and the next index, 2, still lies before the one where a locked
    // category asks for coins, so the category can stay locked here.
    Category& category = Enter("Mare", 1, false);
    for (const LevelWord& word : GameSceneFixture::ListedWords()) Game().Drag(word);
    GameSceneFixture::Advance(6.0);

    // The count and the index are separate values: Enter set only the index, so one finished level
    // takes the count from 0 to 1 while the index goes from 1 to 2.
    EXPECT_EQ(category.NumbersOfLevelCompleted(), 1);
    EXPECT_EQ(category.CurrentLevelIndex(), 2);
    EXPECT_EQ(GameData::Shared().Classic().LevelsCompleted(), classicBefore);
    EXPECT_EQ(GameData::Shared().Classic().currentLevelName(), classicLevel);
    const nlohmann::json saved = SavedCategory("Mare");
    // The default of -1 is no valid index, so a missing key fails the check instead of passing for
    // a real value.
    EXPECT_EQ(saved.value("<CurrentLevelIndex>k__BackingField", -1), 2);
    EXPECT_EQ(saved.value("<NumbersOfLevelCompleted>k__BackingField", -1), 1);
    // Category levels never take the classic level's place in "levelData.json".
    EXPECT_NE(ReadJson(Data() / "levelData.json").value("levelName", std::string()), "Mare_2");
    EXPECT_EQ(GameSceneFixture::TopPopupName(), "PopupVictory");
}

// Plays the selected category's level to its end and taps the win popup's next button.
void PlayToTheNextButton(GameSceneFixture& game) {
    for (const LevelWord& word : GameSceneFixture::ListedWords()) game.Drag(word);
    // The win popup pays its stars into the bar before its next button works.
    GameSceneFixture::Advance(14.0);
    Popup* win = GameSceneFixture::TopPopup();
    ASSERT_NE(win, nullptr);
    engine::GameObject* next = win->gameObject().FindInDescendants("ButtonNext");
    ASSERT_NE(next, nullptr);
    // The button is pressed directly, not touched on the screen, so this step does not depend on
    // where the popup has placed it.
    next->GetComponent<engine::Button>()->Press();
    GameSceneFixture::Advance(0.5);
}

TEST_F(CategoryLevelTest, TheLastLevelEndsTheCategoryWithItsMessageAndLeadsBackToTheList) {
    Category& category = Enter("Natura", 11, true);
    // Index 11 is the twelfth and last level. With eleven levels counted before it, this win
    // brings the count to twelve, which completes the category for the first time and brings up
    // the message.
    category.SetNumbersOfLevelCompleted(11);
    PlayToTheNextButton(Game());
    EXPECT_EQ(category.CurrentLevelIndex(), 0);  // round to the first level
    EXPECT_TRUE(category.IsCAtegoryCompletd());
    EXPECT_EQ(GameSceneFixture::TopPopupName(), "PopupGenericSingleButton");
    ASSERT_NE(GameSceneFixture::TopPopup(), nullptr);
    // The same popup type can carry other messages, so the tag tells which one is shown.
    EXPECT_EQ(GameSceneFixture::TopPopup()->TagGeneric(), "CategoryCompleted");
    // The category's icon.
    EXPECT_NE(GameSceneFixture::Find("Canvas/PopupPanel/PopupGenericSingleButton/SafeArea/Frame/Card/Content/Picture"),
              nullptr);
    Tap("Canvas/PopupPanel/PopupGenericSingleButton/SafeArea/Frame/Card/ButtonConfirm");
    GameSceneFixture::Advance(1.5);
    EXPECT_EQ(GameSceneFixture::ActiveScene(), Constants::CATEGORY_SCENE);
}

TEST_F(CategoryLevelTest, TheLastLevelOfALaterPassGoesOnToTheFirst) {
    Category& category = Enter("Natura", 11, true);
    // Fourteen earlier wins mean that the first pass of twelve is already behind. The index is the
    // same as in the test above and only the count differs, so it is the count that decides
    // between the closing message and going straight on to "Natura_1".
    category.SetNumbersOfLevelCompleted(14);
    PlayToTheNextButton(Game());
    EXPECT_TRUE(category.IsCAtegoryCompletd());  // done once, done for good
    GameSceneFixture::Advance(2.0);
    EXPECT_EQ(GameSceneFixture::ActiveScene(), Constants::GAME_CATEGORY_SCENE);
    EXPECT_EQ(GameplayData::Shared().levelName, "Natura_1");
}

TEST_F(CategoryLevelTest, ARelaunchResumesTheCategoryAtItsLevel) {
    Category& before = Enter("Cucina", 5, true);
    before.SetNumbersOfLevelCompleted(5);
    GameSceneFixture::Leave(Constants::CATEGORY_SCENE);  // the keeper saves on the way out
    GameDataUtility::WaitForSaves();
    // The category's file refers to its level by instance ID and does not hold the level's own
    // content. After the reload below, that reference must lead to the shared level again.
    EXPECT_EQ(SavedCategory("Cucina").value("currentLevelData", nlohmann::json()).value("instanceID", 0),
              GameplayData::SharedInstanceId());

    // A new process: the records are read again and the shared level holds something else.
    CategoryUtility::ResetForTests();
    // The selection and the level name are cleared so that the checks below can pass only if
    // loading and opening restore them. Without this, values left from the first half of the test
    // would do.
    GameData::Shared().Modes().SetCurrentSelectedCategory(nullptr);
    GameplayData::Shared().levelName.clear();
    CategoryUtility::Categories();
    // Loading the game data has to bring back the selection cleared above. The categories are
    // fetched first, so their records exist again by the time the selection is read.
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());
    Category* after = GameData::Shared().Modes().currentSelectedCategory();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->name(), "Cucina");
    EXPECT_EQ(after->currentLevelData(), &GameplayData::Shared());

    // Open is used and not Enter, which would select the category and set its index itself and so
    // hide a failed resume.
    Open();
    EXPECT_EQ(GameplayData::Shared().levelName, "Cucina_6");
    EXPECT_EQ(after->CurrentLevelIndex(), 5);
    EXPECT_EQ(after->NumbersOfLevelCompleted(), 5);
    EXPECT_FALSE(after->IsCAtegoryCompletd());
}

TEST_F(CategoryLevelTest, TheUnlockPromptOpensOnlyAtTheFirstPaidLevelOfALockedCategory) {
    struct Case {
        std::int32_t index;
        bool unlocked;
        bool asks;
    };
    // Indexes 0 and 2 are free even while the category is locked, and index 3 asks only while it
    // is locked. Index 7 shows that a locked category is also asked about further on, not just at
    // index 3.
    for (const Case c : {Case{0, false, false}, Case{2, false, false}, Case{3, false, true}, Case{3, true, false},
                         Case{7, false, true}}) {
        SCOPED_TRACE(std::to_string(c.index) + (c.unlocked ? " unlocked" : " locked"));
        Enter("Animali", c.index, c.unlocked);
        EXPECT_EQ(GameSceneFixture::TopPopupName(), c.asks ? "PopupUnlockCategory" : "");
    }
}

TEST_F(CategoryLevelTest, ThePromptShowsThePriceAndUnlocksOnceForTheCoins) {
    Category& category = Enter("Animali", 3, false, 200);
    ASSERT_EQ(GameSceneFixture::TopPopupName(), "PopupUnlockCategory");
    // The price is taken from the category, so the test holds when the price changes, as long as
    // 200 coins cover it.
    const std::string price = std::to_string(category.CategoryPrice());
    EXPECT_EQ(GameSceneFixture::Text(std::string(kUnlockCard) + "/Buttons/ButtonConfirm/Face/Text"), "OK " + price);
    const std::string description = GameSceneFixture::Text(std::string(kUnlockCard) + "/Description");
    EXPECT_NE(description.find(price), std::string::npos) << description;
    // The text is written with a placeholder for the price, which must not reach the player.
    EXPECT_EQ(description.find("{coin}"), std::string::npos);

    // Two quick taps while the popup slides out: one payment.
    const std::string confirm = std::string(kUnlockCard) + "/Buttons/ButtonConfirm";
    Tap(confirm);
    // The button may already be gone after the first tap, so the second is made only if it is
    // still found. Were both taps paid for, the wallet would hold 200 less twice the price, and
    // the check below would fail.
    if (GameSceneFixture::Find(confirm)) Tap(confirm);
    GameSceneFixture::Advance(1.0);
    EXPECT_TRUE(category.IsCategoryUnlocked());
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 200 - category.CategoryPrice());
    EXPECT_EQ(GameSceneFixture::TopPopupName(), "");
    EXPECT_EQ(ReadJson(Data() / "gamedata.json").value("_coins", -1), 200 - category.CategoryPrice());
    EXPECT_TRUE(SavedCategory("Animali").value("<IsCategoryUnlocked>k__BackingField", false));
    // The level goes on: its words can be found.
    const std::vector<LevelWord> words = GameSceneFixture::ListedWords();
    ASSERT_FALSE(words.empty());
    Game().Drag(words.front());
    EXPECT_EQ(GameplayData::Shared().WordsFound.size(), 1u);
}

TEST_F(CategoryLevelTest, ExactlyThePriceLeavesNoCoins) {
    Category* animals = CategoryUtility::Find("Animali");
    ASSERT_NE(animals, nullptr);
    // The price is looked up before Enter because it is the amount of coins to enter with. This is
    // the edge case: coins equal to the price must be enough.
    Category& category = Enter("Animali", 3, false, animals->CategoryPrice());
    Tap(std::string(kUnlockCard) + "/Buttons/ButtonConfirm");
    GameSceneFixture::Advance(1.0);
    EXPECT_TRUE(category.IsCategoryUnlocked());
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 0);
}

TEST_F(CategoryLevelTest, TooFewCoinsShowTheNoCoinMessageAndChangeNothing) {
    Category& category = Enter("Animali", 3, false, 40);
    // While the prompt is open the table takes no touches.
    const std::vector<LevelWord> words = GameSceneFixture::ListedWords();
    ASSERT_FALSE(words.empty());
    // The same kind of drag counts as a find once the prompt is gone, as the paid test shows, so
    // an empty list here comes from the open prompt.
    Game().Drag(words.front());
    EXPECT_TRUE(GameplayData::Shared().WordsFound.empty());
    Tap(std::string(kUnlockCard) + "/Buttons/ButtonConfirm");
    GameSceneFixture::Advance(1.0);
    EXPECT_FALSE(category.IsCategoryUnlocked());
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 40);
    // The cast gives access to the title field and also fails the test if another type of popup is
    // on top.
    auto* message = dynamic_cast<PopupGeneric*>(GameSceneFixture::TopPopup());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(GameSceneFixture::TopPopupName(), "PopupGeneric");
    // Comparing with the text looked up by key keeps the check independent of the language in use.
    EXPECT_EQ(message->textTitle->text(), LocalisationManager::GetLocalisedText("popup_no_coin_title"));
    // Its one button closes it, back to the prompt.
    Tap("Canvas/PopupPanel/PopupGeneric/SafeArea/Frame/Card/Buttons/ButtonConfirm");
    GameSceneFixture::Advance(1.0);
    // The prompt stayed open beneath the message, so the player can still cancel from there.
    EXPECT_EQ(GameSceneFixture::TopPopupName(), "PopupUnlockCategory");
}

TEST_F(CategoryLevelTest, CancellingGoesBackToTheCategoryList) {
    // With 500 coins the category could be paid for, so it stays locked because of the cancel and
    // not for want of coins.
    Category& category = Enter("Animali", 3, false, 500);
    Tap(std::string(kUnlockCard) + "/Buttons/ButtonCancel");
    GameSceneFixture::Advance(1.5);
    EXPECT_EQ(GameSceneFixture::ActiveScene(), Constants::CATEGORY_SCENE);
    EXPECT_FALSE(category.IsCategoryUnlocked());
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 500);
}

TEST_F(CategoryLevelTest, NoSelectedCategoryLeavesForTheList) {
    // The capture starts before the scene opens, since the message is logged while it opens.
    testsupport::LogCapture log;
    CategoryUtility::Select(nullptr);
    GameDataUtility::WaitForSaves();
    Open();
    GameSceneFixture::Advance(1.5);
    EXPECT_EQ(GameSceneFixture::ActiveScene(), Constants::CATEGORY_SCENE);
    EXPECT_TRUE(log.Has("no category is selected"));
}

}  // namespace
}  // namespace scenesplay
