/*
 * Decides whether a finished table may be used. RejectReason first checks that the words' cells
 * spell them, then that each word can be found exactly once and contains no other, and last that
 * no blocked word appears outside the placed words. It returns the first problem as text, and
 * nullopt means the table passed. Throughout, x is the row and y the column.
 */
#include "TableAudit.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include "puzzle/LetterText.h"

namespace levelsmith {
namespace {

// Row and column steps to the eight neighbours, so the searches below also find words written
// backwards.
constexpr int kSteps[8][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

// Bit i set when the cell belongs to placed word i (words past 63 share bit 63).
std::vector<std::uint64_t> WordMasks(const LetterTable& table, const std::vector<LevelWord>& placed) {
    // Laid out row by row: with 10 columns, cell (2, 3) is entry 23. FindBlockedRun uses the same
    // formula.
    std::vector<std::uint64_t> masks(static_cast<std::size_t>(table.Rows() * table.Columns()), 0);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (const engine::Vec2& cell : placed[i].CoordinatesdInGrid) {
            const auto x = static_cast<std::int32_t>(cell.x);
            const auto y = static_cast<std::int32_t>(cell.y);
            if (table.Contains(x, y))
                masks[static_cast<std::size_t>(x * table.Columns() + y)] |= std::uint64_t{1} << std::min<std::size_t>(i, 63);
        }
    return masks;
}

bool SpellsItself(const LetterTable& table, const LevelWord& word) {
    const std::u16string letters = LetterText::ToUtf16(word.Word);
    // Lengths are compared first so that the loop can index both lists; a word without letters
    // fails.
    if (letters.size() != word.CoordinatesdInGrid.size() || letters.empty()) return false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const engine::Vec2 cell = word.CoordinatesdInGrid[i];
        if (table.At(static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y)) != letters[i]) return false;
    }
    return true;
}

}  // namespace

// Counts pairs of start cell and direction, so a palindrome counts twice and a single letter eight
// times per cell.
int CountOccurrences(const LetterTable& table, std::u16string_view word) {
    if (word.empty()) return 0;
    const auto last = static_cast<std::int32_t>(word.size()) - 1;
    int count = 0;
    for (std::int32_t x = 0; x < table.Rows(); ++x)
        for (std::int32_t y = 0; y < table.Columns(); ++y) {
            if (table(x, y) != word[0]) continue;
            for (const auto& step : kSteps) {
                // Checking the far end is enough: on a straight line between two cells inside the
                // table, the cells between are inside too.
                if (!table.Contains(x + step[0] * last, y + step[1] * last)) continue;
                std::int32_t i = 1;
                while (i <= last && table(x + step[0] * i, y + step[1] * i) == word[static_cast<std::size_t>(i)]) ++i;
                // For a three-letter word `last` is 2, and i reaches 3 only when the whole word
                // matched.
                count += i > last;
            }
        }
    return count;
}

// Equal words contain each other. STARE contains RATS, since its reverse, STAR, is there.
bool ContainsEitherWay(std::u16string_view outer, std::u16string_view inner) {
    if (outer.find(inner) != std::u16string_view::npos) return true;
    const std::u16string reversed(inner.rbegin(), inner.rend());
    return outer.find(reversed) != std::u16string_view::npos;
}

bool IsPalindrome(std::u16string_view word) { return std::ranges::equal(word, std::ranges::reverse_view(word)); }

std::optional<std::string> FindBlockedRun(const LetterTable& table, const std::vector<LevelWord>& placed,
                                          const Blocklist& blocklist) {
    if (blocklist.lengths.empty()) return std::nullopt;
    const std::vector<std::uint64_t> masks = WordMasks(table, placed);
    std::u16string run;
    for (std::int32_t x = 0; x < table.Rows(); ++x)
        for (std::int32_t y = 0; y < table.Columns(); ++y)
            for (const auto& step : kSteps) {
                run.clear();
                // Keeps the bits of the placed words that cover the whole run so far. Masks 1, 1,
                // 3 leave 1, so the run lies inside word 0 and is allowed; masks 1, 1, 2 leave 0
                // and the run is looked up.
                std::uint64_t shared = ~std::uint64_t{0};
                std::size_t next = 0;  // index into the ascending lengths
                for (std::int32_t i = 0; next < blocklist.lengths.size(); ++i) {
                    const std::int32_t cx = x + step[0] * i;
                    const std::int32_t cy = y + step[1] * i;
                    if (!table.Contains(cx, cy)) break;
                    run += table(cx, cy);
                    shared &= masks[static_cast<std::size_t>(cx * table.Columns() + cy)];
                    // One walk serves all lengths: with 3 and 5, the run is looked up at three
                    // letters, passes four, and is looked up again at five. This needs the lengths
                    // to be ascending without repeats.
                    if (run.size() != blocklist.lengths[next]) continue;
                    ++next;
                    if (shared == 0 && blocklist.Contains(run)) return LetterText::ToUtf8(run);
                }
            }
    return std::nullopt;
}

std::optional<std::string> RejectReason(const LetterTable& table, const std::vector<LevelWord>& words,
                                        const Blocklist& blocklist) {
    std::vector<std::u16string> letters;
    letters.reserve(words.size());
    for (const LevelWord& word : words) {
        if (!SpellsItself(table, word)) return word.Word + " is not spelled by its cells";
        letters.push_back(LetterText::ToUtf16(word.Word));
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A second occurrence can arise from filler letters or crossing words, and would leave the
        // player two places for one word.
        if (const int count = CountOccurrences(table, letters[i]); count != 1)
            return words[i].Word + " occurs " + std::to_string(count) + " times";
        for (std::size_t j = 0; j < words.size(); ++j)
            if (i != j && ContainsEitherWay(letters[i], letters[j]))
                return words[i].Word + " contains " + words[j].Word;
    }
    if (std::optional<std::string> blocked = FindBlockedRun(table, words, blocklist))
        return "the table spells the blocked word " + *blocked;
    return std::nullopt;
}

}  // namespace levelsmith
