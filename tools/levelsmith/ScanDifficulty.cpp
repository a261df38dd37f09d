#include "ScanDifficulty.h"

#include <array>
#include <cmath>

namespace levelsmith {
namespace {

struct Step {
    std::int32_t row;
    std::int32_t column;
};

// The reading order of the passes: rows, columns, diagonals; forwards before backwards.
constexpr std::array<Step, 8> kPasses{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

std::int32_t Sign(float value) { return value > 0.5f ? 1 : (value < -0.5f ? -1 : 0); }

bool Inside(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns) {
    return row >= 0 && column >= 0 && row < rows && column < columns;
}

// Cells read within one pass up to and including (row, column): the lines of
// the pass start where the step leads in from outside the table, taken in
// row-major order of their first cells, each read from its first cell on.
std::int64_t PositionInPass(Step step, std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns) {
    std::int64_t read = 0;
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c) {
            if (Inside(r - step.row, c - step.column, rows, columns)) continue;  // not a line's first cell
            for (std::int32_t x = r, y = c; Inside(x, y, rows, columns); x += step.row, y += step.column) {
                ++read;
                if (x == row && y == column) return read;
            }
        }
    return 0;
}

}  // namespace

std::int64_t ScanCost(const LevelWord& word, std::int32_t rows, std::int32_t columns) {
    const auto& cells = word.CoordinatesdInGrid;
    if (cells.size() < 2) return 0;
    const Step step{Sign(cells[1].x - cells[0].x), Sign(cells[1].y - cells[0].y)};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto row = static_cast<std::int32_t>(std::lround(cells[i].x));
        const auto column = static_cast<std::int32_t>(std::lround(cells[i].y));
        const auto expectedRow = static_cast<std::int32_t>(std::lround(cells[0].x)) + step.row * static_cast<std::int32_t>(i);
        const auto expectedColumn =
            static_cast<std::int32_t>(std::lround(cells[0].y)) + step.column * static_cast<std::int32_t>(i);
        if (row != expectedRow || column != expectedColumn || !Inside(row, column, rows, columns)) return 0;
    }
    const auto last = cells.back();
    const std::int64_t perPass = static_cast<std::int64_t>(rows) * columns;
    for (std::size_t pass = 0; pass < kPasses.size(); ++pass)
        if (kPasses[pass].row == step.row && kPasses[pass].column == step.column)
            return static_cast<std::int64_t>(pass) * perPass +
                   PositionInPass(step, static_cast<std::int32_t>(std::lround(last.x)),
                                  static_cast<std::int32_t>(std::lround(last.y)), rows, columns);
    return 0;
}

std::int64_t ScanDifficulty(const std::vector<LevelWord>& words, std::int32_t rows, std::int32_t columns) {
    std::int64_t total = 0;
    for (const LevelWord& word : words)
        if (word.Availability != WordStatus::Hidden) total += ScanCost(word, rows, columns);
    return total;
}

}  // namespace levelsmith
