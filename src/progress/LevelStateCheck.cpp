/*
 * Checks a restored level state in stages and returns the first fault as a sentence fit for a
 * message. The table comes first, because the word checks dereference and index it without asking
 * again. The words follow, then the count of listed words, and last the finds, stars and colours,
 * which are compared with entries already known to be sound. The state is only read, so a refused
 * one is left for the caller to discard or replace.
 */
#include "progress/LevelStateCheck.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "progress/GameplayData.h"
#include "puzzle/LetterText.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<std::string> TableFault(const GameplayData& state) {
    if (!state.Table) return std::string("there is no table");
    const LetterTable& table = *state.Table;
    const std::int32_t rows = table.Rows(), columns = table.Columns();
    // Has to come before anything is sized or looped by these numbers: past this point the table
    // has at most 20 x 20 = 400 cells.
    if (rows < 1 || rows > LevelStateCheck::kMaxTableSide || columns < 1 || columns > LevelStateCheck::kMaxTableSide)
        return "table size " + std::to_string(rows) + " x " + std::to_string(columns) + " is outside 1.." +
               std::to_string(LevelStateCheck::kMaxTableSide);

    // After a read the entries and sizes are the saved ones and the table was
    // built from them. Sizes that differ from the table's belong to an older
    // table (one set since by Init), and then the table speaks for itself.
    if (state.TableSizeX() == rows && state.TableSizeY() == columns) {
        // One flag per cell, row after row.
        std::vector<bool> covered(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), false);
        for (const LevelPackage& entry : state.SerializableTable()) {
            const std::string at = "(" + std::to_string(entry.x) + ", " + std::to_string(entry.y) + ")";
            // Tested before the position is computed, since an entry outside would point beyond
            // the flags.
            if (!table.Contains(entry.x, entry.y)) return "table entry " + at + " lies outside the table";
            // In a table of 3 rows and 4 columns, entry (2, 1) is flag 2 * 4 + 1 = 9.
            auto cell = covered.begin() + static_cast<std::ptrdiff_t>(entry.x) * columns + entry.y;
            if (*cell) return "table cell " + at + " is given twice";
            *cell = true;
        }
        // With no entry outside and none repeated, a smaller count can only mean gaps: 11 entries
        // for 12 cells leave 1 uncovered.
        if (state.SerializableTable().size() != covered.size())
            return "table cells without an entry: " + std::to_string(covered.size() - state.SerializableTable().size());
    }

    // Runs for either kind of table, also when the saved entries were passed over above.
    for (std::int32_t x = 0; x < rows; ++x)
        for (std::int32_t y = 0; y < columns; ++y)
            if (!LetterText::IsLetter(table(x, y)))
                return "table cell (" + std::to_string(x) + ", " + std::to_string(y) + ") holds no letter";
    return std::nullopt;
}

// A whole number within 0..limit - 1 (so it converts to an index safely).
bool IsIndexBelow(float value, std::int32_t limit) {
    // NaN already fails the first comparison, and 2.5 fails the last. With a limit of 10, 9 passes
    // and 10 does not.
    return value >= 0 && value < static_cast<float>(limit) && std::floor(value) == value;
}

// Cells on the table, one step apart in one direction, spelling the text.
std::optional<std::string> WordFault(const GameplayData& state, const LevelWord& word) {
    // Compared in UTF-16, so an accented letter that takes two bytes in the UTF-8 text still
    // counts as one cell.
    const std::u16string letters = LetterText::ToUtf16(word.Word);
    const auto& cells = word.CoordinatesdInGrid;
    if (letters.empty()) return std::string("a word has no text");
    // From here on both lists have the same length, so one index serves cells and letters.
    if (cells.size() != letters.size()) return "word " + Quoted(word.Word) + " has " + std::to_string(cells.size()) + " cells";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const engine::Vec2 cell = cells[i];
        // The order matters: both coordinates are proved to be valid indexes before they are cast
        // and used to read the table.
        if (!IsIndexBelow(cell.x, state.Table->Rows()) || !IsIndexBelow(cell.y, state.Table->Columns()) ||
            (*state.Table)(static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y)) != letters[i])
            return "word " + Quoted(word.Word) + " is not spelled by its cells";
        // The first cell has no step before it, so a word of one letter passes with its letter
        // alone. From the second cell on, cells[1] exists.
        if (i == 0) continue;
        const engine::Vec2 step = cell - cells[i - 1];
        // The first step sets the direction for the whole word. Cells (0,0), (1,1), (2,2) keep the
        // step (1,1) and pass; (0,0), (0,1), (1,1) fail at the third cell, where (1,0) differs
        // from (0,1). Exact comparison is fine, as the coordinates are whole numbers by now.
        const engine::Vec2 first = cells[1] - cells[0];
        if (std::fabs(step.x) > 1 || std::fabs(step.y) > 1 || (step.x == 0 && step.y == 0) || step.x != first.x ||
            step.y != first.y)
            return "word " + Quoted(word.Word) + " does not run straight";
    }
    return std::nullopt;
}

// Stricter than matching the text: a find with the right word but other cells is refused. Cells
// are compared in order, so the same run listed backwards is a different entry.
bool SameEntry(const LevelWord& a, const LevelWord& b) {
    if (a.Word != b.Word || a.Availability != b.Availability || a.CoordinatesdInGrid.size() != b.CoordinatesdInGrid.size())
        return false;
    return std::ranges::equal(a.CoordinatesdInGrid, b.CoordinatesdInGrid,
                              [](engine::Vec2 p, engine::Vec2 q) { return p.x == q.x && p.y == q.y; });
}

std::optional<std::string> FindsFault(const GameplayData& state) {
    // Views into the strings of WordsFound, which stay put while the state is only read.
    std::set<std::string_view> found;
    std::size_t listedFinds = 0;
    for (const LevelWord& word : state.WordsFound) {
        if (std::ranges::none_of(state.Words, [&](const LevelWord& entry) { return SameEntry(entry, word); }))
            return "found word " + Quoted(word.Word) + " is not a word of the level";
        if (!found.insert(word.Word).second) return "word " + Quoted(word.Word) + " is found twice";
        // Hidden finds do not count towards the colours: three finds with one hidden allow at most
        // two.
        if (word.Availability != WordStatus::Hidden) ++listedFinds;
    }
    if (state.StarsGained < 0) return "the stars are negative (" + std::to_string(state.StarsGained) + ")";
    if (state.ColorsUsed.size() > listedFinds)
        return std::to_string(state.ColorsUsed.size()) + " bar colours for " + std::to_string(listedFinds) + " listed finds";
    const auto inRange = [](float c) { return c >= 0 && c <= 1; };  // false for NaN too
    for (const engine::Color& colour : state.ColorsUsed)
        if (!inRange(colour.r) || !inRange(colour.g) || !inRange(colour.b) || !inRange(colour.a))
            return std::string("a bar colour lies outside 0..1");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LevelStateCheck::FindFault(const GameplayData& state) {
    if (auto fault = TableFault(state)) return fault;
    for (const LevelWord& word : state.Words)
        if (auto fault = WordFault(state, word)) return fault;
    // Also catches a level without any words, which the loop above lets through because it has
    // nothing to check.
    if (state.GetNumberOfNonHiddenWordToFind() == 0) return std::string("the level lists no word to find");
    return FindsFault(state);
}
