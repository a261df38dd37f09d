/*
 * Builds a date's puzzle by repeatable steps: the weekday sets the table size and word count, and
 * the day number sets the random seed. The dictionary is filtered to words that fit, a few are
 * drawn without repeats, and the same random generator then goes on to the grid builder. The order
 * of candidates and the number of draws are therefore part of the result, and changing either
 * changes the puzzles of existing dates.
 */
#include "calendar/DailyPuzzleGenerator.h"

#include <algorithm>
#include <array>
#include <set>

#include "calendar/CalendarTexts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "progress/GameDataUtility.h"
#include "puzzle/LetterText.h"

namespace {

// Monday first.
constexpr std::array<DailyPuzzleSize, 7> kWeek{{
    {6, 6, 4}, {7, 7, 5}, {8, 7, 5}, {8, 8, 6}, {9, 8, 6}, {9, 9, 7}, {10, 10, 8},
}};
constexpr std::size_t kShortestWord = 3;

// Mixes the day number into a well-spread seed (SplitMix64's finaliser).
std::uint64_t Mix(std::uint64_t x) {
    // Relies on unsigned arithmetic wrapping at 64 bits. Consecutive dates differ by just 1 in day
    // number, and the mixing spreads them into unrelated seeds.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

DailyPuzzleSize DailyPuzzleGenerator::SizeFor(const CalendarDate& date) {
    // The weekday is always 0 to 6, so the index stays inside the table; a Wednesday gives 2,
    // which is 8 x 7 with five words.
    return kWeek[static_cast<std::size_t>(date.WeekdayFromMonday())];
}

std::uint64_t DailyPuzzleGenerator::SeedFor(const CalendarDate& date) {
    return Mix(static_cast<std::uint64_t>(date.DayNumber()));
}

std::string DailyPuzzleGenerator::LevelName(const CalendarDate& date) {
    return "Daily-" + std::to_string(date.day) + "-" + std::to_string(date.month) + "-" + std::to_string(date.year);
}

std::string DailyPuzzleGenerator::Title(const CalendarDate& date, LangCode language) {
    const std::string month = CalendarTexts::MonthName(date.month, language);
    if (language == LangCode::IT) return std::to_string(date.day) + " " + month;
    return month + " " + std::to_string(date.day);
}

GeneratedGrid DailyPuzzleGenerator::Generate(const CalendarDate& date, const std::vector<std::string>& dictionary) {
    const DailyPuzzleSize size = SizeFor(date);
    // The shorter side limits the word length, so an 8 x 7 table takes words of 3 to 7 letters.
    const auto longest = static_cast<std::size_t>(std::min(size.rows, size.columns));
    // Candidates in the dictionary's order, each text once, so the draw
    // depends on nothing but the date and the word list.
    std::vector<std::string> candidates;
    std::set<std::string> seen;
    for (const std::string& entry : dictionary) {
        // Upper-casing comes before the duplicate test, so "cat" and "CAT" count as one candidate.
        const std::string word = LetterText::ToUpper(entry);
        // Lengths are counted in UTF-16 units, because an accented letter takes more than one byte
        // in UTF-8 and would make the word seem too long.
        const std::u16string letters = LetterText::ToUtf16(word);
        if (letters.size() < kShortestWord || letters.size() > longest) continue;
        if (!std::ranges::all_of(letters, [](char16_t c) { return LetterText::IsLetter(c); })) continue;
        if (seen.insert(word).second) candidates.push_back(word);
    }
    if (candidates.empty()) {
        engine::Log::Error("Daily puzzle: the dictionary has no word that fits a " + std::to_string(size.rows) + " x " +
                           std::to_string(size.columns) + " table");
        return {};
    }
    engine::Random random(SeedFor(date));
    std::vector<std::string> words;
    // Capped by the candidates available; otherwise the loop would go on drawing from an empty
    // list.
    const auto wanted = std::min(static_cast<std::size_t>(size.words), candidates.size());
    while (words.size() < wanted) {
        const int pick = random.Range(0, static_cast<int>(candidates.size()));
        words.push_back(candidates[static_cast<std::size_t>(pick)]);
        // Removing the drawn word prevents repeats. erase keeps the remaining order, on which the
        // later picks depend; swapping in the last element would give different puzzles.
        candidates.erase(candidates.begin() + pick);
    }
    // The generator is passed on in the state the draws left it, so the layout follows from the
    // seed too.
    return ArcadeModeLevelGeneratorUitility::GetGridWithWord(words, size.rows, size.columns, random);
}

GeneratedGrid DailyPuzzleGenerator::Generate(const CalendarDate& date, LangCode language) {
    return Generate(date, GameDataUtility::GetDictionaryBasedOnLanguage(language));
}
