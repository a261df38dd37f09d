/*
 * Loads shipped levels, theme lists and blocklists, and measures levels against them for the
 * content tests. LoadFolder reads levels through the engine's resources, while ReadBlocklist and
 * ReadThemes read plain text from the source tree. Problems returns its findings as messages
 * instead of failing a test itself, so a caller can prefix them with a level name or look for an
 * expected one. Both Problems and ScanReads rely on StraightStep for the direction of a word.
 * Coordinates are the same throughout: x is the row, counted downwards, and y is the column.
 */
#pragma once
// Checks every shipped level must pass, written independently of levelsmith
// so that a fault in the tool cannot hide itself.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Resources.h"
#include "puzzle/Level.h"
#include "puzzle/LetterText.h"

namespace content_levels {

struct ShippedLevel {
    std::string name;
    Level level;
    // Stays false when the resource has no text or its JSON is not accepted; the entry is kept in
    // either case, so a test can name the broken level.
    bool loaded = false;
};

// One move on the table; a negative row goes up and a negative column goes left. The default {0,
// 0} is no direction and serves StraightStep as the value to reject.
struct Step {
    int row = 0;
    int column = 0;
    bool operator==(const Step&) const = default;
    bool operator<(const Step& other) const { return row != other.row ? row < other.row : column < other.column; }
};

inline const Step kEast{0, 1}, kSouth{1, 0}, kSouthEast{1, 1}, kNorthEast{-1, 1};
// All eight directions, because a word or a blocked run may be read in any of them.
inline const Step kAllSteps[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

inline std::filesystem::path SourceDir() { return LETTERLOOM_SOURCE_DIR; }

// Binary mode keeps the bytes as they are stored. A file that cannot be opened gives an empty
// string, not an error, so callers have to check that they got content.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Strips white space from the end of each line, including the carriage return of Windows line
// endings. Blank lines are kept as empty strings, and leading spaces stay.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The number of the first run of digits in a name; 0 without digits.
inline long FirstNumber(std::string_view name) {
    const auto first = name.find_first_of("0123456789");
    if (first == std::string_view::npos) return 0;
    // When the digits reach the end of the name, end is npos and the length becomes very large;
    // substr cuts it to what is there, so Level_12 gives 12.
    const auto end = name.find_first_not_of("0123456789", first);
    return std::stol(std::string(name.substr(first, end - first)));
}

// The level resources of a folder in playing order.
inline std::vector<ShippedLevel> LoadFolder(const std::string& folder) {
    std::vector<std::string> names = engine::Resources::List(folder);
    // Sorting by number puts Level_2 before Level_10, which plain text order would not. Names with
    // equal numbers keep the order in which they were listed.
    std::ranges::stable_sort(names, {}, [](const std::string& name) { return FirstNumber(name); });
    std::vector<ShippedLevel> levels;
    for (const std::string& name : names) {
        ShippedLevel shipped;
        shipped.name = name;
        if (std::optional<std::string> text = engine::Resources::LoadText(folder + "/" + name))
            shipped.loaded = shipped.level.ReadJsonText(*text, name);
        levels.push_back(std::move(shipped));
    }
    return levels;
}

// Words are upper-cased because the runs they are compared with come from upper-case tables. Blank
// lines and lines starting with # are skipped.
inline std::set<std::u16string> ReadBlocklist(std::string_view language) {
    std::set<std::u16string> words;
    for (const std::string& line : Lines(ReadFile(SourceDir() / "content" / "blocklist" / (std::string(language) + ".txt"))))
        if (!line.empty() && line[0] != '#') words.insert(LetterText::ToUtf16(LetterText::ToUpper(line)));
    return words;
}

// Words keep the exact spelling of the file, so comparing them with a level's words is sensitive
// to case and accents.
struct ThemeList {
    std::string title;
    std::set<std::string> words;
};

inline std::vector<ThemeList> ReadThemes(std::string_view language) {
    std::vector<ThemeList> themes;
    // The opening themes and, one folder down, those that join later.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() / "content" / "themes" / language)) {
        // Folders come up in the recursive walk as entries of their own and are skipped here. The
        // walk has no fixed order, so callers must not rely on the order of the themes.
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        ThemeList theme;
        for (const std::string& line : Lines(ReadFile(entry.path()))) {
            if (line.starts_with("title:")) {
                // Position 6 is just after "title:", so "title: Fruit" gives Fruit however many
                // spaces follow the colon.
                theme.title = line.substr(line.find_first_not_of(' ', 6));
            } else if (!line.empty()) {
                theme.words.insert(line);
            }
        }
        themes.push_back(std::move(theme));
    }
    return themes;
}

// Only fully hidden words count; a partially hidden word is still a listed one.
inline bool IsHidden(const LevelWord& word) { return word.Availability == WordStatus::Hidden; }

// In UTF-16 an accented letter such as À is one unit instead of two bytes, so the length can be
// compared with the number of cells.
inline std::u16string Letters(const LevelWord& word) { return LetterText::ToUtf16(word.Word); }

// The step between consecutive cells, when every step is the same unit step.
inline std::optional<Step> StraightStep(const LevelWord& word) {
    const auto& cells = word.CoordinatesdInGrid;
    if (cells.size() < 2) return std::nullopt;
    // The cast drops fractions, so a difference of 0.5 becomes 0 here. The loop below compares the
    // uncast values, starting again with this first pair, and rejects such a word.
    const Step step{static_cast<int>(cells[1].x - cells[0].x), static_cast<int>(cells[1].y - cells[0].y)};
    if (std::abs(step.row) > 1 || std::abs(step.column) > 1 || step == Step{}) return std::nullopt;
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (cells[i].x - cells[i - 1].x != float(step.row) || cells[i].y - cells[i - 1].y != float(step.column))
            return std::nullopt;
    return step;
}

// Tries each cell as a start in all eight directions. A word that reads the same both ways, like
// ANNA, is found from both ends and counts twice even when placed once.
inline int Occurrences(const LetterTable& table, std::u16string_view word) {
    int count = 0;
    for (int x = 0; x < table.Rows(); ++x)
        for (int y = 0; y < table.Columns(); ++y)
            for (const Step& step : kAllSteps) {
                std::u16string run;
                for (int i = 0; i < static_cast<int>(word.size()); ++i) {
                    const std::optional<char16_t> letter = table.At(x + step.row * i, y + step.column * i);
                    // Past the edge the run stays shorter than the word and cannot match it.
                    if (!letter) break;
                    run += *letter;
                }
                count += run == word;
            }
    return count;
}

// Everything wrong with one level; empty when it may ship.
inline std::vector<std::string> Problems(const Level& level, const std::set<std::u16string>& blocklist) {
    std::vector<std::string> problems;
    // Everything below reads the table, so this is the only problem that ends the check early.
    if (!level.Table) return {"no table"};
    const LetterTable& table = *level.Table;
    if (level.SerializableTable().size() != static_cast<std::size_t>(table.Rows() * table.Columns()))
        problems.push_back("the saved table does not hold one entry per cell");
    for (int x = 0; x < table.Rows(); ++x)
        for (int y = 0; y < table.Columns(); ++y)
            if (LetterText::ToUpper(table(x, y)) != table(x, y) || table(x, y) < u'A')
                problems.push_back("cell " + std::to_string(x) + "," + std::to_string(y) + " holds no upper-case letter");

    // cell index -> the words lying on it
    std::vector<std::set<std::size_t>> owners(static_cast<std::size_t>(table.Rows() * table.Columns()));
    for (std::size_t w = 0; w < level.Words.size(); ++w) {
        const LevelWord& word = level.Words[w];
        const std::u16string letters = Letters(word);
        if (letters.size() < 3) problems.push_back(word.Word + " is shorter than three letters");
        if (!StraightStep(word) || word.CoordinatesdInGrid.size() != letters.size()) {
            problems.push_back(word.Word + " does not lie on one straight run of its length");
            // Without exactly one cell per letter the loop below could index past the cells, so
            // the other checks of this word are skipped.
            continue;
        }
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const int x = static_cast<int>(word.CoordinatesdInGrid[i].x);
            const int y = static_cast<int>(word.CoordinatesdInGrid[i].y);
            // A cell outside the table gives no letter, which never equals one, so the index into
            // owners below is only formed for cells that exist.
            if (table.At(x, y) != letters[i]) {
                problems.push_back(word.Word + " is not spelled by its cells");
                break;
            }
            // Cells are numbered row by row: with four columns, cell {1, 2} has index 6.
            owners[static_cast<std::size_t>(x * table.Columns() + y)].insert(w);
        }
        if (const int count = Occurrences(table, letters); count != 1)
            problems.push_back(word.Word + " can be selected " + std::to_string(count) + " times");
    }

    for (const LevelWord& outer : level.Words)
        for (const LevelWord& inner : level.Words) {
            // Two hidden words may nest, but a pair with at least one listed word may not.
            // Comparing addresses skips only the word itself, so a second entry with the same
            // spelling is still reported.
            if (&outer == &inner || (IsHidden(outer) && IsHidden(inner))) continue;
            if (outer.Word.find(inner.Word) != std::string::npos)
                problems.push_back(outer.Word + " contains " + inner.Word);
        }

    for (int x = 0; x < table.Rows(); ++x)
        for (int y = 0; y < table.Columns(); ++y)
            for (const Step& step : kAllSteps) {
                // The run grows by one cell at a time and is looked up at every length. Shared
                // holds the words that cover all of its cells so far; while one remains, the run
                // is part of a placed word. In POOL the run POO is therefore accepted, but a run
                // pieced together from two crossing words is reported.
                std::u16string run;
                std::set<std::size_t> shared;
                for (int i = 0; table.Contains(x + step.row * i, y + step.column * i); ++i) {
                    const int cx = x + step.row * i, cy = y + step.column * i;
                    const auto& here = owners[static_cast<std::size_t>(cx * table.Columns() + cy)];
                    if (i == 0) {
                        shared = here;
                    } else {
                        std::set<std::size_t> both;
                        std::ranges::set_intersection(shared, here, std::inserter(both, both.begin()));
                        shared = std::move(both);
                    }
                    run += table(cx, cy);
                    if (shared.empty() && blocklist.contains(run))
                        problems.push_back("the filler spells " + LetterText::ToUtf8(run));
                }
            }
    return problems;
}

// The cells a player reads before finding each listed word, summed: rows left
// to right then right to left, columns down then up, the diagonals that read
// left to right (down, then up), then those two backwards. A pass reads each
// line from its first cell, lines taken in the order of their first cells.
inline long ScanReads(const Level& level) {
    if (!level.Table) return 0;
    const int rows = level.Table->Rows(), columns = level.Table->Columns();
    // The order sets the cost, since every pass before the matching one is counted in full;
    // kAllSteps has another order and cannot replace it.
    const Step passes[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    long total = 0;
    for (const LevelWord& word : level.Words) {
        if (IsHidden(word)) continue;
        const std::optional<Step> step = StraightStep(word);
        // A word without a direction would match no pass and add the cost of all eight.
        if (!step) continue;
        const int lastRow = static_cast<int>(word.CoordinatesdInGrid.back().x);
        const int lastColumn = static_cast<int>(word.CoordinatesdInGrid.back().y);
        long read = 0;
        bool found = false;
        for (const Step& pass : passes) {
            for (int r = 0; r < rows && !found; ++r)
                for (int c = 0; c < columns && !found; ++c) {
                    const int beforeRow = r - pass.row, beforeColumn = c - pass.column;
                    // A line starts where the cell before it falls outside the table, so each pass
                    // reads every cell exactly once.
                    const bool starts = beforeRow < 0 || beforeColumn < 0 || beforeRow >= rows || beforeColumn >= columns;
                    if (!starts) continue;
                    for (int x = r, y = c; x >= 0 && y >= 0 && x < rows && y < columns && !found;
                         x += pass.row, y += pass.column) {
                        ++read;
                        // Direction and last cell are enough: in a given direction only one line
                        // runs through that cell, and the word's other cells come before it.
                        found = pass == *step && x == lastRow && y == lastColumn;
                    }
                }
            if (found) break;
        }
        total += read;
    }
    return total;
}

}  // namespace content_levels
