/*
 * Checks the generator that lays words into a letter table, from its single steps up to whole
 * tables. The fit, write, crossing and filler steps are first called directly on small tables;
 * then GetGridWithWord runs them together, and its result is read back by spelling each word from
 * its recorded cells. Cells are stored as Vec2 with x as the row and y as the column, and 0 marks
 * an empty cell. Every random source has a fixed seed, so a failing case repeats exactly, and the
 * traces name the case or seed.
 */
#include "arcade/ArcadeModeLevelGeneratorUitility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/storage/Resources.h"
#include "puzzle/DirectionUtility.h"
#include "puzzle/LetterText.h"
#include "support/LogCapture.h"

namespace {

using Generator = ArcadeModeLevelGeneratorUitility;

// Lets the case tables write directions as plain numbers, including 8 and 9, which have no step
// and must be refused.
Direction Dir(int value) { return static_cast<Direction>(value); }

// Words are counted and placed in UTF-16 units, one per cell, so UTF-8 literals have to be
// converted before they reach the generator.
std::u16string U(std::string_view text) { return LetterText::ToUtf16(text); }

// The letters under a word's cells, and whether consecutive cells are one straight step apart.
std::string Spelled(const LetterTable& table, const LevelWord& word) {
    // Reads the letters from the table, not from word.Word, so a wrong coordinate or an
    // overwritten cell shows up as a different spelling. A cell outside the table reads as '?',
    // which fails the comparison without stopping the run.
    std::u16string letters;
    for (const engine::Vec2& cell : word.CoordinatesdInGrid)
        letters += table.At(static_cast<int>(cell.x), static_cast<int>(cell.y)).value_or(u'?');
    return LetterText::ToUtf8(letters);
}

// The first two cells set the step, and each later pair must repeat it. A single cell counts as
// straight because it has no step to check; no cells at all is a failure.
bool IsStraightRun(const LevelWord& word) {
    const auto& cells = word.CoordinatesdInGrid;
    if (cells.size() < 2) return !cells.empty();
    const engine::Vec2 step = cells[1] - cells[0];
    // A step may move at most one row and one column and must move somewhere: (1,-1) passes, while
    // (0,2) would skip a cell and (0,0) would stay in place.
    if (std::abs(step.x) > 1 || std::abs(step.y) > 1 || (step.x == 0 && step.y == 0)) return false;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Exact float comparison is fine here because coordinates are small whole numbers.
        const engine::Vec2 d = cells[i] - cells[i - 1];
        if (d.x != step.x || d.y != step.y) return false;
    }
    return true;
}

// Words may contain letters that the filler alphabet lacks, so a cell is accepted if its letter
// comes from either source. It does not check that a word letter stands in that word's own cells;
// Spelled covers that.
bool IsFillerOrWordLetter(char16_t letter, const std::vector<LevelWord>& words) {
    if (Generator::kRandomLetters.find(letter) != std::u16string_view::npos) return true;
    for (const LevelWord& word : words)
        if (LetterText::ToUtf16(word.Word).find(letter) != std::u16string::npos) return true;
    return false;
}

// ---- fit test -------------------------------------------------------------

struct FitCase {
    const char* what;
    // Only the length matters for these cases: the word is built as that many 'A's.
    int length;
    int row;
    int column;
    // 0 is along the row, and the values go on clockwise in eighths of a turn: 2 is down, 4
    // backwards, 6 up, and the odd ones are the diagonals between.
    int direction;
    bool fits;
};

// The last cell is start + (length - 1) * step, and both ends must lie in 0..6. Five letters from
// column 2 end at 2 + 4 = 6 and fit; from column 3 they end at 7 and do not. Most cases come in
// such pairs, one on the edge and one just past it. With row -1 and direction 0 every column is
// valid, so only a check of the row itself refuses it.
const FitCase kFitCases[] = {
    {"along the row from column 2 ends at 6", 5, 3, 2, 0, true},
    {"along the row from column 3 leaves the table", 5, 3, 3, 0, false},
    {"backwards along the row from column 4 ends at 0", 5, 3, 4, 4, true},
    {"backwards along the row from column 3 leaves the table", 5, 3, 3, 4, false},
    {"down from row 2 ends at 6", 5, 2, 0, 2, true},
    {"down from row 3 leaves the table", 5, 3, 0, 2, false},
    {"up from row 4 ends at 0", 5, 4, 0, 6, true},
    {"up from row 3 leaves the table", 5, 3, 0, 6, false},
    {"down-right from (2,2)", 5, 2, 2, 1, true},
    {"down-right runs out of columns", 5, 2, 3, 1, false},
    {"down-right runs out of rows", 5, 3, 2, 1, false},
    {"down-left from (2,4)", 5, 2, 4, 3, true},
    {"down-left runs out of columns", 5, 2, 3, 3, false},
    {"up-left from (4,4)", 5, 4, 4, 5, true},
    {"up-left runs out of rows", 5, 3, 4, 5, false},
    {"up-right from (4,2)", 5, 4, 2, 7, true},
    {"up-right runs out of rows", 5, 3, 2, 7, false},
    {"the whole row", 7, 0, 0, 0, true},
    {"one letter longer than the row", 8, 0, 0, 0, false},
    {"no direction never fits", 1, 0, 0, 8, false},
    {"a value outside the enumeration never fits", 1, 0, 0, 9, false},
    {"a start cell outside the table", 1, 7, 0, 0, false},
    {"a start row outside on a row-only step", 3, -1, 0, 0, false},
    {"an empty word fits nowhere", 0, 0, 0, 0, false},
};

TEST(ArcadeGeneratorFit, FollowsThePlacementStepsInA7x7Table) {
    // The table stays empty, so no letter can cause a refusal and the answer depends on geometry
    // alone.
    const LetterTable table(7, 7);
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.what);
        const std::u16string word(static_cast<std::size_t>(c.length), u'A');
        EXPECT_EQ(Generator::CanWordFitInGrid(word, table, c.row, c.column, Dir(c.direction)), c.fits);
    }
}

TEST(ArcadeGeneratorFit, UsesRowsAndColumnsOfANonSquareTable) {
    const LetterTable table(3, 6);  // 3 rows, 6 columns
    // These three calls would give other answers if rows and columns were swapped: six letters
    // need the 6 columns, four letters down need a row 3 that does not exist, and column 5 is
    // valid although there are only 3 rows.
    EXPECT_TRUE(Generator::CanWordFitInGrid(U("ABCDEF"), table, 2, 0, Dir(0)));
    EXPECT_FALSE(Generator::CanWordFitInGrid(U("ABCD"), table, 0, 0, Dir(2)));
    EXPECT_TRUE(Generator::CanWordFitInGrid(U("ABC"), table, 0, 5, Dir(2)));
}

// ---- writing ----------------------------------------------------------------

TEST(ArcadeGeneratorFill, WritesEachDirectionsCellsFirstLetterFirst) {
    // Indexed by the direction's value, so the order must match the enumeration. For direction 3
    // the step is {1, -1}, and the third letter from (3,3) lands on (5,1).
    const Generator::Step steps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (int value = 0; value < 8; ++value) {
        SCOPED_TRACE(value);
        // A fresh table for each direction keeps the count below at one word. Three letters from
        // the centre cell (3,3) stay within 1..5, so all eight directions fit.
        LetterTable table(7, 7);
        const LevelWord word =
            Generator::FillGridWithWord(table, U("abc"), 3, 3, Dir(value), WordStatus::PartiallyHidden);
        // The input is lower case; both the returned word and the cells must hold capitals.
        EXPECT_EQ(word.Word, "ABC");
        EXPECT_EQ(word.Availability, WordStatus::PartiallyHidden);
        ASSERT_EQ(word.CoordinatesdInGrid.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const int row = 3 + steps[value].row * i;
            const int column = 3 + steps[value].column * i;
            EXPECT_EQ(word.CoordinatesdInGrid[static_cast<std::size_t>(i)], engine::Vec2(float(row), float(column)));
            EXPECT_EQ(table(row, column), u"ABC"[i]);
        }
        // Counting the filled cells of the whole table catches letters written outside the run,
        // which the loop above cannot see.
        int written = 0;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y) written += table(x, y) != 0;
        EXPECT_EQ(written, 3);
    }
}

TEST(ArcadeGeneratorFill, APlacementThatDoesNotFitIsLoggedAndWritesNothing) {
    testsupport::LogCapture log;
    LetterTable table(4, 4);
    // HOUSE needs five columns and the table has four. An empty coordinate list is how the caller
    // learns of the refusal, and the table must still equal a new one, with no partly written
    // word.
    const LevelWord word = Generator::FillGridWithWord(table, U("HOUSE"), 0, 0, Dir(0), WordStatus::Visibile);
    EXPECT_TRUE(word.CoordinatesdInGrid.empty());
    EXPECT_EQ(table, LetterTable(4, 4));
    EXPECT_TRUE(log.Contains("HOUSE"));
}

// ---- crossing ---------------------------------------------------------------

TEST(ArcadeGeneratorCrossing, SharesOnlyEqualLetters) {
    // CAT leaves its T on (0,2). TOP going down from there meets an equal T and then two empty
    // cells, so it passes; SOP meets T with S and fails. CATS reuses all three letters and adds S
    // on (0,3), and the lower-case "top" is expected to pass as well. DOGS from column 3 would end
    // on column 6, one past the edge.
    LetterTable table(6, 6);
    Generator::FillGridWithWord(table, U("CAT"), 0, 0, Dir(0), WordStatus::Visibile);  // (0,0)..(0,2)
    struct Case {
        const char* what;
        const char* word;
        int row, column, direction;
        bool accepted;
    } const cases[] = {
        {"crosses on the equal T", "TOP", 0, 2, 2, true},
        {"crosses on a different letter", "SOP", 0, 2, 2, false},
        {"overlaps along the shared run", "CATS", 0, 0, 0, true},
        {"runs back over the same letters", "TAC", 0, 2, 4, true},
        {"overlaps with one letter disagreeing", "CUT", 0, 0, 0, false},
        {"only empty cells", "DOG", 2, 0, 0, true},
        {"a cell outside the table", "DOGS", 2, 3, 0, false},
        {"a lower-case letter compares as written", "top", 0, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Generator::CanWordFitInGridAndCheckIfLetterIsTheSame(U(c.word), table, c.row, c.column,
                                                                        Dir(c.direction)),
                  c.accepted);
    }
}

// ---- filling ----------------------------------------------------------------

TEST(ArcadeGeneratorFiller, FillsOnlyEmptyCellsFromTheAlphabet) {
    engine::Random random(11);
    LetterTable table(5, 6);
    // Takes columns 0 to 4 of row 1, leaving (1,5) and the four other rows for the filler: 30 - 5
    // = 25 cells.
    Generator::FillGridWithWord(table, U("KWXYJ"), 1, 0, Dir(0), WordStatus::Visibile);
    Generator::FillWithRandomLetters(5, 6, table, random);
    std::set<char16_t> fillers;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y) {
            // The word's cells must survive the filling unchanged; (1,5) falls through to the
            // filler check.
            if (x == 1 && y < 5) {
                EXPECT_EQ(table(x, y), u"KWXYJ"[y]);
                continue;
            }
            ASSERT_NE(Generator::kRandomLetters.find(table(x, y)), std::u16string_view::npos) << x << "," << y;
            fillers.insert(table(x, y));
        }
    EXPECT_GT(fillers.size(), 10u);  // 25 draws over 21 letters
}

TEST(ArcadeGeneratorFiller, FillsTheGivenCornerOnlyAndStaysInsideTheTable) {
    engine::Random random(3);
    LetterTable table(4, 4);
    // The two numbers are row and column counts, so this covers rows 0 to 1 and columns 0 to 2,
    // six cells in all.
    Generator::FillWithRandomLetters(2, 3, table, random);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(table(x, y) != 0, x < 2 && y < 3) << x << "," << y;
    // Counts larger than the table must be cut to its size. This second pass also fills the ten
    // cells the first one left empty.
    Generator::FillWithRandomLetters(50, 50, table, random);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_NE(table(x, y), 0);
}

// ---- whole tables -----------------------------------------------------------

const std::vector<std::string> kMatchWords = {"ORANGE", "BANANA", "CHERRY", "LEMON", "PEAR", "GRAPE", "PLUM", "MELON"};

TEST(ArcadeGeneratorTable, PlacesEveryWordStraightAndLeavesNoCellEmpty) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        const GeneratedGrid grid = Generator::GetGridWithWord(kMatchWords, 10, 11, random);
        ASSERT_EQ(grid.table.Rows(), 10);
        ASSERT_EQ(grid.table.Columns(), 11);
        // Must stop the test on failure, since the loop below indexes grid.words by the position
        // in the input list.
        ASSERT_EQ(grid.words.size(), kMatchWords.size());
        for (std::size_t i = 0; i < kMatchWords.size(); ++i) {
            const LevelWord& word = grid.words[i];
            EXPECT_EQ(word.Word, kMatchWords[i]);  // placement order is list order
            EXPECT_EQ(word.Availability, WordStatus::Visibile);
            EXPECT_TRUE(IsStraightRun(word)) << word.Word;
            EXPECT_EQ(Spelled(grid.table, word), word.Word);
        }
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 11; ++y) ASSERT_TRUE(IsFillerOrWordLetter(grid.table(x, y), grid.words));
    }
}

TEST(ArcadeGeneratorTable, BlankWordsKeepTheirStatusAndAreUpperCased) {
    engine::Random random(5);
    // Mixed case on purpose: the status travels with each word while the text is turned into
    // capitals.
    const std::vector<BlankWord> words = {{"casa", WordStatus::Visibile},
                                          {"Gatto", WordStatus::Hidden},
                                          {"MELA", WordStatus::PartiallyHidden}};
    const GeneratedGrid grid = Generator::GetGridWithWord(words, 7, 7, random);
    ASSERT_EQ(grid.words.size(), 3u);
    EXPECT_EQ(grid.words[0].Word, "CASA");
    EXPECT_EQ(grid.words[1].Word, "GATTO");
    EXPECT_EQ(grid.words[1].Availability, WordStatus::Hidden);
    EXPECT_EQ(grid.words[2].Availability, WordStatus::PartiallyHidden);
    for (const LevelWord& word : grid.words) EXPECT_EQ(Spelled(grid.table, word), word.Word);
}

TEST(ArcadeGeneratorTable, TheSameSeedGivesTheSameTable) {
    // Each call needs its own source, because every draw advances the state; reusing one source
    // would start the second table from a different point.
    engine::Random first(42);
    engine::Random second(42);
    engine::Random other(43);
    const GeneratedGrid a = Generator::GetGridWithWord(kMatchWords, 10, 11, first);
    const GeneratedGrid b = Generator::GetGridWithWord(kMatchWords, 10, 11, second);
    const GeneratedGrid c = Generator::GetGridWithWord(kMatchWords, 10, 11, other);
    EXPECT_EQ(a.table, b.table);
    ASSERT_EQ(a.words.size(), b.words.size());
    for (std::size_t i = 0; i < a.words.size(); ++i)
        EXPECT_EQ(a.words[i].CoordinatesdInGrid, b.words[i].CoordinatesdInGrid);
    EXPECT_NE(a.table, c.table);
}

TEST(ArcadeGeneratorTable, AWordLongerThanTheTableIsDroppedWithALogLine) {
    testsupport::LogCapture log;
    engine::Random random(9);
    const GeneratedGrid grid = Generator::GetGridWithWord({"CAT", "ELEPHANTS", "", "DOG"}, 5, 5, random);
    // Dropped words leave no gap in the result, so DOG moves from input position 3 to position 1.
    // Callers cannot match grid.words to their list by index unless the grid is complete.
    ASSERT_EQ(grid.words.size(), 2u);
    EXPECT_EQ(grid.words[0].Word, "CAT");
    EXPECT_EQ(grid.words[1].Word, "DOG");
    EXPECT_TRUE(log.Contains("ELEPHANTS"));
    EXPECT_TRUE(log.Contains("dropped"));
    EXPECT_FALSE(grid.Complete());
    // The empty string is reported as dropped too, and the dropped words keep the order of the
    // input.
    EXPECT_EQ(grid.dropped, (std::vector<std::string>{"ELEPHANTS", ""}));
}

TEST(ArcadeGeneratorTable, WordsThatCannotAllFitEndWithTheRestPlaced) {
    // Four words of three different letters each need 12 cells; a 3 x 3 table has 9.
    testsupport::LogCapture log;
    engine::Random random(1);
    const GeneratedGrid grid = Generator::GetGridWithWord({"ABC", "DEF", "GHI", "JKL"}, 3, 3, random);
    // Disjoint letters rule out any shared cell, so at most 9 / 3 = 3 words can be placed.
    EXPECT_LT(grid.words.size(), 4u);
    EXPECT_FALSE(grid.words.empty());
    EXPECT_TRUE(log.Contains("finds no place"));
    EXPECT_FALSE(grid.Complete());
    EXPECT_EQ(grid.words.size() + grid.dropped.size(), 4u);  // every word is either placed or named
    for (const LevelWord& word : grid.words) EXPECT_EQ(Spelled(grid.table, word), word.Word);
    // The filler has to run even when words are missing, so an incomplete grid still has no empty
    // cell.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_NE(grid.table(x, y), 0);
}

TEST(ArcadeGeneratorTable, AnEmptyTableDropsEveryWord) {
    testsupport::LogCapture log;
    engine::Random random(1);
    const GeneratedGrid grid = Generator::GetGridWithWord({"CAT"}, 0, 4, random);
    EXPECT_TRUE(grid.words.empty());
    // A table without rows is a valid request: it returns normally with every word named as
    // dropped.
    EXPECT_EQ(grid.table.Rows(), 0);
    EXPECT_TRUE(log.Contains("CAT"));
    EXPECT_EQ(grid.dropped, (std::vector<std::string>{"CAT"}));
}

TEST(ArcadeGeneratorTable, RandomDirectionFromAGivenSourceIsReplayable) {
    engine::Random first(77);
    engine::Random second(77);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const Direction a = DirectionUtility::GetRandomDirection(first);
        ASSERT_EQ(a, DirectionUtility::GetRandomDirection(second));
        seen.insert(static_cast<int>(a));
    }
    // Nine values for eight steps: the draw can also return a direction along which no word fits,
    // so a caller has to handle that.
    EXPECT_EQ(seen.size(), 9u);
}

// ---- dense tables and the shapes the game uses -----------------------------

// Checks a generated table as a player would meet it: every word spelled along
// a straight run, in list order, no empty cell.
void ExpectWholeTable(const GeneratedGrid& grid, const std::vector<std::string>& words, int rows, int columns) {
    // The message reads dropped.front() only when the check fails, that is when a word is missing.
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(grid.Complete()) << grid.dropped.front();
    ASSERT_EQ(grid.words.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        ASSERT_EQ(grid.words[i].Word, LetterText::ToUtf8(U(words[i])));
        ASSERT_TRUE(IsStraightRun(grid.words[i])) << grid.words[i].Word;
        ASSERT_EQ(Spelled(grid.table, grid.words[i]), grid.words[i].Word);
    }
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y) ASSERT_NE(grid.table(x, y), 0);
}

TEST(ArcadeGeneratorSearch, TablesThatOnlyOneTilingFillsAreFinished) {
    // Words of distinct letters that cover the table exactly: random draws alone
    // almost never find the tiling, a search always does.
    struct Case {
        // The lengths add up to the cell count, so no cell is spare: 9 of 9, 16 of 16, and 3 + 5 +
        // 5 + 2 = 15 of 15. In the last case both five-letter words need a full row, so KLM,
        // although listed first, must lie in a row with NO beside it.
        const char* what;
        int rows, columns;
        std::vector<std::string> words;
    } const cases[] = {
        {"three rows of three", 3, 3, {"ABC", "DEF", "GHI"}},
        {"four rows of four", 4, 4, {"ABCD", "EFGH", "IJKL", "MNOP"}},
        {"a short word listed before the long ones", 3, 5, {"KLM", "ABCDE", "FGHIJ", "NO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Collects where the first word starts over the seeds, to show that the search has not
        // settled on one fixed layout.
        std::set<std::pair<float, float>> firstWordStarts;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            engine::Random random(seed);
            const GeneratedGrid grid = Generator::GetGridWithWord(c.words, c.rows, c.columns, random);
            ExpectWholeTable(grid, c.words, c.rows, c.columns);
            firstWordStarts.insert({grid.words[0].CoordinatesdInGrid[0].x, grid.words[0].CoordinatesdInGrid[0].y});
        }
        EXPECT_GT(firstWordStarts.size(), 1u);  // still random: not one fixed arrangement
    }
}

TEST(ArcadeGeneratorSearch, ATableThatCannotHoldTheWordsEndsAndNamesWhatIsMissing) {
    // Ten words of two letters each, no letter shared, need 20 cells; 4 x 4 has 16.
    const std::vector<std::string> words = {"AB", "CD", "EF", "GH", "IJ", "KL", "MN", "OP", "QR", "ST"};
    engine::Random random(3);
    const GeneratedGrid grid = Generator::GetGridWithWord(words, 4, 4, random);
    EXPECT_FALSE(grid.Complete());
    EXPECT_EQ(grid.words.size() + grid.dropped.size(), words.size());
    // 16 cells hold at most 8 two-letter words without sharing, so at least 2 of the 10 must be
    // missing.
    EXPECT_GE(grid.dropped.size(), 2u);
    for (const LevelWord& word : grid.words) EXPECT_EQ(Spelled(grid.table, word), word.Word);
}

TEST(ArcadeGeneratorSearch, EveryDirectionIsDrawnForALoneWord) {
    std::map<std::pair<int, int>, int> steps;
    for (std::uint64_t seed = 1; seed <= 800; ++seed) {
        engine::Random random(seed);
        const GeneratedGrid grid = Generator::GetGridWithWord({"WORD"}, 10, 11, random);
        // Also guards the reads of cells[0] and cells[1] below.
        ASSERT_TRUE(grid.Complete());
        const auto& cells = grid.words[0].CoordinatesdInGrid;
        const engine::Vec2 step = cells[1] - cells[0];
        ++steps[{static_cast<int>(step.x), static_cast<int>(step.y)}];
    }
    ASSERT_EQ(steps.size(), 8u);
    // An even spread would give 800 / 8 = 100 per direction; asking for more than half of that
    // allows for chance while still catching a direction that is neglected.
    for (const auto& [step, count] : steps) EXPECT_GT(count, 50) << step.first << "," << step.second;
}

// Splits a comma-separated word list. A missing resource gives an empty list, which the caller
// turns into a failure through its minimum size.
std::vector<std::string> Dictionary(std::string_view path) {
    std::vector<std::string> words;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return words;
    std::string word;
    // The added comma closes the last word, which would otherwise never be pushed.
    for (char c : *text + ",") {
        // Only a comma ends a word; spaces, line ends and the bytes of a UTF-8 byte order mark are
        // dropped. "CAT,,\nDOG" gives CAT and DOG, as empty entries are skipped.
        if (c == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\xEF' && c != '\xBB' && c != '\xBF') {
            word += c;
        }
    }
    return words;
}

TEST(ArcadeGeneratorSearch, EveryShapeTheGamePlaysPlacesAllItsWordsForTenThousandSeeds) {
    // The arcade's levels (words, longest word, table), the match, and the
    // daily puzzle's week from Monday to Sunday (words no longer than the table's side).
    struct Shape {
        // words is how many are drawn and longest the most letters each may have: {5, 9, 10, 11}
        // draws five words of up to nine letters for 10 rows and 11 columns.
        int words, longest, rows, columns;
    } const shapes[] = {{4, 5, 7, 7}, {4, 6, 8, 8}, {4, 7, 9, 9}, {5, 8, 10, 10},
                        {5, 9, 10, 11}, {5, 10, 10, 11}, {8, 8, 10, 11},
                        {4, 6, 6, 6}, {5, 7, 7, 7}, {5, 7, 8, 7}, {6, 8, 8, 8},
                        {6, 8, 9, 8}, {7, 9, 9, 9}, {8, 10, 10, 10}};
    for (const char* language : {"Dictionaries/EnDictionary", "Dictionaries/ItaDictionary"}) {
        const std::vector<std::string> dictionary = Dictionary(language);
        ASSERT_GT(dictionary.size(), 100u) << language;
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(shape.rows) + "x" +
                         std::to_string(shape.columns) + " " + std::to_string(shape.words) + " words");
            std::vector<std::string> fitting;
            for (const std::string& w : dictionary) {
                // Measured in UTF-16 units because those are the cells a word takes; an accented
                // letter can be two bytes in UTF-8 but fills one cell.
                const std::size_t length = LetterText::ToUtf16(w).size();
                if (length >= 3 && length <= static_cast<std::size_t>(shape.longest)) fitting.push_back(w);
            }
            ASSERT_GE(fitting.size(), static_cast<std::size_t>(shape.words));
            // Choosing words has its own source, apart from the one that places them, so the
            // number of draws a placement uses cannot change which words come next. The same word
            // may be drawn twice for one table.
            engine::Random picker(99);
            std::size_t complete = 0;
            constexpr std::uint64_t kSeeds = 10000;
            for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
                std::vector<std::string> words;
                for (int i = 0; i < shape.words; ++i)
                    words.push_back(fitting[static_cast<std::size_t>(picker.Range(0, static_cast<int>(fitting.size())))]);
                engine::Random random(seed);
                const GeneratedGrid grid = Generator::GetGridWithWord(words, shape.rows, shape.columns, random);
                // Adds 1 for each table that holds all its words. This cheap test runs on every
                // seed, while the full cell-by-cell check below runs on every thousandth, ten
                // times per shape.
                complete += grid.Complete() && grid.words.size() == words.size();
                if (seed % 1000 == 0) ExpectWholeTable(grid, words, shape.rows, shape.columns);
            }
            // No seed may fail, so a single incomplete table out of 10000 is enough to report the
            // shape; the remaining shapes still run.
            EXPECT_EQ(complete, kSeeds);
        }
    }
}

}  // namespace
