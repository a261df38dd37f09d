// The shipped classic levels: they load, their words lie where they say, each
// word can be selected in exactly one place, and the sequence grows the way
// docs/levels.md describes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelChecks.h"

namespace content_levels {
namespace {

// Ties the two spellings of one language together: folder selects the level resources and also
// names the test instance, while code selects the word lists the levels are checked against.
struct Language {
    const char* folder;  // under Levels/Production
    const char* code;    // content/themes/<code>, content/blocklist/<code>.txt
};

constexpr int kMinimumLevels = 500;
constexpr int kOpeningLevels = 120;  // what players had before the later levels came
// Inclusive: levels 1 to 10 may only use east and south words, and the same limit caps their words
// at five letters.
constexpr int kLastEastSouthOnlyLevel = 10;
// A lower bound, not an exact position: the first backward word may come at level 42 or later, but
// must come somewhere.
constexpr int kFirstReversedLevel = 42;
// From this level on every level must have one to three hidden words; levels 1 to 4 must have
// none.
constexpr int kFirstHiddenLevel = 5;
// From here a level may have up to two partially hidden words, but a single level may also have
// none; only their total over the sequence has a minimum.
constexpr int kFirstPartiallyHiddenLevel = 20;
// Partially hidden words count as listed, so they use up part of this limit.
constexpr int kMaxListedWords = 9;
constexpr int kMinimumThemes = 150;
constexpr int kMaxLevelsPerTheme = 4;
constexpr int kMaxLevelsPerWord = 3;
constexpr double kMaxStepOverRecent = 1.3;  // a later level against the mean of the ten before it

// True for the four directions that read backwards: west, north, north-west and south-west.
// North-east {-1, 1} climbs but still reads left to right, so it is not reversed; straight up {-1,
// 0} is, which is why the upward case tests column <= 0 and not column < 0.
bool IsReversed(const Step& step) { return step.row < 0 ? step.column <= 0 : step.column < 0; }
bool IsEastOrSouth(const Step& step) { return step == kEast || step == kSouth; }

// Listed and hidden split the words of a level between them; partial is a subset of listed, not a
// third group.
struct Counts {
    int listed = 0;
    int hidden = 0;
    int partial = 0;
};

Counts CountWords(const Level& level) {
    Counts counts;
    for (const LevelWord& word : level.Words) {
        // Each condition adds 0 or 1. A level with five visible, one partially hidden and two
        // hidden words gives listed 6, hidden 2, partial 1.
        counts.listed += !IsHidden(word);
        counts.hidden += IsHidden(word);
        counts.partial += word.Availability == WordStatus::PartiallyHidden;
    }
    return counts;
}

class ClassicLevels : public ::testing::TestWithParam<Language> {
protected:
    // Loaded once per language: every test reads the same files.
    static const std::vector<ShippedLevel>& Levels(const Language& language) {
        // A std::map keeps its elements in place when others are inserted, so a reference handed
        // out for one language stays valid after the other language is loaded.
        static std::map<std::string, std::vector<ShippedLevel>> cache;
        // Inserts an empty vector only when the folder is new; fresh then tells that it still has
        // to be filled, so later calls skip the loading.
        auto [it, fresh] = cache.try_emplace(language.folder);
        if (fresh) it->second = LoadFolder(std::string("Levels/Production/") + language.folder);
        return it->second;
    }
    const std::vector<ShippedLevel>& Levels() const { return Levels(GetParam()); }
};

TEST_P(ClassicLevels, AreNumberedOneToNInPlayingOrderAndAllLoad) {
    const auto& levels = Levels();
    ASSERT_GE(levels.size(), static_cast<std::size_t>(kMinimumLevels));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The list is sorted by number, so a gap shows up here: without Level_7, Level_8 would sit
        // at index 6 and every name from there on would fail.
        EXPECT_EQ(levels[i].name, "Level_" + std::to_string(i + 1));
        EXPECT_TRUE(levels[i].loaded) << levels[i].name;
        EXPECT_FALSE(levels[i].level.levelArgument.empty()) << levels[i].name;
    }
}

TEST_P(ClassicLevels, PassEveryTableCheck) {
    const std::set<std::u16string> blocklist = ReadBlocklist(GetParam().code);
    // A blocklist file that cannot be read yields an empty set, and the filler check would then
    // pass without testing anything.
    ASSERT_FALSE(blocklist.empty());
    for (const ShippedLevel& shipped : Levels())
        for (const std::string& problem : Problems(shipped.level, blocklist)) ADD_FAILURE() << shipped.name << ": " << problem;
}

TEST_P(ClassicLevels, GrowFromSmallTablesToTheLargestOne) {
    const auto& levels = Levels();
    ASSERT_GE(levels.size(), static_cast<std::size_t>(kMinimumLevels));
    // Starting at zero lets the first level pass the comparison. Rows and columns are compared
    // separately, so a table may not trade one for the other: 8 x 7 after 7 x 8 fails on the
    // columns.
    int previousRows = 0, previousColumns = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].name);
        const Level& level = levels[i].level;
        const Counts counts = CountWords(level);
        const int number = static_cast<int>(i) + 1;
        EXPECT_GE(level.TableSizeX(), previousRows);
        EXPECT_GE(level.TableSizeY(), previousColumns);
        previousRows = level.TableSizeX();
        previousColumns = level.TableSizeY();
        EXPECT_GE(counts.listed, 4);
        EXPECT_LE(counts.listed, kMaxListedWords);
        EXPECT_LE(counts.partial, 2);
        if (number < kFirstPartiallyHiddenLevel) {
            EXPECT_EQ(counts.partial, 0);
        }
        if (number < kFirstHiddenLevel) {
            EXPECT_EQ(counts.hidden, 0);
        } else {
            EXPECT_GE(counts.hidden, 1);
            EXPECT_LE(counts.hidden, 3);
        }
    }
    // The size assertion above guarantees that front() and back() exist.
    const Level& first = levels.front().level;
    EXPECT_EQ(first.TableSizeX(), 6);
    EXPECT_EQ(first.TableSizeY(), 6);
    EXPECT_EQ(CountWords(first).listed, 4);
    const Level& last = levels.back().level;
    EXPECT_EQ(last.TableSizeX(), 10);
    EXPECT_EQ(last.TableSizeY(), 11);
    // Together with the upper limit checked in the loop, the last level must list eight or nine
    // words.
    EXPECT_GE(CountWords(last).listed, 8);
}

TEST_P(ClassicLevels, IntroduceDiagonalsThenBackwardWords) {
    // Level numbers start at 1, so 0 means not seen yet. If a kind of word never appears, its 0
    // also fails the lower bounds after the loop.
    int firstDiagonal = 0, firstReversed = 0, partiallyHidden = 0;
    const auto& levels = Levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        for (const LevelWord& word : levels[i].level.Words) {
            const std::optional<Step> step = StraightStep(word);
            if (!step) continue;  // reported by the table checks
            if (number <= kLastEastSouthOnlyLevel) {
                EXPECT_TRUE(IsEastOrSouth(*step)) << levels[i].name << ": " << word.Word;
            }
            // A south-west or north-west word is both diagonal and reversed, so it can set both
            // numbers in the same level.
            if (step->row != 0 && step->column != 0 && firstDiagonal == 0) firstDiagonal = number;
            if (IsReversed(*step) && firstReversed == 0) firstReversed = number;
            partiallyHidden += word.Availability == WordStatus::PartiallyHidden;
        }
        // Early words are short enough to spot at a glance.
        if (number <= kLastEastSouthOnlyLevel) {
            for (const LevelWord& word : levels[i].level.Words) EXPECT_LE(word.LetterCount(), 5u) << word.Word;
        }
    }
    EXPECT_GT(firstDiagonal, kLastEastSouthOnlyLevel);
    EXPECT_GE(firstReversed, kFirstReversedLevel);
    // Strictly less: a level that brought the first diagonal and the first backward word together
    // would fail, so players meet one new thing at a time.
    EXPECT_LT(firstDiagonal, firstReversed);
    EXPECT_GT(partiallyHidden, 30);  // a regular feature from level 20 on, not a rarity
}

TEST_P(ClassicLevels, SpreadTheThemesAndTakeTheirWordsFromTheThemeLists) {
    std::map<std::string, std::set<std::string>> wordsByTitle;
    // Indexed by title because a level records its theme only as the title text in levelArgument.
    // The words can be moved out since the list returned by ReadThemes is a temporary that lives
    // just for this loop.
    for (ThemeList& theme : ReadThemes(GetParam().code)) wordsByTitle[theme.title] = std::move(theme.words);
    ASSERT_FALSE(wordsByTitle.empty());
    std::set<std::string> titles;
    std::string previous;
    for (const ShippedLevel& shipped : Levels()) {
        const std::string& title = shipped.level.levelArgument;
        EXPECT_NE(title, previous) << shipped.name << " repeats the theme of the level before";
        previous = title;
        titles.insert(title);
        auto theme = wordsByTitle.find(title);
        if (theme == wordsByTitle.end()) {
            ADD_FAILURE() << shipped.name << ": \"" << title << "\" is no theme title";
            // Without a word list there is nothing to compare the words with; going on would
            // dereference the end iterator.
            continue;
        }
        for (const LevelWord& word : shipped.level.Words)
            EXPECT_TRUE(theme->second.contains(word.Word)) << shipped.name << ": " << word.Word << " is not in " << title;
    }
    EXPECT_GE(titles.size(), static_cast<std::size_t>(kMinimumThemes));
}

TEST_P(ClassicLevels, LaterLevelsKeepThemesAndWordsFresh) {
    std::map<std::string, int> themeUses;
    std::map<std::string, int> wordUses;
    for (const ShippedLevel& shipped : Levels()) {
        ++themeUses[shipped.level.levelArgument];
        // The set makes a word count once per level even if the level holds it twice, because the
        // limit is on levels per word and not on placements.
        std::set<std::string> words;
        for (const LevelWord& word : shipped.level.Words) words.insert(word.Word);
        for (const std::string& word : words) ++wordUses[word];
    }
    for (const auto& [title, uses] : themeUses) EXPECT_LE(uses, kMaxLevelsPerTheme) << title;
    for (const auto& [word, uses] : wordUses) EXPECT_LE(uses, kMaxLevelsPerWord) << word;
}

TEST_P(ClassicLevels, LaterLevelsGetHarderWithoutSuddenJumps) {
    const auto& levels = Levels();
    ASSERT_GE(levels.size(), static_cast<std::size_t>(kMinimumLevels));
    std::vector<long> reads;
    for (const ShippedLevel& shipped : levels) reads.push_back(ScanReads(shipped.level));
    // Index 120 is level 121, the first later level; its window is indices 110 to 119, so it is
    // measured against the end of the opening levels. Only rises are limited: with a recent mean
    // of 200 reads a level may need up to 260, while an easier level passes.
    for (std::size_t i = kOpeningLevels; i < reads.size(); ++i) {
        double recent = 0;
        for (std::size_t j = i - 10; j < i; ++j) recent += static_cast<double>(reads[j]);
        recent /= 10;
        EXPECT_LE(static_cast<double>(reads[i]), recent * kMaxStepOverRecent) << levels[i].name;
    }
    // The last hundred levels ask for clearly more reading than the first later ones.
    auto mean = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(reads[i]);
        return sum / static_cast<double>(to - from);
    };
    // Compares the final hundred with levels 121 to 220. If those average 200 reads, the final
    // ones must average more than 230. With at least 500 levels the two ranges cannot overlap.
    EXPECT_GT(mean(reads.size() - 100, reads.size()), 1.15 * mean(kOpeningLevels, kOpeningLevels + 100));
}

// Each test runs once per language, and the generator ends its name in the folder, as in
// Shipped/ClassicLevels.PassEveryTableCheck/EN.
INSTANTIATE_TEST_SUITE_P(Shipped, ClassicLevels, ::testing::Values(Language{"EN", "en"}, Language{"IT", "it"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// The checks themselves must catch the faults they look for.
TEST(LevelChecks, ReportWordsThatAreMisplacedRepeatedNestedOrBlocked) {
    // Builds a table of four columns, so each row string must have at least four letters. The
    // first index is the row, the second the column.
    auto table = [](std::initializer_list<const char16_t*> rows) {
        LetterTable t(static_cast<int>(rows.size()), 4);
        int x = 0;
        for (const char16_t* row : rows) {
            for (int y = 0; y < 4; ++y) t(x, y) = row[y];
            ++x;
        }
        return t;
    };
    // Cells of a word that reads left to right: row(1, 0, 3) gives {1, 0}, {1, 1}, {1, 2}.
    auto row = [](int x, int from, int length) {
        std::vector<engine::Vec2> cells;
        for (int i = 0; i < length; ++i) cells.push_back({float(x), float(from + i)});
        return cells;
    };
    struct Case {
        const char* what;
        LetterTable table;
        std::vector<LevelWord> words;
        // A fragment of the expected message, matched as a substring so that the full wording
        // stays free.
        const char* problem;  // nullptr: no problem
    };
    const std::set<std::u16string> blocklist{u"POO"};
    // Each faulty table breaks one rule. In the second-copy case the row TACE holds CAT backwards
    // from its third letter, so CAT is found twice. The two POO cases differ only in ownership: in
    // POOE the letters are filler, while in POOL they all belong to the placed word.
    const std::vector<Case> cases = {
        {"a clean table", table({u"CATS", u"DOGE", u"RLMN"}), {LevelWord(row(0, 0, 3), "CAT", WordStatus::Visibile)}, nullptr},
        {"cells that spell another word", table({u"CATS", u"DOGE", u"RLMN"}), {LevelWord(row(1, 0, 3), "CAT", WordStatus::Visibile)}, "not spelled"},
        {"a second copy in the filler", table({u"CATS", u"TACE", u"RLMN"}), {LevelWord(row(0, 0, 3), "CAT", WordStatus::Visibile)}, "2 times"},
        {"a listed word inside another", table({u"CATS", u"DOGE", u"RLMN"}),
         {LevelWord(row(0, 0, 4), "CATS", WordStatus::Visibile), LevelWord(row(0, 0, 3), "CAT", WordStatus::Hidden)}, "contains"},
        {"the filler spells a blocked word", table({u"CATS", u"POOE", u"RLMN"}), {LevelWord(row(0, 0, 3), "CAT", WordStatus::Visibile)}, "filler spells POO"},
        {"a blocked run inside a placed word is its own letters", table({u"POOL", u"DAGE", u"RLMN"}), {LevelWord(row(0, 0, 4), "POOL", WordStatus::Visibile)}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level;
        level.Init(c.table, c.words, "Test");
        level.OnBeforeSerialize();  // fills the saved mirror the checks compare with
        const std::vector<std::string> problems = Problems(level, blocklist);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // One matching message is enough; a case may report other problems besides.
        EXPECT_TRUE(std::ranges::any_of(problems, [&](const std::string& p) { return p.find(c.problem) != std::string::npos; }))
            << (problems.empty() ? "no problem reported" : problems.front());
    }
}

// The simulated player reads rows before columns and forwards before backwards.
TEST(LevelChecks, ScanReadsCountsCellsInReadingOrder) {
    // The spelling ABC never matters here, since ScanReads looks at the cells and the status of a
    // word but not at its letters.
    auto word = [](std::vector<engine::Vec2> cells, WordStatus status = WordStatus::Visibile) {
        return LevelWord(std::move(cells), "ABC", status);
    };
    struct Case {
        const char* what;
        LevelWord word;
        // A full pass over this table reads 16 cells, so the multiples of 16 are the passes that
        // failed before the right one. The upward word adds 48 for three passes, 4 for the first
        // column read upwards, then 3 for its own cells.
        long reads;  // on a 4 x 4 table
    };
    const std::vector<Case> cases = {
        {"first row, left to right", word({{0, 0}, {0, 1}, {0, 2}}), 3},
        {"second row, left to right", word({{1, 1}, {1, 2}, {1, 3}}), 8},
        {"first row, right to left", word({{0, 3}, {0, 2}, {0, 1}}), 16 + 3},
        {"first column, downwards", word({{0, 0}, {1, 0}, {2, 0}}), 32 + 3},
        {"second column, upwards", word({{3, 1}, {2, 1}, {1, 1}}), 48 + 4 + 3},
        {"main diagonal, down and right", word({{0, 0}, {1, 1}, {2, 2}}), 64 + 3},
        {"a hidden word costs nothing", word({{0, 0}, {0, 1}, {0, 2}}, WordStatus::Hidden), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level;
        // All cells hold the same letter, which shows that the count depends on position and
        // direction alone.
        level.Init(LetterTable(4, 4, u'A'), {c.word}, "Test");
        EXPECT_EQ(ScanReads(level), c.reads);
    }
}

}  // namespace
}  // namespace content_levels
