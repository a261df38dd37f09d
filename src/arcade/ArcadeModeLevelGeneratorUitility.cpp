#include "arcade/ArcadeModeLevelGeneratorUitility.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "puzzle/LetterText.h"

namespace {

using Utility = ArcadeModeLevelGeneratorUitility;

constexpr int kDirections = 8;  // value 8 never fits, so it is never drawn

// PlacementStep of directions 0..7, as a table for the search's inner loops.
constexpr std::array<ArcadeModeLevelGeneratorUitility::Step, kDirections> kSteps = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

struct PreparedWord {
    std::string_view text;  // as the caller gave it (LevelWord upper-cases it alike)
    std::u16string letters;
    WordStatus status = WordStatus::Visibile;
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

std::string_view TextOf(const std::string& word) { return word; }
std::string_view TextOf(const BlankWord& word) { return word.word; }

// Empty words and words longer than the longer side of the table are dropped before
// any search: no placement would hold them.
template <typename Word, typename StatusOf>
std::vector<PreparedWord> Prepare(const std::vector<Word>& words, std::int32_t rows, std::int32_t columns,
                                  StatusOf statusOf, std::vector<std::string>& dropped) {
    std::vector<PreparedWord> prepared;
    prepared.reserve(words.size());
    const auto longestLine = static_cast<std::size_t>(std::max(std::max(rows, columns), 0));
    for (const Word& word : words) {
        const std::string_view text = TextOf(word);
        std::u16string letters = UpperLetters(text);
        if (letters.empty() || letters.size() > longestLine || rows <= 0 || columns <= 0) {
            engine::Log::Warning("arcade generator: \"" + std::string(text) + "\" can never fit a " +
                                 std::to_string(rows) + " x " + std::to_string(columns) + " table; dropped");
            dropped.push_back(LetterText::ToUtf8(letters));
            continue;
        }
        prepared.push_back({text, std::move(letters), statusOf(word)});
    }
    return prepared;
}

// The search's own draws: seeded once from the caller's source, so a seed still
// replays the table, but some twenty times cheaper per draw than a
// distribution over the shared engine (draws are most of a table's cost).
class QuickRandom {
public:
    explicit QuickRandom(engine::Random& source) : state_(source.Engine()()) {}

    // Uniform in [0, n) for 0 < n < 2^31 (multiply-shift; its bias, below
    // 2^-31 per draw, is far under anything a player could see).
    std::int32_t Below(std::int32_t n) {
        return static_cast<std::int32_t>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

    // Four draws in [0, n), n < 2^15, from one step (16 bits each): the filler
    // letters, a hundred a table.
    std::array<std::int32_t, 4> FourBelow(std::int32_t n) {
        const std::uint64_t bits = Next();
        std::array<std::int32_t, 4> out{};
        for (std::size_t i = 0; i < 4; ++i)
            out[i] = static_cast<std::int32_t>((((bits >> (16 * i)) & 0xFFFFu) * static_cast<std::uint64_t>(n)) >> 16);
        return out;
    }

private:
    std::uint64_t Next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

struct Placement {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t direction = 0;
};

// The start cells from which a word stays inside the table, per direction: a
// rectangle of rows [row0, row0 + rowCount) and columns likewise.
struct StartArea {
    std::int32_t row0 = 0;
    std::int32_t rowCount = 0;
    std::int32_t column0 = 0;
    std::int32_t columnCount = 0;
};

StartArea AreaFor(std::int32_t step, std::int32_t length, std::int32_t size) {
    // One axis of the rectangle: with step +1 the start leaves length-1 cells
    // after it, with -1 before it, with 0 any cell will do.
    const std::int32_t count = step == 0 ? size : std::max(size - (length - 1), 0);
    const std::int32_t first = step < 0 ? length - 1 : 0;
    return {first, count, 0, 0};
}

// Places the prepared words on one flat table, undoably: each cell counts the
// words through it so that lifting a word clears only the cells it alone held.
class Placer {
public:
    Placer(std::int32_t rows, std::int32_t columns, const std::vector<PreparedWord>& words, QuickRandom& random)
        : rows_(rows), columns_(columns), words_(words), random_(random),
          cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)), state_(words.size()) {
        for (std::size_t d = 0; d < kSteps.size(); ++d)
            strides_[d] = static_cast<std::ptrdiff_t>(kSteps[d].row) * columns_ + kSteps[d].column;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            const PreparedWord& word = words_[w];
            WordAreas& areas = state_[w].areas;
            const auto length = static_cast<std::int32_t>(word.letters.size());
            for (std::size_t d = 0; d < kSteps.size(); ++d) {
                const Utility::Step step = kSteps[d];
                const StartArea rowsArea = AreaFor(step.row, length, rows_);
                const StartArea columnsArea = AreaFor(step.column, length, columns_);
                StartArea& area = areas.area[d];
                area = {rowsArea.row0, rowsArea.rowCount, columnsArea.row0, columnsArea.rowCount};
                areas.total += area.rowCount * area.columnCount;
                areas.upTo[d] = areas.total;
            }
        }
        // The most constrained words first: long words have the fewest lines.
        // (An insertion sort, stable: lists are a few words long.)
        order_.reserve(words_.size());
        for (std::size_t i = 0; i < words_.size(); ++i) {
            auto at = order_.end();
            while (at != order_.begin() && words_[*(at - 1)].letters.size() < words_[i].letters.size()) --at;
            order_.insert(at, i);
        }
    }

    // Every word placed, backtracking where one finds no room; false when the
    // budget runs out or no arrangement exists.
    bool PlaceAll() {
        budget_ = Utility::kSearchBudget;
        if (Search(0)) return true;
        // Dense tables: start over, always placing next the word with the
        // fewest placements left, which finds the rare arrangements quickly.
        Clear();
        checks_ = 0;
        return SearchTightestFirst(0);
    }

    // In the given order, each word at a uniform placement among those that
    // fit, or not at all; returns the words left out.
    std::vector<std::size_t> PlaceGreedily() {
        Clear();
        std::vector<std::size_t> left;
        for (std::size_t w : order_) {
            std::vector<Placement>& options = CandidatesAt(0);
            ListFitting(w, options);
            if (options.empty()) {
                left.push_back(w);
                continue;
            }
            Apply(w, options[static_cast<std::size_t>(random_.Below(static_cast<std::int32_t>(options.size())))]);
        }
        return left;
    }

    bool IsPlaced(std::size_t w) const { return state_[w].placed; }
    const Placement& PlacementOf(std::size_t w) const { return state_[w].placement; }

    // The placed letters, and a filler letter in every other cell.
    void CopyTo(LetterTable& table) const {
        const auto alphabetSize = static_cast<std::int32_t>(Utility::kRandomLetters.size());
        std::array<std::int32_t, 4> fillers{};
        std::size_t used = fillers.size();
        for (std::int32_t r = 0; r < rows_; ++r)
            for (std::int32_t c = 0; c < columns_; ++c) {
                const char16_t letter = cells_[Cell(r, c)].letter;
                if (letter != 0) {
                    table(r, c) = letter;
                    continue;
                }
                if (used == fillers.size()) {
                    fillers = random_.FourBelow(alphabetSize);
                    used = 0;
                }
                table(r, c) = Utility::kRandomLetters[static_cast<std::size_t>(fillers[used++])];
            }
    }

private:
    struct WordAreas {
        std::array<StartArea, kDirections> area{};
        std::array<std::int32_t, kDirections> upTo{};  // placements in directions 0..d
        std::int32_t total = 0;
    };

    std::size_t Cell(std::int32_t row, std::int32_t column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    std::ptrdiff_t Stride(std::int32_t direction) const { return strides_[static_cast<std::size_t>(direction)]; }

    bool Fits(std::size_t w, const Placement& p) {
        ++checks_;
        const std::u16string& letters = words_[w].letters;
        const std::ptrdiff_t stride = Stride(p.direction);
        auto cell = static_cast<std::ptrdiff_t>(Cell(p.row, p.column));
        for (char16_t letter : letters) {
            const char16_t held = cells_[static_cast<std::size_t>(cell)].letter;
            if (held != 0 && held != letter) return false;
            cell += stride;
        }
        return true;
    }

    void Apply(std::size_t w, const Placement& p) {
        const std::ptrdiff_t stride = Stride(p.direction);
        auto cell = static_cast<std::ptrdiff_t>(Cell(p.row, p.column));
        for (char16_t letter : words_[w].letters) {
            const auto at = static_cast<std::size_t>(cell);
            cells_[at].letter = letter;
            ++cells_[at].cover;
            cell += stride;
        }
        state_[w].placement = p;
        state_[w].placed = true;
    }

    void Lift(std::size_t w) {
        const Placement& p = state_[w].placement;
        const std::ptrdiff_t stride = Stride(p.direction);
        auto cell = static_cast<std::ptrdiff_t>(Cell(p.row, p.column));
        for (std::size_t i = 0; i < words_[w].letters.size(); ++i) {
            const auto at = static_cast<std::size_t>(cell);
            if (--cells_[at].cover == 0) cells_[at].letter = 0;
            cell += stride;
        }
        state_[w].placed = false;
    }

    void Clear() {
        std::ranges::fill(cells_, CellState{});
        for (WordState& state : state_) state.placed = false;
    }

    // A placement drawn uniformly among those inside the table.
    Placement Draw(std::size_t w) {
        const WordAreas& areas = state_[w].areas;
        std::int32_t index = random_.Below(areas.total);
        int d = 0;
        while (index >= areas.upTo[static_cast<std::size_t>(d)]) ++d;
        if (d > 0) index -= areas.upTo[static_cast<std::size_t>(d - 1)];
        const StartArea& area = areas.area[static_cast<std::size_t>(d)];
        return {area.row0 + index % area.rowCount, area.column0 + index / area.rowCount, d};
    }

    // The fitting placements, counted up to `limit`.
    std::int32_t CountFitting(std::size_t w, std::int32_t limit) {
        std::int32_t count = 0;
        const WordAreas& areas = state_[w].areas;
        for (int d = 0; d < kDirections; ++d) {
            const StartArea& area = areas.area[static_cast<std::size_t>(d)];
            for (std::int32_t c = 0; c < area.columnCount; ++c)
                for (std::int32_t r = 0; r < area.rowCount; ++r)
                    if (Fits(w, {area.row0 + r, area.column0 + c, d}) && ++count >= limit) return count;
        }
        return count;
    }

    void ListFitting(std::size_t w, std::vector<Placement>& out) {
        out.clear();
        const WordAreas& areas = state_[w].areas;
        for (int d = 0; d < kDirections; ++d) {
            const StartArea& area = areas.area[static_cast<std::size_t>(d)];
            for (std::int32_t c = 0; c < area.columnCount; ++c)
                for (std::int32_t r = 0; r < area.rowCount; ++r) {
                    const Placement p{area.row0 + r, area.column0 + c, d};
                    if (Fits(w, p)) out.push_back(p);
                }
        }
    }

    bool Search(std::size_t depth) {
        if (depth == order_.size()) return true;
        const std::size_t w = order_[depth];
        if (state_[w].areas.total == 0) return false;
        // Usually one of a few draws fits: uniform over the fitting placements, cheaply.
        std::optional<Placement> drawn;
        for (int draw = 0; draw < Utility::kQuickDraws; ++draw) {
            const Placement p = Draw(w);
            if (!Fits(w, p)) continue;
            --budget_;
            Apply(w, p);
            if (Search(depth + 1)) return true;
            Lift(w);
            drawn = p;
            break;
        }
        if (budget_ <= 0) return false;
        // Otherwise every fitting placement in random order, each with the words after it.
        std::vector<Placement>& options = CandidatesAt(depth);
        ListFitting(w, options);
        if (drawn)
            std::erase_if(options, [&](const Placement& p) {
                return p.row == drawn->row && p.column == drawn->column && p.direction == drawn->direction;
            });
        while (!options.empty()) {
            if (--budget_ < 0) return false;
            const auto pick = static_cast<std::size_t>(random_.Below(static_cast<std::int32_t>(options.size())));
            std::swap(options[pick], options.back());
            const Placement p = options.back();
            options.pop_back();
            Apply(w, p);
            if (Search(depth + 1)) return true;
            Lift(w);
        }
        return false;
    }

    bool SearchTightestFirst(std::size_t depth) {
        if (depth == words_.size()) return true;
        std::size_t tightest = words_.size();
        std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
        for (std::size_t w = 0; w < words_.size(); ++w) {
            if (state_[w].placed) continue;
            const std::int32_t count = CountFitting(w, fewest);
            if (count == 0) return false;
            if (count < fewest) {
                fewest = count;
                tightest = w;
            }
        }
        std::vector<Placement>& options = CandidatesAt(depth);
        ListFitting(tightest, options);
        while (!options.empty()) {
            if (checks_ > Utility::kDenseSearchChecks) return false;
            const auto pick = static_cast<std::size_t>(random_.Below(static_cast<std::int32_t>(options.size())));
            std::swap(options[pick], options.back());
            const Placement p = options.back();
            options.pop_back();
            Apply(tightest, p);
            if (SearchTightestFirst(depth + 1)) return true;
            Lift(tightest);
        }
        return false;
    }

    std::int32_t rows_;
    std::int32_t columns_;
    const std::vector<PreparedWord>& words_;
    QuickRandom& random_;
    std::array<std::ptrdiff_t, kDirections> strides_{};
    struct CellState {
        char16_t letter = 0;
        std::uint16_t cover = 0;  // words through the cell
        bool operator==(const CellState&) const = default;
    };
    struct WordState {
        WordAreas areas;
        Placement placement;
        bool placed = false;
    };

    // Lists of fitting placements, one per search depth, made only when the
    // quick draws fail.
    std::vector<Placement>& CandidatesAt(std::size_t depth) {
        if (candidates_.size() <= depth) candidates_.resize(words_.size());
        return candidates_[depth];
    }

    std::vector<CellState> cells_;
    std::vector<WordState> state_;
    std::vector<std::size_t> order_;
    std::vector<std::vector<Placement>> candidates_;  // one list per search depth
    int budget_ = 0;
    std::int64_t checks_ = 0;  // fit tests made by the tightest-first search
};

LevelWord MakeWord(const PreparedWord& word, const Placement& p) {
    const Utility::Step step = kSteps[static_cast<std::size_t>(p.direction)];
    std::vector<engine::Vec2> cells;
    cells.reserve(word.letters.size());
    for (std::size_t i = 0; i < word.letters.size(); ++i) {
        const auto offset = static_cast<std::int32_t>(i);
        cells.push_back({static_cast<float>(p.row + step.row * offset), static_cast<float>(p.column + step.column * offset)});
    }
    return LevelWord(std::move(cells), word.text, word.status);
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

namespace {

// Both public overloads: the words as given, their status read by `statusOf`.
template <typename Word, typename StatusOf>
GeneratedGrid Generate(const std::vector<Word>& words, std::int32_t x, std::int32_t y, engine::Random& random,
                       StatusOf statusOf) {
    GeneratedGrid result;
    const std::vector<PreparedWord> prepared = Prepare(words, x, y, statusOf, result.dropped);
    result.table = LetterTable(x, y);
    QuickRandom quick(random);
    Placer placer(result.table.Rows(), result.table.Columns(), prepared, quick);
    if (!placer.PlaceAll()) {
        // No full arrangement within the budget: keep what fits, say what does not.
        for (std::size_t w : placer.PlaceGreedily()) {
            engine::Log::Warning("arcade generator: \"" + LetterText::ToUtf8(prepared[w].letters) +
                                 "\" finds no place in a " + Describe(result.table) + " table; dropped");
            result.dropped.push_back(LetterText::ToUtf8(prepared[w].letters));
        }
    }
    placer.CopyTo(result.table);
    result.words.reserve(prepared.size());
    for (std::size_t w = 0; w < prepared.size(); ++w)
        if (placer.IsPlaced(w)) result.words.push_back(MakeWord(prepared[w], placer.PlacementOf(w)));
    return result;
}

}  // namespace

GeneratedGrid Utility::GetGridWithWord(const std::vector<std::string>& words, std::int32_t x, std::int32_t y,
                                       engine::Random& random) {
    return Generate(words, x, y, random, [](const std::string&) { return WordStatus::Visibile; });
}

GeneratedGrid Utility::GetGridWithWord(const std::vector<BlankWord>& words, std::int32_t x, std::int32_t y,
                                       engine::Random& random) {
    return Generate(words, x, y, random, [](const BlankWord& word) { return word.status; });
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
