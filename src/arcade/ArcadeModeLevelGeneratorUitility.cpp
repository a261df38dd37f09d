/*
 * Generates a letter table by random trial. Prepare upper-cases the words and drops hopeless ones,
 * TryPlace draws positions until a word passes both fit checks and is written, and GetGridWithWord
 * starts over with an empty table when a word finds no place. Filler letters come last, because a
 * cell holding 0 is what marks free space during placement. In the public methods x is the row and
 * y the column. All draws come from the generator passed in, so their number and order decide the
 * table a given seed yields.
 */
#include "arcade/ArcadeModeLevelGeneratorUitility.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "puzzle/DirectionUtility.h"
#include "puzzle/LetterText.h"

namespace {

using Utility = ArcadeModeLevelGeneratorUitility;

struct PreparedWord {
    std::u16string letters;
    WordStatus status;
};

std::string Describe(const LetterTable& grid) {
    return std::to_string(grid.Rows()) + " x " + std::to_string(grid.Columns());
}

std::u16string UpperLetters(std::string_view word) {
    // Lengths are counted in UTF-16 units, one per cell. In UTF-8 an accented letter such as "è"
    // takes two bytes and would make the word look too long.
    std::u16string letters = LetterText::ToUtf16(word);
    for (char16_t& letter : letters) letter = LetterText::ToUpper(letter);
    return letters;
}

// Empty words and words longer than the longer side of the table are dropped before
// any draw: no number of attempts would place them.
std::vector<PreparedWord> Prepare(const std::vector<BlankWord>& words, std::int32_t rows, std::int32_t columns) {
    std::vector<PreparedWord> prepared;
    prepared.reserve(words.size());
    // The inner bound of 0 keeps negative sizes from turning into a huge unsigned limit. The
    // longer side is enough as a limit, since a diagonal holds no more cells than the shorter
    // side.
    const auto longestLine = static_cast<std::size_t>(std::max(std::max(rows, columns), 0));
    for (const BlankWord& word : words) {
        std::u16string letters = UpperLetters(word.word);
        // The side checks are needed as well: a 0 x 5 table has a longest line of 5 but no cell at
        // all.
        if (letters.empty() || letters.size() > longestLine || rows <= 0 || columns <= 0) {
            engine::Log::Warning("arcade generator: \"" + word.word + "\" can never fit a " + std::to_string(rows) +
                                 " x " + std::to_string(columns) + " table; dropped");
            continue;
        }
        prepared.push_back({std::move(letters), word.status});
    }
    return prepared;
}

// Draws direction, column and row until the word fits, at most kMaxAttemptsPerWord times.
bool TryPlace(const PreparedWord& word, LetterTable& grid, std::vector<LevelWord>& placed, engine::Random& random) {
    for (int attempt = 0; attempt < Utility::kMaxAttemptsPerWord; ++attempt) {
        // The draws are made in the order direction, column, row; swapping them would give other
        // tables for the same seed.
        const Direction direction = DirectionUtility::GetRandomDirection(random);
        const std::int32_t column = random.Range(0, grid.Columns());
        const std::int32_t row = random.Range(0, grid.Rows());
        // The bounds check comes first and looks only at the word's two ends; the second reads the
        // cells between. Nothing is written until both pass, so a failed attempt leaves the table
        // as it was.
        if (Utility::CanWordFitInGrid(word.letters, grid, row, column, direction) &&
            Utility::CanWordFitInGridAndCheckIfLetterIsTheSame(word.letters, grid, row, column, direction)) {
            placed.push_back(Utility::FillGridWithWord(grid, word.letters, row, column, direction, word.status));
            return true;
        }
    }
    return false;
}

}  // namespace

Utility::Step Utility::PlacementStep(Direction direction) {
    switch (direction) {
        case Direction::North: return {0, 1};
        case Direction::NE: return {1, 1};
        case Direction::East: return {1, 0};
        case Direction::SE: return {1, -1};
        case Direction::South: return {0, -1};
        case Direction::SW: return {-1, -1};
        case Direction::West: return {-1, 0};
        case Direction::NW: return {-1, 1};
        default: return {0, 0};
    }
}

GeneratedGrid Utility::GetGridWithWord(const std::vector<std::string>& words, std::int32_t x, std::int32_t y,
                                       engine::Random& random) {
    std::vector<BlankWord> blanks;
    blanks.reserve(words.size());
    for (const std::string& word : words) blanks.emplace_back(word, WordStatus::Visibile);
    return GetGridWithWord(blanks, x, y, random);
}

GeneratedGrid Utility::GetGridWithWord(const std::vector<BlankWord>& words, std::int32_t x, std::int32_t y,
                                       engine::Random& random) {
    const std::vector<PreparedWord> prepared = Prepare(words, x, y);
    GeneratedGrid result;
    for (int tableNumber = 1; tableNumber <= kMaxTables; ++tableNumber) {
        const bool lastTable = tableNumber == kMaxTables;
        result.table = LetterTable(x, y);
        // The list is emptied together with the table; otherwise words would keep cells from an
        // abandoned table.
        result.words.clear();
        result.words.reserve(prepared.size());
        bool complete = true;
        for (const PreparedWord& word : prepared) {
            if (TryPlace(word, result.table, result.words, random)) continue;
            // Tables 1 to 15 are given up at the first word without a place. The 16th leaves that
            // word out and goes on with the rest, so the loop ends with as many words as it could
            // place.
            if (!lastTable) {
                complete = false;
                break;
            }
            engine::Log::Warning("arcade generator: \"" + LetterText::ToUtf8(word.letters) + "\" finds no place in a " +
                                 Describe(result.table) + " table after " + std::to_string(kMaxTables) +
                                 " fresh tables; dropped");
        }
        if (complete) break;
    }
    // Must follow all placement: a filler letter would count as an occupied cell and block words.
    FillWithRandomLetters(x, y, result.table, random);
    return result;
}

bool Utility::CanWordFitInGrid(std::u16string_view word, const LetterTable& grid, std::int32_t x, std::int32_t y,
                               Direction direction) {
    const Step step = PlacementStep(direction);
    if (word.empty() || (step.row == 0 && step.column == 0) || !grid.Contains(x, y)) return false;
    const auto last = static_cast<std::int32_t>(word.size()) - 1;
    // The word is a straight line in a rectangle, so if both ends are inside, every cell is. Three
    // letters from (1, 4) with step (1, -1) end at (1 + 2, 4 - 2) = (3, 2).
    return grid.Contains(x + step.row * last, y + step.column * last);
}

bool Utility::CanWordFitInGridAndCheckIfLetterIsTheSame(std::u16string_view word, const LetterTable& grid,
                                                        std::int32_t x, std::int32_t y, Direction direction) {
    const Step step = PlacementStep(direction);
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto offset = static_cast<std::int32_t>(i);
        const std::optional<char16_t> held = grid.At(x + step.row * offset, y + step.column * offset);
        // Equal letters may be shared: a cell holding A accepts a word with A there and refuses
        // one with B. A word may even lie wholly on an earlier one, as CAR on the start of CARD.
        if (!held || (*held != 0 && *held != LetterText::ToUpper(word[i]))) return false;
    }
    return true;
}

LevelWord Utility::FillGridWithWord(LetterTable& grid, std::u16string_view word, std::int32_t x, std::int32_t y,
                                    Direction direction, WordStatus status) {
    // Checks the bounds only. Letters already in the cells are overwritten, so a caller that wants
    // to keep earlier words must first ask CanWordFitInGridAndCheckIfLetterIsTheSame, as TryPlace
    // does.
    if (!CanWordFitInGrid(word, grid, x, y, direction)) {
        engine::Log::Error("arcade generator: \"" + LetterText::ToUtf8(word) + "\" does not fit a " + Describe(grid) +
                           " table from (" + std::to_string(x) + ", " + std::to_string(y) + ") with direction " +
                           std::to_string(static_cast<std::int32_t>(direction)) + "; not written");
        return LevelWord({}, LetterText::ToUtf8(word), status);
    }
    const Step step = PlacementStep(direction);
    std::vector<engine::Vec2> cells;
    cells.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto offset = static_cast<std::int32_t>(i);
        const std::int32_t row = x + step.row * offset;
        const std::int32_t column = y + step.column * offset;
        grid(row, column) = LetterText::ToUpper(word[i]);
        // The first component is the row and the second the column, not a horizontal x and a
        // vertical y: row 2, column 5 becomes (2, 5).
        cells.push_back({static_cast<float>(row), static_cast<float>(column)});
    }
    return LevelWord(std::move(cells), LetterText::ToUtf8(word), status);
}

void Utility::FillWithRandomLetters(std::int32_t x, std::int32_t y, LetterTable& grid, engine::Random& random) {
    const std::int32_t rows = std::min(x, grid.Rows());
    const std::int32_t columns = std::min(y, grid.Columns());
    const auto alphabetSize = static_cast<int>(kRandomLetters.size());
    // Only an empty cell takes a draw, so the generator's state afterwards depends on how many
    // cells the words cover.
    for (std::int32_t row = 0; row < rows; ++row)
        for (std::int32_t column = 0; column < columns; ++column)
            if (grid(row, column) == 0)
                grid(row, column) = kRandomLetters[static_cast<std::size_t>(random.Range(0, alphabetSize))];
}
