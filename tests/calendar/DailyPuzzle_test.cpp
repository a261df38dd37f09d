// The daily puzzle's table comes from its date alone and grows over the week;
// its calendar stars come from the time taken and the hints used.
#include "calendar/DailyPuzzleGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "calendar/DailyPuzzleStars.h"
#include "locale/LangCode.h"
#include "puzzle/LetterText.h"

namespace {

// Generates puzzles for fixed dates and compares their words, tables and placements, then checks
// the star rule on plain numbers. This helper reduces a grid to its set of words, so two puzzles
// can be compared whatever order their words were placed in. The generator is given either a
// language or an explicit word list, and the latter makes the outcome of a poor dictionary
// predictable.
std::set<std::string> Texts(const GeneratedGrid& grid) {
    std::set<std::string> out;
    for (const LevelWord& word : grid.words) out.insert(word.Word);
    return out;
}

TEST(DailyPuzzleGeneratorTest, OneDateGivesOneTableAndTheNextDayAnother) {
    const CalendarDate day{2024, 3, 15};
    const GeneratedGrid first = DailyPuzzleGenerator::Generate(day, LangCode::EN);
    const GeneratedGrid again = DailyPuzzleGenerator::Generate(day, LangCode::EN);
    // Two empty puzzles would also be equal, so the comparisons below mean something only once
    // there are words.
    ASSERT_FALSE(first.words.empty());
    EXPECT_EQ(first.table, again.table);
    EXPECT_EQ(Texts(first), Texts(again));
    for (std::size_t i = 0; i < first.words.size(); ++i)
        EXPECT_EQ(first.words[i].CoordinatesdInGrid, again.words[i].CoordinatesdInGrid);

    const GeneratedGrid next = DailyPuzzleGenerator::Generate({2024, 3, 16}, LangCode::EN);
    // Comparing words and not tables is the stricter check: the same words laid out differently
    // would not count as a new puzzle.
    EXPECT_NE(Texts(first), Texts(next));
    // The same day of another month or year is another puzzle too.
    EXPECT_NE(Texts(first), Texts(DailyPuzzleGenerator::Generate({2024, 4, 15}, LangCode::EN)));
    EXPECT_NE(Texts(first), Texts(DailyPuzzleGenerator::Generate({2025, 3, 15}, LangCode::EN)));
}

TEST(DailyPuzzleGeneratorTest, TheTableGrowsOverTheWeekAndItsWordsFit) {
    // 11 to 17 March 2024, Monday to Sunday.
    const struct {
        int day;
        int rows, columns, words;
    } week[] = {{11, 6, 6, 4}, {12, 7, 7, 5}, {13, 8, 7, 5}, {14, 8, 8, 6}, {15, 9, 8, 6}, {16, 9, 9, 7}, {17, 10, 10, 8}};
    for (const auto& d : week) {
        SCOPED_TRACE(d.day);
        for (LangCode language : {LangCode::EN, LangCode::IT}) {
            const GeneratedGrid grid = DailyPuzzleGenerator::Generate({2024, 3, d.day}, language);
            EXPECT_EQ(grid.table.Rows(), d.rows);
            EXPECT_EQ(grid.table.Columns(), d.columns);
            EXPECT_EQ(static_cast<int>(grid.words.size()), d.words);
            for (const LevelWord& word : grid.words) {
                EXPECT_GE(LetterText::Length16(word.Word), 3u);
                // A word may be no longer than the shorter side. Wednesday's 8 by 7 table
                // therefore allows 7 letters at most.
                EXPECT_LE(static_cast<int>(LetterText::Length16(word.Word)), std::min(d.rows, d.columns));
            }
        }
    }
}

TEST(DailyPuzzleGeneratorTest, ADictionaryWithNothingThatFitsGivesNoPuzzle) {
    // Each entry fails for its own reason on Monday's 6 by 6 table: the first has 13 letters, the
    // second is under the minimum of 3, and the third has a fitting length but contains an
    // apostrophe.
    const std::vector<std::string> tooLong{"EXTRAORDINARY", "AB", "IT'S"};
    EXPECT_TRUE(DailyPuzzleGenerator::Generate({2024, 3, 11}, tooLong).words.empty());
    // A short list gives what it has.
    EXPECT_EQ(DailyPuzzleGenerator::Generate({2024, 3, 11}, {"cat", "dog"}).words.size(), 2u);
}

TEST(DailyPuzzleStarsTest, TimeAndHintsTakeStarsDownToOne) {
    // With 4 words, 80 seconds still earns three stars, 81 costs one and 161 costs two. Each hint
    // costs one more, so 100 seconds with one hint gives 3 - 1 - 1 = 1. The result never drops
    // below 1 in these rows, and a negative hint count costs nothing.
    const struct {
        float seconds;
        int hints;
        int words;
        int stars;
    } cases[] = {
        {30, 0, 4, 3}, {80, 0, 4, 3},  {81, 0, 4, 2}, {161, 0, 4, 1}, {30, 1, 4, 2},
        {30, 2, 4, 1}, {30, 9, 4, 1},  {100, 1, 4, 1}, {0, 0, 0, 3},  {30, -3, 4, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyPuzzleStars::For(c.seconds, c.hints, c.words), c.stars) << c.seconds << "s " << c.hints << " hints";
}

}  // namespace
