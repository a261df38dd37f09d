// A category record: its saved form (key for key, in order), reading a file
// over it, moving through its levels, paying to unlock it once, and its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgressFixture.h"
#include "events/EventManager.h"
#include "locale/CurrentLanguage.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "support/LogCapture.h"

namespace progress_test {
namespace {

// The golden file is read from the source tree. If it can't be read, the marker text takes its
// place, so a comparison fails with a message that names the cause.
std::string GoldenCategory() {
    return engine::ReadTextFile(std::filesystem::path(LETTERLOOM_SOURCE_DIR) / "tests/progress/golden/category")
        .value_or("<missing golden file>");
}

// Numbers start at 1, so Names(3) gives Animali_1, Animali_2 and Animali_3, while level indices
// start at 0: index 2 stands for Animali_3.
std::vector<std::string> Names(int count, const std::string& prefix = "Animali_") {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// A half-played, unlocked pack whose level is in play.
void FillHalfPlayed(Category& category) {
    category.SetCategoryName("Animali");
    // Four completions against three level names is deliberate data for the tests below: the
    // completed flag stays false, so it is a stored value of its own and is not worked out from
    // the count by the setters or on reading.
    category.SetNumbersOfLevelCompleted(4);
    category.SetCurrentLevelIndex(2);
    category.SetCategoryPrice(150);
    category.SetIsCategoryUnlocked(true);
    category.SetGameLevelsNames(Names(3));
    category.SetBackgrounds({"Backgrounds/Meadow", "Backgrounds/Dusk"});
    category.SetCategoryIcon("Categories/Icons/animali");
    // The category gets a plain pointer to the shared level record, and the reading tests expect
    // that same address back.
    category.SetCurrentLevelData(&GameplayData::Shared());
}

class CategoryRecordTest : public ProgressFixture {};

TEST_F(CategoryRecordTest, TheSavedFormHasTheKeysInOrderByteForByte) {
    Category category("Animali");
    FillHalfPlayed(category);
    // The golden file ends with a line break and ToJsonText() does not, so one is added before
    // comparing.
    EXPECT_EQ(category.ToJsonText() + "\n", GoldenCategory());

    // An ordered_json keeps the order in which keys were written. A plain nlohmann::json would
    // sort them and hide a change of order.
    const nlohmann::ordered_json saved = category.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"<CategoryName>k__BackingField", "<NumbersOfLevelCompleted>k__BackingField",
                                              "<CurrentLevelIndex>k__BackingField", "<CategoryPrice>k__BackingField",
                                              "<IsCategoryUnlocked>k__BackingField", "<IsCAtegoryCompletd>k__BackingField",
                                              "<GameLevelsNames>k__BackingField", "<Backgrounds>k__BackingField",
                                              "CategoryIcon", "currentLevelData"}));
}

TEST_F(CategoryRecordTest, TheGoldenFileReadsBackIntoTheSameRecord) {
    Category read("Animali");
    // Both are set before reading because the file's values do not replace them. The checks
    // further down then show that reading left them in place.
    read.SetBackgrounds({"Backgrounds/Meadow", "Backgrounds/Dusk"});  // from the asset
    read.SetCategoryIcon("Categories/Icons/animali");
    ASSERT_EQ(read.ReadJsonText(GoldenCategory()), Category::ReadResult::Read);
    EXPECT_EQ(read.CategoryName(), "Animali");
    EXPECT_EQ(read.NumbersOfLevelCompleted(), 4);
    EXPECT_EQ(read.CurrentLevelIndex(), 2);
    EXPECT_EQ(read.CategoryPrice(), 150);
    EXPECT_TRUE(read.IsCategoryUnlocked());
    EXPECT_FALSE(read.IsCAtegoryCompletd());
    EXPECT_EQ(read.GameLevelsNames(), Names(3));
    // The pictures' references leave the asset's pictures alone.
    EXPECT_EQ(read.Backgrounds(), (std::vector<std::string>{"Backgrounds/Meadow", "Backgrounds/Dusk"}));
    EXPECT_EQ(read.CategoryIcon(), "Categories/Icons/animali");
    // The level in play is the shared level record again, so a relaunch resumes.
    EXPECT_EQ(read.currentLevelData(), &GameplayData::Shared());
    // Writing the record out again catches a field that reads back plausibly but would be saved
    // differently.
    EXPECT_EQ(read.ToJsonText() + "\n", GoldenCategory());
}

// Each case reads a small JSON text over the same prepared record: index 1, two levels completed,
// locked, five levels and a level in play. The expected columns therefore differ from 1, 2, false,
// 5, true just where the text should have had an effect.
TEST_F(CategoryRecordTest, ReadingOverARecordChangesOnlyWhatIsThereAndUsable) {
    struct Case {
        const char* name;
        const char* json;
        Category::ReadResult result;
        std::int32_t index;
        std::int32_t completed;
        bool unlocked;
        std::size_t levels;
        bool levelInPlay;
    };
    // A value of the wrong type, a negative count and an empty level list leave the field alone
    // and give SkippedKeys. A position past the end is handled differently: 99 with five levels
    // becomes 0, not the former 1, and still counts as Read. An unknown level record is reported
    // as skipped, yet it also clears the level in play, so no pointer to the earlier level stays
    // behind.
    const Case cases[] = {
        {"empty object", R"({})", Category::ReadResult::Read, 1, 2, false, 5, true},
        {"position only", R"({"<CurrentLevelIndex>k__BackingField": 3})", Category::ReadResult::Read, 3, 2, false, 5, true},
        {"wrong types", R"({"<NumbersOfLevelCompleted>k__BackingField": "x", "<IsCategoryUnlocked>k__BackingField": 1})",
         Category::ReadResult::SkippedKeys, 1, 2, false, 5, true},
        {"negative count", R"({"<NumbersOfLevelCompleted>k__BackingField": -4})", Category::ReadResult::SkippedKeys, 1, 2,
         false, 5, true},
        {"position past the levels", R"({"<CurrentLevelIndex>k__BackingField": 99})", Category::ReadResult::Read, 0, 2,
         false, 5, true},
        {"empty level list", R"({"<GameLevelsNames>k__BackingField": []})", Category::ReadResult::SkippedKeys, 1, 2, false,
         5, true},
        {"no level in play", R"({"currentLevelData": {"instanceID": 0}})", Category::ReadResult::Read, 1, 2, false, 5,
         false},
        {"an unknown level record", R"({"currentLevelData": {"instanceID": 12345}})", Category::ReadResult::SkippedKeys, 1,
         2, false, 5, false},
        {"unlocked", R"({"<IsCategoryUnlocked>k__BackingField": true})", Category::ReadResult::Read, 1, 2, true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        // The record is built anew for each case, so nothing read in one case carries over to the
        // next.
        Category category("Animali");
        category.SetGameLevelsNames(Names(5));
        category.SetCurrentLevelIndex(1);
        category.SetNumbersOfLevelCompleted(2);
        category.SetCurrentLevelData(&GameplayData::Shared());
        EXPECT_EQ(category.ReadJsonText(c.json), c.result);
        EXPECT_EQ(category.CurrentLevelIndex(), c.index);
        EXPECT_EQ(category.NumbersOfLevelCompleted(), c.completed);
        EXPECT_EQ(category.IsCategoryUnlocked(), c.unlocked);
        EXPECT_EQ(category.GameLevelsNames().size(), c.levels);
        EXPECT_EQ(category.currentLevelData() != nullptr, c.levelInPlay);
    }
    Category category("Animali");
    // An array and a bare number are valid JSON but not objects, so they are rejected like text
    // that does not parse.
    for (const char* bad : {"[1, 2]", "not json", "42"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(category.ReadJsonText(bad), Category::ReadResult::Rejected) << bad;
    }
}

// The level is given by name, and the next index follows from that name's place in the list, not
// from the index the category had before.
TEST_F(CategoryRecordTest, CompletingALevelMovesOnAndCountsTheCategoryDone) {
    struct Case {
        const char* name;
        int levels;
        int completedBefore;
        std::string completing;
        std::int32_t nextIndex;
        bool done;
    };
    // With five levels, Animali_1 is at index 0 and leads to 1, while Animali_5 is at index 4 and
    // wraps from 5 to 0. A name that is not listed leads to 0. The pack is done once the count
    // reaches the number of levels: 4 + 1 = 5 is done, 1 + 1 = 2 is not. The count is not capped,
    // so replaying a finished pack takes it from 5 to 6 and the flag stays true.
    const Case cases[] = {
        {"first of five", 5, 0, "Animali_1", 1, false},
        {"last of five wraps to the first", 5, 4, "Animali_5", 0, true},
        {"a name not in the list starts again", 5, 1, "Elsewhere_3", 0, false},
        {"after the wrap it stays done", 5, 5, "Animali_1", 1, true},
        {"one level only", 1, 0, "Animali_1", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Category category("Animali");
        category.SetGameLevelsNames(Names(c.levels));
        category.SetNumbersOfLevelCompleted(c.completedBefore);
        category.UsedDidCompleteLevel(c.completing);
        EXPECT_EQ(category.NumbersOfLevelCompleted(), c.completedBefore + 1);
        EXPECT_EQ(category.CurrentLevelIndex(), c.nextIndex);
        EXPECT_EQ(category.IsCAtegoryCompletd(), c.done);
    }
}

// With an empty list there is no next index to wrap round to. The completion is still counted, the
// index stays 0, the current name is empty and the log says why.
TEST_F(CategoryRecordTest, APackWithoutLevelsCountsButNeverDividesByNothing) {
    testsupport::LogCapture log;
    Category category("Empty");
    category.UsedDidCompleteLevel("Anything");
    EXPECT_EQ(category.NumbersOfLevelCompleted(), 1);
    EXPECT_EQ(category.CurrentLevelIndex(), 0);
    EXPECT_EQ(category.CurrentLevelName(), "");
    EXPECT_TRUE(log.Has("has none"));
}

TEST_F(CategoryRecordTest, ResetLocksAndRewindsAHalfPlayedPack) {
    // LoadAsset hands over ownership, so the reference taken below is valid as long as this
    // pointer lives.
    std::unique_ptr<Category> owned = CategoryUtility::LoadAsset("Animali");
    ASSERT_NE(owned, nullptr);
    Category& animals = *owned;
    animals.SetIsCategoryUnlocked(true);
    animals.SetNumbersOfLevelCompleted(7);
    animals.SetCurrentLevelIndex(7);
    animals.SetIsCAtegoryCompletd(true);
    // A name that is not in the folder is planted here, so the final check can tell a refilled
    // list from one that was merely kept.
    animals.SetGameLevelsNames({"Stale"});
    animals.Reset();
    EXPECT_FALSE(animals.IsCategoryUnlocked());
    EXPECT_FALSE(animals.IsCAtegoryCompletd());
    EXPECT_EQ(animals.NumbersOfLevelCompleted(), 0);
    EXPECT_EQ(animals.CurrentLevelIndex(), 0);
    // Filled again from the folder, in numeric order: 10 after 9.
    EXPECT_EQ(animals.GameLevelsNames(), Names(12));
}

// Indices start at 0, so 0, 1 and 2 are the free levels and index 3 is the first that asks. Once
// the pack is unlocked, no index asks.
TEST_F(CategoryRecordTest, TheFirstThreeLevelsAreFreeAndTheFourthAsks) {
    Category category("Animali");
    category.SetGameLevelsNames(Names(12));
    for (std::int32_t index = 0; index < 12; ++index) {
        category.SetCurrentLevelIndex(index);
        category.SetIsCategoryUnlocked(false);
        EXPECT_EQ(category.AsksToUnlock(), index >= 3) << index;
        category.SetIsCategoryUnlocked(true);
        EXPECT_FALSE(category.AsksToUnlock()) << index;
    }
}

TEST_F(CategoryRecordTest, OnlySafeNamesGetAFile) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The name becomes a file name, so path separators, leading dots, control characters and
    // overlong names are refused. The name with a null inside is built with an explicit length of
    // 3, because the constructor without a length would stop at the null and test the harmless
    // name "a" instead.
    const Case cases[] = {{"Animali", true},       {"Frutta e verdura", true}, {"pack-2_b.v1", true},
                          {"", false},             {"../gamedata.json", false}, {"a/b", false},
                          {"..", false},           {".hidden", false},         {std::string("a\0b", 3), false},
                          {"C:\\x", false},        {"name\n", false},          {std::string(65, 'a'), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Category::IsSafeRecordName(c.name), c.safe);
        testsupport::LogCapture log;
        Category category(c.name);
        category.SetGameLevelsNames(Names(2));
        // Saving and path building must both agree with the name check: a refused name gives false
        // here and an empty path below.
        EXPECT_EQ(GameDataUtility::SaveCategoryData(category), c.safe);
        EXPECT_EQ(GameDataUtility::CategoryDataPath(category).empty(), !c.safe);
    }
    // Nothing was written outside the data folder.
    EXPECT_FALSE(Exists(DataFile("..") / "gamedata.json"));
}

TEST_F(CategoryRecordTest, TheCategoryFileRoundTripsThroughTheDataFolder) {
    Category saved("Mare");
    FillHalfPlayed(saved);
    ASSERT_TRUE(GameDataUtility::SaveCategoryData(saved));
    // The file holds exactly the record's text, without the line break that the golden file has at
    // its end.
    EXPECT_EQ(Read(DataFile("Mare")), saved.ToJsonText());

    Category fresh("Mare");
    fresh.SetGameLevelsNames(Names(3));
    EXPECT_EQ(GameDataUtility::LoadCategoryDataFromJSON(fresh), engine::RecordLoad::Loaded);
    EXPECT_EQ(fresh.CurrentLevelIndex(), 2);
    EXPECT_EQ(fresh.currentLevelData(), &GameplayData::Shared());

    // No file was written under this name. Missing is a result of its own, so a caller can tell a
    // pack that was never saved from one that loaded.
    Category absent("Casa");
    EXPECT_EQ(GameDataUtility::LoadCategoryDataFromJSON(absent), engine::RecordLoad::Missing);
}

TEST_F(CategoryRecordTest, TheItalianFolderServesEveryLanguageButOnlyItalianOffersThem) {
    // The language is shared by the whole process, so it is put back at the end. The checks in the
    // loop are EXPECT and not ASSERT, which lets the test reach that last line even when one of
    // them fails.
    const LangCode before = CurrentLanguage::Get();
    for (const LangCode language : {LangCode::EN, LangCode::IT}) {
        CurrentLanguage::Set(language);
        EXPECT_EQ(CategoryUtility::GetLocalisedCategoryUrl(), "Categories/IT");
        EXPECT_EQ(CategoryUtility::GetLocalisedCategoryLevelsUrl("Animali"), "Categories/IT/Animali");
        EXPECT_EQ(CategoryUtility::Offered(), language == LangCode::IT);
    }
    CurrentLanguage::Set(before);
}

// Puts a locked pack with a price of 150 at its fourth level and makes it the selected category of
// the shared game data, which is where the unlock event finds it. The wallet and the selection are
// shared with other tests, so both are set back afterwards.
class CategoryUnlockTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The coins are noted before a test changes them and are given back in TearDown.
        coins_ = GameData::Shared().Wallet().Coins();
        category_.SetCategoryPrice(150);
        category_.SetGameLevelsNames(Names(12));
        category_.SetCurrentLevelIndex(3);
        // The shared data now points at a member of this fixture, so the selection must be cleared
        // before the fixture is destroyed.
        GameData::Shared().Modes().SetCurrentSelectedCategory(&category_);
    }
    void TearDown() override {
        // A save may still be under way when the test body ends. Waiting first lets it finish
        // before the shared values change and the base fixture is taken down.
        GameDataUtility::WaitForSaves();
        GameData::Shared().Modes().SetCurrentSelectedCategory(nullptr);
        GameData::Shared().Wallet().SetCoins(coins_);
        ProgressFixture::TearDown();
    }
    // Waits for pending saves before reading, so the result is what reached the disk. A missing
    // file or key gives -1, which none of the expected balances equals.
    static int SavedCoins() {
        GameDataUtility::WaitForSaves();
        const auto text = engine::ReadTextFile(GameDataUtility::GameDataPath());
        return text ? nlohmann::json::parse(*text).value("_coins", -1) : -1;
    }

    Category category_{"Animali"};

private:
    std::int32_t coins_ = 0;
};

// The unlock goes through the event and not a direct call, so the test covers the whole path: the
// selected category, the wallet, its change notice and both saved files.
TEST_F(CategoryUnlockTest, ThePriceIsPaidOnceWhenTheCoinsCoverIt) {
    struct Case {
        std::int32_t coins;
        bool unlocked;
        std::int32_t coinsAfter;
    };
    // With a price of 150, 200 coins leave 50 and exactly 150 leave 0. At 149 the pack stays
    // locked and no coin is taken.
    for (const Case c : {Case{200, true, 50}, Case{150, true, 0}, Case{149, false, 149}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.coins);
        testsupport::LogCapture log;
        category_.SetIsCategoryUnlocked(false);
        GameData::Shared().Wallet().SetCoins(c.coins);
        std::vector<std::int32_t> heard;
        // Subscribing after the coins are set keeps that change out of the list, so what is heard
        // comes from the unlock calls alone. The list is declared before the subscription and
        // therefore outlives it.
        engine::Subscription changed(GameData::Shared().Wallet().OnCoinValueChanged,
                                     [&](std::int32_t value) { heard.push_back(value); });
        EventManager::CallUserDidUnlockCategory();
        EventManager::CallUserDidUnlockCategory();  // a second confirm pays nothing
        EXPECT_EQ(category_.IsCategoryUnlocked(), c.unlocked);
        EXPECT_EQ(GameData::Shared().Wallet().Coins(), c.coinsAfter);
        // One notice is expected for the two calls together, and none when the pack stays locked.
        EXPECT_EQ(heard.size(), c.unlocked ? 1u : 0u);
        if (c.unlocked) {
            EXPECT_EQ(SavedCoins(), c.coinsAfter);
            // The default is false, so a record saved without this key fails the check too.
            EXPECT_TRUE(nlohmann::json::parse(Read(DataFile("Animali"))).value("<IsCategoryUnlocked>k__BackingField", false));
        }
    }
}

TEST_F(CategoryUnlockTest, NoSelectedCategoryPaysNothing) {
    GameData::Shared().Modes().SetCurrentSelectedCategory(nullptr);
    // 500 coins would cover the price, so the missing selection is the one thing that can stop the
    // payment.
    GameData::Shared().Wallet().SetCoins(500);
    testsupport::LogCapture log;
    EventManager::CallUserDidUnlockCategory();
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 500);
    EXPECT_TRUE(log.Has("none is selected"));
}

}  // namespace
}  // namespace progress_test

namespace progress_test {
namespace {

// The assets loaded in these tests are the ones they add themselves with AddResource, so odd and
// broken packs can be tried without touching the shipped ones.
class CategoryAssetTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseOwnResources();
    }
};

TEST_F(CategoryAssetTest, UnusableAssetsAreLoggedAndLeftOut) {
    struct Case {
        const char* name;
        const char* asset;   // null: no asset at all
        bool levelFile;      // a level in the pack's folder
        bool usable;
    };
    // A pack needs levels from one of two places: names listed in its asset, as in Listed, or
    // level files in its folder, as in Folder. With neither, or with an empty list and an empty
    // folder, it is left out. NotACategory has a level file but its asset is an array, so the
    // folder alone does not make a pack usable.
    const Case cases[] = {
        {"Listed", R"({"<GameLevelsNames>k__BackingField": ["Listed_1"], "<CategoryPrice>k__BackingField": 100})", false, true},
        {"Folder", R"({"<CategoryPrice>k__BackingField": 100})", true, true},
        {"NoLevels", R"({"<CategoryPrice>k__BackingField": 100})", false, false},
        {"EmptyList", R"({"<GameLevelsNames>k__BackingField": []})", false, false},
        {"NotACategory", R"([1, 2, 3])", true, false},
        {"Missing", nullptr, false, false},
    };
    // The resources of all the cases go in before the first one is loaded, so every case is judged
    // against the same set.
    for (const Case& c : cases) {
        if (c.asset) AddResource(std::string("Categories/IT/") + c.name + ".json", c.asset);
        if (c.levelFile) AddResource(std::string("Categories/IT/") + c.name + "/" + c.name + "_1.json", "{}");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        const std::unique_ptr<Category> loaded = CategoryUtility::LoadAsset(c.name);
        EXPECT_EQ(loaded != nullptr, c.usable);
        // Usable packs are not checked for log entries; the rule is that a pack is not left out
        // silently.
        if (!c.usable) {
            EXPECT_FALSE(log.Empty());
        }
    }
    testsupport::LogCapture log;
    // This name would lead out of the category folder to another asset. The expected message shows
    // that the name itself is refused, as opposed to an asset that was looked for and not found.
    EXPECT_EQ(CategoryUtility::LoadAsset("../GameData/GameData"), nullptr);
    EXPECT_TRUE(log.Has("not a usable category name"));
}

}  // namespace
}  // namespace progress_test
