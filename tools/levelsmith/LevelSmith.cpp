/*
 * Builds word search levels that come out the same for the same seed. A draw picks words of a
 * theme, places them, fills the table with random letters and has it audited; a rejected draw is
 * dropped and the next attempt starts from a seed of its own. Accepting a draw raises the use
 * counts of its words, and these steer later draws, so the order in which levels are built is part
 * of the result. Classic levels have an opening stage on a planned list of themes and a later
 * stage tuned to a target difficulty under caps on words and themes.
 */
#include "LevelSmith.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>
#include <utility>

#include "ScanDifficulty.h"
#include "TableAudit.h"
#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "puzzle/LetterText.h"

namespace levelsmith {
namespace {

using Generator = ArcadeModeLevelGeneratorUitility;

constexpr std::array kTutorialFirstWord{kEast};
constexpr std::array kTutorialOthers{kEast, kSouth};
constexpr std::int32_t kTutorialSide = 6;
constexpr std::int32_t kTutorialExtraWords = 3;
constexpr std::int32_t kShortestWord = 3;

// Spreads a value over all 64 bits, so that neighbours such as attempts 0 and 1 lead to unrelated
// seeds. The arithmetic is unsigned and may wrap. Changing a constant changes every level.
std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Fisher-Yates over Random::Range, so the order depends on nothing but the seed.
template <class T>
void Shuffle(std::vector<T>& items, engine::Random& random) {
    // Range leaves out its upper bound, so an item may stay where it is. With three items, the
    // last is swapped with one of places 0 to 2, then the second with 0 or 1. An empty list or a
    // single item draws no number.
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
}

struct Placement {
    std::u16string letters;
    WordStatus status;
    // Only a view, so the directions must outlive the placement; the arrays used here are
    // constants that live as long as the program.
    std::span<const ScreenStep> directions;
};

// Palindromes are left out because they read the same from both ends, so their direction in the
// table would be ambiguous.
std::vector<std::u16string> Candidates(const Theme& theme, std::int32_t minLength, std::int32_t maxLength) {
    std::vector<std::u16string> out;
    for (const std::u16string& word : theme.words) {
        const auto length = static_cast<std::int32_t>(word.size());
        if (length >= minLength && length <= maxLength && !IsPalindrome(word)) out.push_back(word);
    }
    return out;
}

bool Conflicts(const std::u16string& word, const std::vector<std::u16string>& chosen) {
    return std::ranges::any_of(chosen, [&](const std::u16string& other) {
        return ContainsEitherWay(word, other) || ContainsEitherWay(other, word);
    });
}

// Least used first, ties in random order.
void OrderByUse(std::vector<std::u16string>& pool, const std::map<std::u16string, int>& uses, engine::Random& random) {
    // The shuffle must come before the sort. The sort is stable and keeps the shuffled order among
    // equal counts: with uses 2, 0, 0 the two unused words come first, in random order.
    Shuffle(pool, random);
    auto usesOf = [&](const std::u16string& word) {
        auto it = uses.find(word);
        return it == uses.end() ? 0 : it->second;
    };
    std::ranges::stable_sort(pool, {}, usesOf);
}

// Takes up to `count` words of the pool that neither hold nor are held by a word already chosen.
void TakeCompatible(const std::vector<std::u16string>& pool, std::int32_t count, std::vector<std::u16string>& chosen) {
    std::int32_t taken = 0;
    for (const std::u16string& word : pool) {
        // Tested before a word is taken, so a count of 0 takes nothing. Words already in the list
        // on entry are not counted, and the pool may run out early, so callers compare the size of
        // the list afterwards.
        if (taken == count) break;
        if (std::ranges::find(chosen, word) != chosen.end() || Conflicts(word, chosen)) continue;
        chosen.push_back(word);
        ++taken;
    }
}

// The arcade generator's rules with the directions of the level's shape;
// nothing when a word finds no place within the generator's attempt budget.
std::optional<GeneratedGrid> Place(const std::vector<Placement>& words, std::int32_t rows, std::int32_t columns,
                                   engine::Random& random) {
    GeneratedGrid grid{LetterTable(rows, columns), {}, {}};
    for (const Placement& word : words) {
        bool placed = false;
        // Direction, column and row are drawn in this order for each attempt. Changing the order,
        // or drawing one number more, gives other tables for the same seed.
        for (int attempt = 0; attempt < Generator::kMaxAttemptsPerWord && !placed; ++attempt) {
            const ScreenStep& step =
                word.directions[static_cast<std::size_t>(random.Range(0, static_cast<int>(word.directions.size())))];
            // The generator works with labels of its own, so the step as the player reads it is
            // translated before any of its functions is called.
            const Direction label = PlacementLabel(step);
            const std::int32_t column = random.Range(0, columns);
            const std::int32_t row = random.Range(0, rows);
            if (Generator::CanWordFitInGrid(word.letters, grid.table, row, column, label) &&
                Generator::CanWordFitInGridAndCheckIfLetterIsTheSame(word.letters, grid.table, row, column, label)) {
                grid.words.push_back(
                    Generator::FillGridWithWord(grid.table, word.letters, row, column, label, word.status));
                placed = true;
            }
        }
        // One word without a place gives up the whole table; the caller then starts again with a
        // new draw.
        if (!placed) return std::nullopt;
    }
    // Must come last: letters filled in earlier would take up the cells that the words still need.
    Generator::FillWithRandomLetters(rows, columns, grid.table, random);
    return grid;
}

// Long words have the fewest places to go, so they are put in while the table is emptiest. Being
// stable, the sort leaves words of equal length in the order they were picked.
void SortLongestFirst(std::vector<std::u16string>& words) {
    std::ranges::stable_sort(words, std::ranges::greater{}, &std::u16string::size);
}

}  // namespace

// The opening themes are counted before the later ones are added in the body, so an index below
// openingThemes_ is an opening theme. Members are set up in the order the class declares them, so
// themes_ has to be declared before openingThemes_.
LevelSmith::LevelSmith(std::string language, std::vector<Theme> openingThemes, std::vector<Theme> laterThemes,
                       Blocklist blocklist, std::uint64_t seed)
    : language_(std::move(language)),
      themes_(std::move(openingThemes)),
      openingThemes_(themes_.size()),
      blocklist_(std::move(blocklist)),
      seed_(seed) {
    for (Theme& theme : laterThemes) themes_.push_back(std::move(theme));
}

// Each purpose has its own label, so a change in how many numbers one level draws does not shift
// the random numbers of another. The attempt is added after the first mixing and mixed again.
std::uint64_t LevelSmith::SubSeed(std::uint64_t seed, std::string_view label, std::uint64_t attempt) {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a of the label
    for (char c : label) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return SplitMix(SplitMix(seed ^ hash) + attempt);
}

// With capWords set, words that already appear in kMaxLevelsPerWord accepted levels are dropped. A
// word missing from uses_ has not been used and stays.
std::vector<std::u16string> LevelSmith::Usable(const Theme& theme, std::int32_t minLength, std::int32_t maxLength,
                                               bool capWords) const {
    std::vector<std::u16string> pool = Candidates(theme, minLength, maxLength);
    if (capWords)
        std::erase_if(pool, [&](const std::u16string& word) {
            auto it = uses_.find(word);
            return it != uses_.end() && it->second >= kMaxLevelsPerWord;
        });
    return pool;
}

// Asks for a few words more than the shape needs, since some will clash with each other. For level
// 75, with up to 8 listed and 3 hidden words, that is 10 listable, 5 hideable and 14 in all. The
// total is tested too because a word may count in both pools but be used once. Passing does not
// promise that a draw succeeds.
bool LevelSmith::Suits(const Theme& theme, const LevelShape& shape, bool capWords) const {
    const auto listed = Usable(theme, shape.minLength, shape.maxLength, capWords).size();
    const auto hidden = Usable(theme, kShortestWord, shape.hiddenMaxLength, capWords).size();
    const auto all = Usable(theme, kShortestWord, std::max(shape.maxLength, shape.hiddenMaxLength), capWords).size();
    const auto need = static_cast<std::size_t>(shape.listedMax + shape.hiddenMax);
    return listed >= static_cast<std::size_t>(shape.listedMax) + 2 &&
           hidden >= static_cast<std::size_t>(shape.hiddenMax) + 2 && all >= need + 3;
}

// The opening levels' schedule: only the opening themes take part.
std::vector<std::size_t> LevelSmith::ThemeSchedule(std::int32_t count) const {
    engine::Random random(SubSeed(seed_, language_ + "/themes", 0));
    std::deque<std::size_t> queue;
    auto refill = [&] {
        std::vector<std::size_t> order(openingThemes_);
        std::iota(order.begin(), order.end(), std::size_t{0});
        Shuffle(order, random);
        queue.insert(queue.end(), order.begin(), order.end());
    };
    std::vector<std::size_t> schedule;
    // An index that no theme has, so the first level may take any of them.
    std::size_t previous = themes_.size();
    for (std::int32_t number = 1; number <= count; ++number) {
        const LevelShape& shape = ShapeForLevel(number);
        std::optional<std::size_t> chosen;
        // A round that finds nothing only refills the queue, and the next one searches it. On the
        // first level, round 0 meets an empty queue and refills it, and round 1 chooses. The bound
        // ends the search when no theme suits the shape.
        for (int round = 0; round < 3 && !chosen; ++round) {
            // Themes passed over stay in the queue in their places and are looked at first for the
            // next level, where the shape or the previous theme may differ.
            auto it = std::ranges::find_if(queue, [&](std::size_t theme) {
                return theme != previous && Suits(themes_[theme], shape, false);
            });
            if (it == queue.end()) {
                refill();
                continue;
            }
            chosen = *it;
            queue.erase(it);
        }
        if (!chosen) {
            engine::Log::Error("levelsmith: " + language_ + ": no theme has enough words for level " +
                               std::to_string(number));
            // An empty list means failure; the caller notices because its size is not the number
            // of levels asked for.
            return {};
        }
        schedule.push_back(*chosen);
        previous = *chosen;
    }
    return schedule;
}

// Changes no use counts, so a draw can be thrown away without a trace; only Accept records one.
// Gives nothing when words run short, one finds no place or the audit objects.
std::optional<LevelSmith::Draw> LevelSmith::DrawLevel(std::int32_t number, const Theme& theme, engine::Random& random,
                                                      bool capWords) const {
    const LevelShape& shape = ShapeForLevel(number);
    // The upper bound of Range is left out, hence the + 1: level 42 lists 6 or 7 words and calls
    // Range(6, 8).
    const std::int32_t listedCount = random.Range(shape.listedMin, shape.listedMax + 1);
    const std::int32_t hiddenCount = random.Range(shape.hiddenMin, shape.hiddenMax + 1);
    const std::int32_t partialCount = random.Range(shape.partialMin, shape.partialMax + 1);

    std::vector<std::u16string> listed;
    std::vector<std::u16string> pool = Usable(theme, shape.minLength, shape.maxLength, capWords);
    OrderByUse(pool, uses_, random);
    TakeCompatible(pool, listedCount, listed);
    if (static_cast<std::int32_t>(listed.size()) < listedCount) return std::nullopt;

    // The hidden words are picked into a list that already holds the listed ones, so they are
    // checked against those as well.
    std::vector<std::u16string> chosen = listed;
    std::vector<std::u16string> hiddenPool = Usable(theme, kShortestWord, shape.hiddenMaxLength, capWords);
    OrderByUse(hiddenPool, uses_, random);
    TakeCompatible(hiddenPool, hiddenCount, chosen);
    if (static_cast<std::int32_t>(chosen.size()) < listedCount + hiddenCount) return std::nullopt;
    // The listed words are still the first listedCount entries here, so the rest are the hidden
    // ones. The sorting below works on the separate lists and leaves this order alone.
    std::vector<std::u16string> hidden(chosen.begin() + listedCount, chosen.end());

    // Stars stand for letters after the first, so only words of four letters or more get them.
    std::vector<std::u16string> partial;
    for (const std::u16string& word : listed)
        if (word.size() >= 4) partial.push_back(word);
    Shuffle(partial, random);
    // Takes the smaller number, because resizing beyond the words at hand would add empty strings.
    partial.resize(std::min(partial.size(), static_cast<std::size_t>(partialCount)));

    SortLongestFirst(listed);
    SortLongestFirst(hidden);
    std::vector<Placement> placements;
    for (const std::u16string& word : listed) {
        const bool starred = std::ranges::find(partial, word) != partial.end();
        placements.push_back({word, starred ? WordStatus::PartiallyHidden : WordStatus::Visibile, shape.directions});
    }
    for (const std::u16string& word : hidden) placements.push_back({word, WordStatus::Hidden, shape.directions});

    std::optional<GeneratedGrid> grid = Place(placements, shape.rows, shape.columns, random);
    // A reason from the audit means rejection. The test for a missing grid comes first, since the
    // audit reads the table.
    if (!grid || RejectReason(grid->table, grid->words, blocklist_)) return std::nullopt;
    return Draw{std::move(*grid), std::move(chosen)};
}

// The one place where word uses are counted, listed and hidden words alike, so it must be called
// once per level that is kept.
BuiltLevel LevelSmith::Accept(Draw draw, const Theme& theme, int attempts) {
    for (const std::u16string& word : draw.chosen) ++uses_[word];
    BuiltLevel built;
    // Has to be measured before the next statement moves the table and the words away.
    built.difficulty = ScanDifficulty(draw.grid.words, draw.grid.table.Rows(), draw.grid.table.Columns());
    built.level.Init(std::move(draw.grid.table), std::move(draw.grid.words), theme.title);
    built.themeKey = theme.key;
    built.attempts = attempts;
    return built;
}

std::optional<BuiltLevel> LevelSmith::BuildLevel(std::int32_t number, const Theme& theme) {
    const std::string label = language_ + "/level/" + std::to_string(number);
    for (int attempt = 0; attempt < kMaxAttemptsPerLevel; ++attempt) {
        // A new generator for each attempt, so a table depends on its attempt number and not on
        // how many numbers the failed ones drew.
        engine::Random random(SubSeed(seed_, label, static_cast<std::uint64_t>(attempt)));
        std::optional<Draw> draw = DrawLevel(number, theme, random, false);
        if (draw) return Accept(std::move(*draw), theme, attempt + 1);
    }
    engine::Log::Error("levelsmith: " + language_ + ": level " + std::to_string(number) + " (" + theme.key +
                       ") passed no audit in " + std::to_string(kMaxAttemptsPerLevel) + " tables");
    return std::nullopt;
}

// Of the first audited tables, the one nearest the target that keeps under the limit.
std::optional<BuiltLevel> LevelSmith::BuildTunedLevel(std::int32_t number, const Theme& theme, double target,
                                                      double limit) {
    // The theme is part of the label because one level number may be tried with several themes.
    const std::string label = language_ + "/level/" + std::to_string(number) + "/" + theme.key;
    std::optional<Draw> best;
    double bestDistance = 0;
    int audited = 0;
    int attempt = 0;
    // Two budgets: tables drawn, and tables that passed the audit. Those over the limit count as
    // audited too, so a theme that is too hard is given up early.
    for (; attempt < kMaxAttemptsPerLevel && audited < kTunedCandidates; ++attempt) {
        engine::Random random(SubSeed(seed_, label, static_cast<std::uint64_t>(attempt)));
        std::optional<Draw> draw = DrawLevel(number, theme, random, true);
        if (!draw) continue;
        ++audited;
        const auto difficulty = static_cast<double>(
            ScanDifficulty(draw->grid.words, draw->grid.table.Rows(), draw->grid.table.Columns()));
        if (difficulty > limit) continue;
        const double distance = std::abs(difficulty - target);
        // Strictly less, so the earlier of two equally near tables is kept.
        if (!best || distance < bestDistance) {
            best = std::move(draw);
            bestDistance = distance;
        }
    }
    // Not logged as an error, since the caller can still try another theme.
    if (!best) return std::nullopt;
    // The loop has already stepped past the last table, so attempt is the number of tables drawn,
    // without the + 1 used elsewhere.
    return Accept(std::move(*best), theme, attempt);
}

// Rises in a straight line from the mean of the last opening levels, with an easier level at each
// sixth step. With a base of 1000, half way gives 1000 * (1 + 0.45 * 0.5) = 1225, or 1102.5 on a
// dip.
double LevelSmith::TargetDifficulty(std::int32_t number, std::int32_t count, const std::vector<std::int64_t>& before) {
    constexpr std::size_t kBase = 10;      // opening levels the rise starts from
    constexpr double kRise = 0.45;         // the last level aims this much above them
    constexpr std::int32_t kStepsPerDip = 6;
    constexpr double kDip = 0.9;
    double base = 0;
    // The list passed in grows with the later levels; cutting it at the opening ones keeps the
    // base the same throughout.
    const std::size_t opening = std::min(before.size(), static_cast<std::size_t>(kOpeningLevels));
    const std::size_t from = opening > kBase ? opening - kBase : 0;
    for (std::size_t i = from; i < opening; ++i) base += static_cast<double>(before[i]);
    base /= static_cast<double>(std::max<std::size_t>(opening - from, 1));
    // At least 1, so that the division below is defined, and a double, so that it is not a
    // whole-number division.
    const double span = std::max(count - kOpeningLevels, 1);
    const double progress = std::clamp((number - kOpeningLevels) / span, 0.0, 1.0);
    const double dip = (number - kOpeningLevels) % kStepsPerDip == 0 ? kDip : 1.0;
    return base * (1.0 + kRise * progress) * dip;
}

bool LevelSmith::BuildLaterLevels(std::int32_t count, const std::vector<std::size_t>& openingSchedule,
                                  std::vector<BuiltLevel>& levels) {
    std::vector<int> themeUses(themes_.size(), 0);
    // Opening levels count towards the cap on levels per theme as well.
    for (std::size_t theme : openingSchedule) ++themeUses[theme];
    std::vector<std::int64_t> difficulties;
    for (const BuiltLevel& level : levels) difficulties.push_back(level.difficulty);

    engine::Random random(SubSeed(seed_, language_ + "/later-themes", 0));
    std::deque<std::size_t> queue;
    auto refill = [&] {
        std::vector<std::size_t> order(themes_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        Shuffle(order, random);
        // Themes used least so far go first, so the new ones are not left for the end.
        std::ranges::stable_sort(order, {}, [&](std::size_t theme) { return themeUses[theme]; });
        // Replaces the queue, where ThemeSchedule adds to it, so themes left over from before do
        // not appear twice.
        queue.assign(order.begin(), order.end());
    };
    std::size_t previous = openingSchedule.empty() ? themes_.size() : openingSchedule.back();
    for (std::int32_t number = kOpeningLevels + 1; number <= count; ++number) {
        const LevelShape& shape = ShapeForLevel(number);
        const double target = TargetDifficulty(number, count, difficulties);
        double recent = 0;
        // The window is the last ten levels: after 60 levels, it starts at index 50. It moves on
        // with each level built, unlike the base of the target.
        const std::size_t from = difficulties.size() > 10 ? difficulties.size() - 10 : 0;
        for (std::size_t i = from; i < difficulties.size(); ++i) recent += static_cast<double>(difficulties[i]);
        recent /= static_cast<double>(std::max<std::size_t>(difficulties.size() - from, 1));
        const double limit = recent * kMaxStepOverRecent;

        std::optional<BuiltLevel> built;
        // The first round goes through what is left of the queue; the second starts from a new
        // queue with all themes before the level is given up.
        for (int round = 0; round < 2 && !built; ++round) {
            if (round == 1 || queue.empty()) refill();
            for (auto it = queue.begin(); it != queue.end(); ++it) {
                const std::size_t theme = *it;
                if (theme == previous || themeUses[theme] >= kMaxLevelsPerTheme || !Suits(themes_[theme], shape, true))
                    continue;
                built = BuildTunedLevel(number, themes_[theme], target, limit);
                // A theme that gave no table under the limit stays queued, as a later level has
                // another target and limit.
                if (!built) continue;
                // Erasing makes the iterator invalid, so the loop must be left without stepping it
                // again.
                queue.erase(it);
                ++themeUses[theme];
                previous = theme;
                break;
            }
        }
        if (!built) {
            engine::Log::Error("levelsmith: " + language_ + ": no theme has words left for level " +
                               std::to_string(number));
            return false;
        }
        difficulties.push_back(built->difficulty);
        levels.push_back(std::move(*built));
    }
    return true;
}

// Plans the themes of all opening levels before building any. The later stage then gets that plan
// and the finished levels, as it needs their theme uses and difficulties. A failure in either
// stage gives nothing rather than a shorter list.
std::optional<std::vector<BuiltLevel>> LevelSmith::BuildClassicLevels(std::int32_t count) {
    const std::int32_t opening = std::min(count, kOpeningLevels);
    const std::vector<std::size_t> schedule = ThemeSchedule(opening);
    if (static_cast<std::int32_t>(schedule.size()) != opening) return std::nullopt;
    std::vector<BuiltLevel> levels;
    levels.reserve(static_cast<std::size_t>(count));
    for (std::int32_t number = 1; number <= opening; ++number) {
        std::optional<BuiltLevel> level = BuildLevel(number, themes_[schedule[static_cast<std::size_t>(number - 1)]]);
        if (!level) return std::nullopt;
        levels.push_back(std::move(*level));
    }
    if (count > opening && !BuildLaterLevels(count, schedule, levels)) return std::nullopt;
    return levels;
}

std::optional<std::vector<BuiltLevel>> LevelSmith::BuildThemeLevels(const Theme& theme, std::int32_t count,
                                                                    std::int32_t firstNumber, std::int32_t step) {
    std::vector<BuiltLevel> levels;
    for (std::int32_t i = 0; i < count; ++i) {
        // This number only selects a shape. Starting at 12 with a step of 4, the first level has
        // the 7 by 7 table of row 11 and the twelfth, at 56, the 9 by 10 table of row 55.
        const std::int32_t number = firstNumber + i * step;
        const std::string label = language_ + "/theme/" + theme.key + "/" + std::to_string(i + 1);
        std::optional<BuiltLevel> built;
        // Capped word use first; a theme that runs short may repeat words.
        for (const bool capWords : {true, false}) {
            for (int attempt = 0; attempt < kMaxAttemptsPerLevel && !built; ++attempt) {
                // The second pass has its own label, so it draws new random numbers instead of
                // repeating those of the first.
                engine::Random random(SubSeed(seed_, label + (capWords ? "" : "/uncapped"), static_cast<std::uint64_t>(attempt)));
                std::optional<Draw> draw = DrawLevel(number, theme, random, capWords);
                if (draw) built = Accept(std::move(*draw), theme, attempt + 1);
            }
            if (built) break;
        }
        if (!built) {
            engine::Log::Error("levelsmith: " + language_ + ": " + theme.key + " level " + std::to_string(i + 1) +
                               " passed no audit");
            return std::nullopt;
        }
        levels.push_back(std::move(*built));
    }
    return levels;
}

// The theme is looked up by key among opening and later themes alike. The given word takes no part
// in the length or palindrome filter, but it goes through the audit with the rest of the table.
std::optional<BuiltLevel> LevelSmith::BuildTutorial(std::u16string_view word, std::string_view themeKey) {
    auto theme = std::ranges::find(themes_, themeKey, &Theme::key);
    if (theme == themes_.end()) {
        engine::Log::Error("levelsmith: " + language_ + ": no theme \"" + std::string(themeKey) + "\" for the tutorial");
        return std::nullopt;
    }
    const std::u16string first(word);
    for (int attempt = 0; attempt < kMaxAttemptsPerLevel; ++attempt) {
        engine::Random random(SubSeed(seed_, language_ + "/tutorial", static_cast<std::uint64_t>(attempt)));
        std::vector<std::u16string> pool = Candidates(*theme, kShortestWord, 5);
        Shuffle(pool, random);
        std::vector<std::u16string> chosen{first};
        TakeCompatible(pool, kTutorialExtraWords, chosen);
        if (chosen.size() != static_cast<std::size_t>(kTutorialExtraWords) + 1) break;
        std::vector<std::u16string> others(chosen.begin() + 1, chosen.end());
        SortLongestFirst(others);
        // The given word is placed first, on an empty table and only from left to right; the
        // others may also run downwards.
        std::vector<Placement> placements{{first, WordStatus::Visibile, kTutorialFirstWord}};
        for (const std::u16string& other : others) placements.push_back({other, WordStatus::Visibile, kTutorialOthers});
        std::optional<GeneratedGrid> grid = Place(placements, kTutorialSide, kTutorialSide, random);
        if (!grid || RejectReason(grid->table, grid->words, blocklist_)) continue;
        // Filled in here without Accept, so the tutorial's words do not count as used for the
        // other levels.
        BuiltLevel built;
        built.level.Init(std::move(grid->table), std::move(grid->words), theme->title);
        built.themeKey = theme->key;
        built.attempts = attempt + 1;
        return built;
    }
    engine::Log::Error("levelsmith: " + language_ + ": no tutorial table with \"" + LetterText::ToUtf8(word) + "\"");
    return std::nullopt;
}

}  // namespace levelsmith
