#pragma once
// Builds the generated tables of the arcade and the match: each word goes to a
// random cell and direction where it fits and crosses earlier words only on
// equal letters, then the empty cells get random letters.
//
// Each placement is uniform over the placements that fit (as drawing
// direction, column and row until one fits would give), found by a few cheap
// draws among the in-table placements first. When a word has no room left the
// generator backtracks over the earlier words' placements, so dense tables
// are still finished; a search that runs out of its budget, or words that can
// never fit, end with those words left out and named in GeneratedGrid::dropped.
//
// The generator labels its eight placement steps with the Direction values,
// but the steps are its own (value 0 runs along a row to the right, 2 down a
// column, ...; see PlacementStep): the cells of a placed word, not the label,
// tell where it lies.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "puzzle/BlankWord.h"
#include "puzzle/Direction.h"
#include "puzzle/LetterTable.h"
#include "puzzle/LevelWord.h"

// A generated table and its placed words in the order they were given (the
// level's word order). `dropped` names, upper-cased, the words that found no
// place: callers that need every word check Complete().
struct GeneratedGrid {
    LetterTable table;
    std::vector<LevelWord> words;
    std::vector<std::string> dropped;

    bool Complete() const { return dropped.empty(); }
};

class ArcadeModeLevelGeneratorUitility {
public:
    ArcadeModeLevelGeneratorUitility() = delete;

    // Filler letters, the same for every language.
    static constexpr std::u16string_view kRandomLetters = u"ABCDEFGHILMNOPQRSTUVZ";
    // Cheap random draws a word gets before every placement that fits is
    // listed, and the placements the backtracking search in list-length order
    // may try before it starts over, tightest word first, for at most that
    // many fit tests (earlier words can block every long-enough line, and
    // generation must end in bounded time regardless: a few milliseconds).
    static constexpr int kQuickDraws = 64;
    static constexpr int kSearchBudget = 400;
    static constexpr std::int64_t kDenseSearchChecks = 4'000'000;
    // Draws a caller's own rejection loop may give one word (the level tools').
    static constexpr int kMaxAttemptsPerWord = 400;

    struct Step {
        std::int32_t row = 0;
        std::int32_t column = 0;
    };
    // (row, column) step per letter: 0 (0,+1), 1 (+1,+1), 2 (+1,0), 3 (+1,-1),
    // 4 (0,-1), 5 (-1,-1), 6 (-1,0), 7 (-1,+1); NUllPosition and values outside
    // the enumeration give (0,0) and never fit.
    static Step PlacementStep(Direction direction);

    // Places every word, upper-cased, in a table of x rows and y columns, each
    // listed as Visibile; then fills the table. A word that cannot be placed
    // (empty, longer than the table, or no room found within the search
    // budget) is left out with a warning and listed in `dropped`.
    static GeneratedGrid GetGridWithWord(const std::vector<std::string>& words, std::int32_t x, std::int32_t y,
                                         engine::Random& random = engine::Random::Shared());
    // The same, each word carrying its own status.
    static GeneratedGrid GetGridWithWord(const std::vector<BlankWord>& words, std::int32_t x, std::int32_t y,
                                         engine::Random& random = engine::Random::Shared());

    // Every cell of the word from (x, y) along the direction lies in the table.
    // An empty word fits nowhere.
    static bool CanWordFitInGrid(std::u16string_view word, const LetterTable& grid, std::int32_t x, std::int32_t y,
                                 Direction direction);
    // Each cell of the word is empty or already holds exactly that letter
    // (upper-cased, as it would be written); a cell outside the table fails.
    static bool CanWordFitInGridAndCheckIfLetterIsTheSame(std::u16string_view word, const LetterTable& grid,
                                                          std::int32_t x, std::int32_t y, Direction direction);
    // Writes the word's letters (upper-cased, so table and text agree) and
    // returns it with its cells first letter first. A placement that does not
    // fit is logged and writes nothing (the word comes back without cells).
    static LevelWord FillGridWithWord(LetterTable& grid, std::u16string_view word, std::int32_t x, std::int32_t y,
                                      Direction direction, WordStatus status);
    // Rows 0..x-1 and columns 0..y-1 (bounded by the table), row by row: each
    // empty cell gets a filler letter; filled cells stay as they are.
    static void FillWithRandomLetters(std::int32_t x, std::int32_t y, LetterTable& grid,
                                      engine::Random& random = engine::Random::Shared());
};
