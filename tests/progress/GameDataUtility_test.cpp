/*
 * Checks how level names are ordered, how language picks the resource paths, and how levels,
 * player records and dictionaries are loaded. The plain tests call GameDataUtility directly, while
 * those on the fixture first write small resources into a folder of their own. Loading a level
 * fills the shared GameplayData and writes levelData.json in the same call, so the tests compare
 * memory and file. Current language and shared level are global state: a test that switches to
 * Italian switches back to English before it ends.
 */
#include "progress/GameDataUtility.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "locale/CurrentLanguage.h"
#include "progress/GameplayData.h"
#include "puzzle/Level.h"

namespace {

using progress_test::ProgressFixture;

TEST(GameDataUtility, OrdersLevelNamesByTheirFirstNumber) {
    // The first run of digits is compared as a number, so 010 counts as 10 and follows 9. In the
    // last case the second number has more digits than the first and is therefore larger;
    // converting either to an integer would overflow.
    const struct {
        std::vector<std::string> listed, ordered;
    } cases[] = {
        {{"Level_1", "Level_10", "Level_2"}, {"Level_1", "Level_2", "Level_10"}},
        {{"Level_010", "Level_9", "Level_1"}, {"Level_1", "Level_9", "Level_010"}},
        {{"B_3", "Intro", "A_3", "Level_0"}, {"Intro", "Level_0", "B_3", "A_3"}},  // no digits is 0; ties keep listing order
        {{"Level_2_part9", "Level_1_part12"}, {"Level_1_part12", "Level_2_part9"}},  // only the first run counts
        {{"L99999999999999999999999", "L100000000000000000000000"},
         {"L99999999999999999999999", "L100000000000000000000000"}},  // numbers too long for any integer
    };
    for (const auto& c : cases) {
        // Sorting works in place, so it gets a copy and the table stays constant.
        std::vector<std::string> names = c.listed;
        GameDataUtility::SortLevelNamesByNumber(names);
        EXPECT_EQ(names, c.ordered);
    }
}

TEST(GameDataUtility, PathsFollowTheLanguage) {
    EXPECT_EQ(GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode::EN), "Levels/Production/EN");
    EXPECT_EQ(GameDataUtility::GetLevelsPathBasedOnLanguage(LangCode::IT), "Levels/Production/IT");
    EXPECT_EQ(GameDataUtility::GetDictionaryPathBasedOnLanguage(LangCode::EN), "Dictionaries/EnDictionary");
    EXPECT_EQ(GameDataUtility::GetDictionaryPathBasedOnLanguage(LangCode::IT), "Dictionaries/ItaDictionary");
    // The overload without an argument reads the current language at the time of the call, so the
    // same call gives a different path after each Set.
    CurrentLanguage::Set(LangCode::IT);
    EXPECT_EQ(GameDataUtility::GetLevelsPathBasedOnLanguage(), "Levels/Production/IT");
    CurrentLanguage::Set(LangCode::EN);
    EXPECT_EQ(GameDataUtility::GetLevelsPathBasedOnLanguage(), "Levels/Production/EN");
}

class GameDataUtilityResources : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // Comes after the base set-up and before any AddResource, so that the tests see their own
        // files and not the shipped ones.
        UseOwnResources();
    }

    // The smallest level that loads: a 2 x 2 table with OW across its top row. Only the argument
    // varies, so a test can tell from it which resource was read.
    static std::string LevelText(const char* argument) {
        LetterTable table(2, 2);
        table(0, 0) = u'O';
        table(0, 1) = u'W';
        table(1, 0) = u'L';
        table(1, 1) = u'X';
        Level level;
        level.Init(table, {LevelWord({{0, 0}, {0, 1}}, "OW", WordStatus::Visibile)}, argument);
        return level.ToJsonText();
    }
};

TEST_F(GameDataUtilityResources, ListsTheLevelsOfAFolderInPlayingOrder) {
    // Added in neither playing nor alphabetical order. Alphabetically Level_10 would come before
    // Level_2. The names come back without folder and extension.
    for (const char* name : {"Level_10", "Level_2", "Level_1"}) AddResource(std::string("Levels/Production/EN/") + name + ".json", "{}");
    EXPECT_EQ(GameDataUtility::GetLevelsNamesInPlayingOrder("Levels/Production/EN"),
              (std::vector<std::string>{"Level_1", "Level_2", "Level_10"}));
}

TEST_F(GameDataUtilityResources, LoadLevelStartsTheSharedLevelAndWritesItAtOnce) {
    AddResource("Levels/Production/IT/Level_2.json", LevelText("Animali"));
    GameplayData& shared = GameplayData::Shared();
    // Leftovers of an earlier level. Loading has to clear them, or the new level would start with
    // nine stars and a word already found.
    shared.StarsGained = 9;
    shared.WordsFound = {LevelWord({}, "OLD", WordStatus::Visibile)};

    ASSERT_TRUE(GameDataUtility::LoadLevel("Level_2", LangCode::IT));
    EXPECT_EQ(shared.levelName, "Level_2");
    EXPECT_EQ(shared.levelArgument, "Animali");
    EXPECT_EQ(shared.StarsGained, 0);
    EXPECT_TRUE(shared.WordsFound.empty());
    ASSERT_TRUE(shared.Table);
    EXPECT_EQ((*shared.Table)(1, 0), u'L');
    // No save is called here: the file must already hold exactly what is in memory when LoadLevel
    // returns.
    EXPECT_EQ(Read(DataFile("levelData.json")), shared.ToJsonText());
}

TEST_F(GameDataUtilityResources, LoadLevelOfAMissingOrBrokenResourceChangesNothing) {
    AddResource("Levels/Production/EN/Level_1.json", LevelText("Fruit"));
    ASSERT_TRUE(GameDataUtility::LoadLevel("Level_1", LangCode::EN));
    // A good level is loaded first, so there is something to lose: a load that cleared the state
    // before reading the resource would show up against this snapshot.
    const std::string before = GameplayData::Shared().ToJsonText();
    AddResource("Levels/Production/EN/Broken.json", R"({"_serializableTable":)");
    // Broken.json stops in the middle of its JSON and fails to parse. This one parses but has no
    // table, so it must be refused by its content.
    AddResource("Levels/Production/EN/Empty.json", "{}");
    for (const char* name : {"Missing", "Broken", "Empty", "../../etc/passwd"}) {
        EXPECT_FALSE(GameDataUtility::LoadLevel(name, LangCode::EN)) << name;
        EXPECT_EQ(GameplayData::Shared().ToJsonText(), before) << name;
        EXPECT_EQ(Read(DataFile("levelData.json")), before) << name;
    }
}

TEST_F(GameDataUtilityResources, LoadLevelWithAGivenLevelSkipsTheResource) {
    Level given;
    ASSERT_TRUE(given.ReadJsonText(LevelText("Given"), "test"));
    // The given level supplies the content and the name is merely recorded, so it need not match
    // any resource.
    ASSERT_TRUE(GameDataUtility::LoadLevel("NotAResource", LangCode::EN, &given));
    EXPECT_EQ(GameplayData::Shared().levelArgument, "Given");
    EXPECT_EQ(GameplayData::Shared().levelName, "NotAResource");
}

// A player who finished the last level of an older version goes on to the
// levels shipped since, rather than back to the first one.
TEST_F(GameDataUtilityResources, ASavedLevelListGainsTheLevelsShippedSince) {
    for (int n = 1; n <= 4; ++n) AddResource("Levels/Production/EN/Level_" + std::to_string(n) + ".json", LevelText("Fruit"));
    GameData saved;
    // A record from when two levels existed, with the player on the last of them, while four are
    // now in the folder.
    saved.Classic().SetGameLevelsNames({"Level_1", "Level_2"});
    saved.Classic().SetCurrentLevelName("Level_2");
    ASSERT_TRUE(GameDataUtility::SaveGameData(saved));

    GameData player;
    // Loading the record adds the missing levels itself. The player object needs no further call
    // before it can move on.
    ASSERT_EQ(GameDataUtility::LoadGameDataFromJSON(player), engine::RecordLoad::Loaded);
    EXPECT_EQ(player.Classic().gameLevelsNames(), (std::vector<std::string>{"Level_1", "Level_2", "Level_3", "Level_4"}));
    player.Classic().UserCompletedLevel();
    EXPECT_EQ(player.Classic().currentLevelName(), "Level_3");
}

TEST_F(GameDataUtilityResources, DictionaryIsTheCommaSeparatedWordsOfTheLanguage) {
    // Covers the byte order mark, spaces round a word, an empty entry and the closing line break,
    // none of which may reach the words. The literal is split after \xBF because a hex escape
    // takes all hex digits that follow, and the "a" of "apple" is one.
    AddResource("Dictionaries/EnDictionary.txt", "\xEF\xBB\xBF" "apple,pear, plum ,,fig\r\n");
    AddResource("Dictionaries/ItaDictionary.txt", "mela,pera");
    EXPECT_EQ(GameDataUtility::GetDictionaryBasedOnLanguage(LangCode::EN),
              (std::vector<std::string>{"apple", "pear", "plum", "fig"}));
    CurrentLanguage::Set(LangCode::IT);
    EXPECT_EQ(GameDataUtility::GetDictionaryBasedOnLanguage(), (std::vector<std::string>{"mela", "pera"}));
    CurrentLanguage::Set(LangCode::EN);
    // Points the resources at a folder without dictionaries. A missing file gives an empty list,
    // so callers get no words rather than an error.
    engine::Resources::SetRoot(DataFile(""));  // no dictionaries here
    EXPECT_TRUE(GameDataUtility::GetDictionaryBasedOnLanguage(LangCode::EN).empty());
}

}  // namespace
