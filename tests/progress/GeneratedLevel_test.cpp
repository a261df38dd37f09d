// Generated levels: the arcade sizes by level and the match's table, from the
// shipped dictionaries and from small hand-made ones.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "engine/base/Random.h"
#include "locale/LangCode.h"
#include "progress/ArcadeGameData.h"
#include "progress/GameDataUtility.h"
#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"

namespace {

// Reads the word's cells in their stored order, with x as the row and y as the column. A cell
// outside the table gives a question mark, so a wrong coordinate shows as a misspelt word and not
// as a crash.
std::string SpelledInTable(const LetterTable& table, const LevelWord& word) {
    std::u16string letters;
    for (const engine::Vec2& cell : word.CoordinatesdInGrid)
        letters += table.At(static_cast<int>(cell.x), static_cast<int>(cell.y)).value_or(u'?');
    return LetterText::ToUtf8(letters);
}

// What every generated level must hold: the size asked for, no empty cell,
// each listed word once, of an allowed length and spelled by its own cells.
void ExpectSoundLevel(const GameplayData& level, int rows, int columns, int longest, const std::string& what) {
    // An ASSERT in a helper leaves the helper and not the test that called it. Here it guards the
    // dereference on the next line.
    ASSERT_TRUE(level.Table.has_value()) << what;
    const LetterTable& table = *level.Table;
    ASSERT_EQ(table.Rows(), rows) << what;
    ASSERT_EQ(table.Columns(), columns) << what;
    // A cell that is missing and one that holds the null letter both come out as 0, so either
    // fails the check.
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y) ASSERT_NE(table.At(x, y).value_or(0), 0) << what << " empty cell";
    std::set<std::string> texts;
    for (const LevelWord& word : level.Words) {
        EXPECT_TRUE(texts.insert(word.Word).second) << what << " lists " << word.Word << " twice";
        // Lengths are counted in letters. CITTÀ counts as five, where its UTF-8 text has six
        // bytes.
        EXPECT_GE(word.LetterCount(), 3u) << what << " " << word.Word;
        EXPECT_LE(word.LetterCount(), static_cast<std::size_t>(longest)) << what << " " << word.Word;
        EXPECT_EQ(word.Availability, WordStatus::Visibile) << what;
        EXPECT_EQ(SpelledInTable(table, word), word.Word) << what;
        // Words are stored in capitals whatever their spelling in the dictionary, so converting
        // one again must change nothing.
        EXPECT_EQ(word.Word, LetterText::ToUpper(word.Word)) << what;
    }
}

// The arcade generator takes its level number and stars from a record shared by the whole process.
// The fixture notes both before each test and puts them back after it, so a test may set them
// freely.
class GeneratedLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {arcade().currentStars, arcade().currentLevelNumber};
    }
    void TearDown() override {
        arcade().currentStars = saved_.first;
        arcade().currentLevelNumber = saved_.second;
    }
    static ArcadeGameData& arcade() { return ArcadeGameData::Shared(); }

    // One level is generated into again and again within a test, so the checks also show that each
    // result replaces the one before it.
    GameplayData level;
    std::pair<std::int32_t, std::int32_t> saved_;
};

struct ArcadeSizeCase {
    std::int32_t levelNumber;
    int rows, columns, longest, fewestWords, mostWords;
};

TEST_F(GeneratedLevelTest, EveryArcadeLevelPlacesAllItsWordsInBothLanguages) {
    // From level 1 on, the rows are 6 + level up to 10, the columns 6 + level up to 11 and the
    // longest word 4 + level up to 10. Level 3 gives 9 by 9 with words up to 7, and level 5 would
    // have 11 rows but stops at 10. Levels 0 and -2 get the largest size, yet always four words.
    const ArcadeSizeCase cases[] = {
        {1, 7, 7, 5, 4, 4},   {2, 8, 8, 6, 4, 4},   {3, 9, 9, 7, 4, 4},    {4, 10, 10, 8, 4, 5},
        {5, 10, 11, 9, 4, 5}, {6, 10, 11, 10, 4, 5}, {9, 10, 11, 10, 4, 5}, {0, 10, 11, 10, 4, 4},
        {-2, 10, 11, 10, 4, 4},
    };
    for (const LangCode language : {LangCode::EN, LangCode::IT}) {
        const std::vector<std::string> dictionary = GameDataUtility::GetDictionaryBasedOnLanguage(language);
        // Stops early when a dictionary did not load, since the many failures that would follow
        // would hide the cause.
        ASSERT_GT(dictionary.size(), 100u);
        for (const ArcadeSizeCase& c : cases) {
            arcade().currentLevelNumber = c.levelNumber;
            // Collects the different word counts met over the 60 seeds: one value where fewest and
            // most are equal, two for the levels that allow four or five.
            std::set<std::size_t> counts;
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                // The seed is fixed and is part of each message, so a failing table can be made
                // again from the text alone.
                engine::Random random(seed);
                const std::string what = "level " + std::to_string(c.levelNumber) + " seed " + std::to_string(seed);
                ASSERT_TRUE(level.GenerateRandomLevelForArcadeMode(dictionary, random)) << what;
                ExpectSoundLevel(level, c.rows, c.columns, c.longest, what);
                ASSERT_GE(level.Words.size(), static_cast<std::size_t>(c.fewestWords)) << what;
                ASSERT_LE(level.Words.size(), static_cast<std::size_t>(c.mostWords)) << what;
                counts.insert(level.Words.size());
            }
            // Four or five words from level 4 on: both counts turn up.
            EXPECT_EQ(counts.size(), static_cast<std::size_t>(c.mostWords - c.fewestWords + 1))
                << "level " << c.levelNumber;
        }
    }
}

TEST_F(GeneratedLevelTest, TheMatchTablePlacesItsEightWords) {
    for (const LangCode language : {LangCode::EN, LangCode::IT}) {
        const std::vector<std::string> dictionary = GameDataUtility::GetDictionaryBasedOnLanguage(language);
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            engine::Random random(seed);
            const std::string what = "match seed " + std::to_string(seed);
            ASSERT_TRUE(level.GenerateRandomLevel(GameplayData::kMatchRows, GameplayData::kMatchColumns,
                                                  GameplayData::kMatchLongestWord, GameplayData::kMatchWords,
                                                  dictionary, random))
                << what;
            // The sizes are written out as numbers and not taken from the constants, so a changed
            // constant fails here and does not pass unnoticed.
            ExpectSoundLevel(level, 10, 11, 8, what);
            ASSERT_EQ(level.Words.size(), 8u) << what;
        }
    }
}

TEST_F(GeneratedLevelTest, DenseTablesStillListEveryWordAskedFor) {
    // Shapes where drawn words often leave one without a line: the dropped
    // word is swapped for another of the range and the table is made again.
    struct Dense {
        int rows, columns, longest, wanted;
    };
    // These shapes leave little or no spare room. In the first, eight words of up to five letters
    // can need 40 letters for 36 cells; in the second, twenty words of up to six can need 120 for
    // 100. Words may then have to share cells.
    const Dense shapes[] = {{6, 6, 5, 8}, {10, 10, 6, 20}};
    for (const LangCode language : {LangCode::EN, LangCode::IT}) {
        const std::vector<std::string> dictionary = GameDataUtility::GetDictionaryBasedOnLanguage(language);
        for (const Dense& shape : shapes) {
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                engine::Random random(seed);
                const std::string what = std::to_string(shape.rows) + "x" + std::to_string(shape.columns) + " seed " +
                                         std::to_string(seed);
                ASSERT_TRUE(level.GenerateRandomLevel(shape.rows, shape.columns, shape.longest, shape.wanted,
                                                      dictionary, random))
                    << what;
                ExpectSoundLevel(level, shape.rows, shape.columns, shape.longest, what);
                ASSERT_EQ(level.Words.size(), static_cast<std::size_t>(shape.wanted)) << what;
            }
        }
    }
}

// The result carries two answers. Converted to bool it says whether a level was made at all, and
// Complete() says whether it holds as many words as were asked for, so a short level is true but
// not complete.
TEST_F(GeneratedLevelTest, TheResultSaysHowManyOfTheWordsAskedForTheLevelHolds) {
    struct Case {
        const char* what;
        int rows, columns, longest, wanted;
        std::vector<std::string> dictionary;
        bool started, complete;
    };
    // In the second case four words with no common letter need 12 cells and the table has nine. In
    // the third there are two words for the four asked. AB is below three letters, so the last
    // case has nothing to start with.
    const std::vector<Case> cases = {
        {"room for every word", 8, 8, 5, 3, {"ANT", "BEE", "COW", "EMU", "FOX"}, true, true},
        {"a table too small for them", 3, 3, 3, 4, {"ABC", "DEF", "GHI", "JKL", "MNO"}, true, false},
        {"a dictionary too short for them", 8, 8, 5, 4, {"CAT", "DOG"}, true, false},
        {"no usable word", 8, 8, 5, 4, {"AB"}, false, false},
    };
    for (const Case& c : cases) {
        engine::Random random(3);
        const LevelGeneration made =
            level.GenerateRandomLevel(c.rows, c.columns, c.longest, c.wanted, c.dictionary, random);
        EXPECT_EQ(static_cast<bool>(made), c.started) << c.what;
        EXPECT_EQ(made.Complete(), c.complete) << c.what;
        // After a refused call the level still holds the words of the case before, so its size
        // says nothing about this result.
        if (!c.started) continue;
        EXPECT_EQ(made.asked, static_cast<std::size_t>(c.wanted)) << c.what;
        EXPECT_EQ(made.placed, level.Words.size()) << c.what;
    }
}

TEST_F(GeneratedLevelTest, TheLevelIsNamedAndCarriesTheRunsStars) {
    arcade().currentLevelNumber = 2;
    arcade().currentStars = 17;
    engine::Random random(3);
    // A found word from an earlier game is planted here, so the last check can show that
    // generating clears the list.
    level.WordsFound.push_back(LevelWord({{0, 0}}, "OLD", WordStatus::Visibile));
    ASSERT_TRUE(level.GenerateRandomLevelForArcadeMode(GameDataUtility::GetDictionaryBasedOnLanguage(LangCode::EN),
                                                       random));
    EXPECT_EQ(level.levelName, "Random Level");
    EXPECT_EQ(level.levelArgument, "Arcade");
    EXPECT_EQ(level.StarsGained, 17);
    EXPECT_TRUE(level.WordsFound.empty());
}

struct DictionaryCase {
    const char* what;
    std::vector<std::string> dictionary;
    int longest;
    int wanted;
    std::set<std::string> allowed;  // the only words the level may list
    std::size_t count;
};

TEST_F(GeneratedLevelTest, OnlyUsableEntriesAreChosenEachOnce) {
    // In the third case the limit is 10, so ICE CREAM with its nine characters is refused for the
    // space and not for its length. In the last, ABILITÀ has seven letters and is too long, while
    // CITTÀ has five letters in six bytes and would be lost if bytes were counted.
    const DictionaryCase cases[] = {
        {"too short and too long entries", {"AB", "TOOLONG", "CAT", "DOG"}, 5, 4, {"CAT", "DOG"}, 2},
        {"the same word in two spellings", {"cat", "CAT", "Cat", "DOG"}, 5, 4, {"CAT", "DOG"}, 2},
        {"entries that are not all letters", {"ICE CREAM", "A-B-C", "R2D2", "OWL"}, 10, 4, {"OWL"}, 1},
        {"more entries than words asked", {"ANT", "BEE", "COW", "EMU", "FOX", "GNU"}, 5, 3,
         {"ANT", "BEE", "COW", "EMU", "FOX", "GNU"}, 3},
        {"accented letters count once each", {"ABILITÀ", "CITTÀ"}, 5, 4, {"CITTÀ"}, 1},
    };
    for (const DictionaryCase& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random random(seed);
            ASSERT_TRUE(level.GenerateRandomLevel(8, 8, c.longest, c.wanted, c.dictionary, random)) << c.what;
            ExpectSoundLevel(level, 8, 8, c.longest, c.what);
            // The expected count is the smaller of the usable words and the words asked for. Six
            // usable entries with three asked give three, and which three depends on the seed.
            EXPECT_EQ(level.Words.size(), c.count) << c.what;
            for (const LevelWord& word : level.Words) EXPECT_TRUE(c.allowed.contains(word.Word)) << c.what << " " << word.Word;
        }
    }
}

TEST_F(GeneratedLevelTest, NoUsableWordLeavesTheLevelAsItWas) {
    // Gives the level known contents first, so that the checks after each refused call would
    // notice a name or a word list that was overwritten.
    level.Init("Level_3", LetterTable(3, 3, u'A'), {LevelWord({{0, 0}}, "AAA", WordStatus::Visibile)}, "Theme", 5);
    engine::Random random(1);
    for (const std::vector<std::string>& dictionary :
         {std::vector<std::string>{}, std::vector<std::string>{"AB", "X", "12345"}}) {
        EXPECT_FALSE(level.GenerateRandomLevel(7, 7, 5, 4, dictionary, random));
        EXPECT_EQ(level.levelName, "Level_3");
        EXPECT_EQ(level.Words.size(), 1u);
    }
    // CAT is usable, so these two are refused for their numbers: a table with no rows and a
    // request for no words.
    EXPECT_FALSE(level.GenerateRandomLevel(0, 7, 5, 4, {"CAT"}, random));
    EXPECT_FALSE(level.GenerateRandomLevel(7, 7, 5, 0, {"CAT"}, random));
}

TEST_F(GeneratedLevelTest, ATableTooSmallForEveryWordListsOnlyThoseItHolds) {
    // Nine cells cannot hold four three-letter words with no letter in common:
    // whatever is listed must be in the table.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random random(seed);
        ASSERT_TRUE(level.GenerateRandomLevel(3, 3, 3, 4, {"ABC", "DEF", "GHI", "JKL", "MNO"}, random));
        ExpectSoundLevel(level, 3, 3, 3, "crowded seed " + std::to_string(seed));
        EXPECT_GE(level.Words.size(), 1u);
        // Three words of three letters fill all nine cells. A single generation may end with
        // fewer, so a range is allowed here, while the full generation further down must reach
        // exactly three.
        EXPECT_LE(level.Words.size(), 3u);
    }
}

}  // namespace

namespace {

// Compares one generation with the one that tries again, on the same seeds. Nine words of at least
// three letters need 27 letters and the table has 25 cells, so a complete level is possible only
// where words share cells.
TEST_F(GeneratedLevelTest, AShortTableIsMadeAgainBeforeItIsAccepted) {
    // A dense shape where one generation sometimes comes out short: made
    // again (new draws, then shorter words), every level lists every word.
    const std::vector<std::string> dictionary = GameDataUtility::GetDictionaryBasedOnLanguage(LangCode::EN);
    int shortOnce = 0;
    // Few seeds: a try that falls short spends the whole search budget.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // Two generators with the same seed give both calls the same start. Using one for both
        // would make the second call depend on how many draws the first had used.
        engine::Random once(seed), full(seed);
        // Adds 1 for a level that came out short. The level itself is not looked at, and the next
        // call writes over it.
        shortOnce += !level.GenerateRandomLevel(5, 5, 5, 9, dictionary, once).Complete();
        const std::string what = "seed " + std::to_string(seed);
        const LevelGeneration made = level.GenerateFullLevel(5, 5, 5, 9, dictionary, full);
        ASSERT_TRUE(made.Complete()) << what << ": " << made.placed << " of " << made.asked;
        ExpectSoundLevel(level, 5, 5, 5, what);
        EXPECT_EQ(level.Words.size(), 9u) << what;
    }
    // Without this, the test would still pass if single generations stopped falling short, and it
    // would no longer show that trying again makes a difference.
    EXPECT_GT(shortOnce, 0) << "the shape is dense enough for one generation to fall short";
}

TEST_F(GeneratedLevelTest, AShortTableIsAcceptedWhenNoTryCanFillIt) {
    struct Case {
        const char* what;
        int rows, columns, longest, wanted;
        std::vector<std::string> dictionary;
        std::size_t placed;
    };
    // Neither case can ever be complete: the first has two usable words for the four asked, and
    // the second has room for three of its words. Trying again must therefore come to an end and
    // give back the best table found.
    const std::vector<Case> cases = {
        {"a dictionary too small", 8, 8, 5, 4, {"CAT", "DOG", "AB"}, 2},
        {"a table too dense: nine cells, no letter in common", 3, 3, 3, 4, {"ABC", "DEF", "GHI", "JKL", "MNO"}, 3},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            engine::Random random(seed);
            const LevelGeneration made = level.GenerateFullLevel(c.rows, c.columns, c.longest, c.wanted, c.dictionary, random);
            ASSERT_TRUE(made) << c.what;
            EXPECT_FALSE(made.Complete()) << c.what;
            EXPECT_EQ(made.asked, static_cast<std::size_t>(c.wanted)) << c.what;
            // The number is exact. A later try that places fewer words must not replace a fuller
            // table from an earlier one.
            EXPECT_EQ(made.placed, c.placed) << c.what << " keeps the fullest table";
            EXPECT_EQ(level.Words.size(), made.placed) << c.what;
            ExpectSoundLevel(level, c.rows, c.columns, c.longest, c.what);
            EXPECT_EQ(level.levelName, "Random Level");
        }
    }
    // The cases above left a generated level behind, so known contents are put in before checking
    // that a refused call changes nothing.
    level.Init("Level_3", LetterTable(3, 3, u'A'), {LevelWord({{0, 0}}, "AAA", WordStatus::Visibile)}, "Theme", 5);
    engine::Random random(1);
    EXPECT_FALSE(level.GenerateFullLevel(7, 7, 5, 4, {"AB"}, random));
    EXPECT_EQ(level.levelName, "Level_3") << "no usable word: the level as it was";
}

}  // namespace
