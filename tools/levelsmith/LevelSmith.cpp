#include "LevelSmith.h"

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <utility>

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

std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Fisher-Yates over Random::Range, so the order depends on nothing but the seed.
template <class T>
void Shuffle(std::vector<T>& items, engine::Random& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
}

struct Placement {
    std::u16string letters;
    WordStatus status;
    std::span<const ScreenStep> directions;
};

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
    GeneratedGrid grid{LetterTable(rows, columns), {}};
    for (const Placement& word : words) {
        bool placed = false;
        for (int attempt = 0; attempt < Generator::kMaxAttemptsPerWord && !placed; ++attempt) {
            const ScreenStep& step =
                word.directions[static_cast<std::size_t>(random.Range(0, static_cast<int>(word.directions.size())))];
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
        if (!placed) return std::nullopt;
    }
    Generator::FillWithRandomLetters(rows, columns, grid.table, random);
    return grid;
}

void SortLongestFirst(std::vector<std::u16string>& words) {
    std::ranges::stable_sort(words, std::ranges::greater{}, &std::u16string::size);
}

}  // namespace

LevelSmith::LevelSmith(std::string language, std::vector<Theme> themes, Blocklist blocklist, std::uint64_t seed)
    : language_(std::move(language)), themes_(std::move(themes)), blocklist_(std::move(blocklist)), seed_(seed) {}

std::uint64_t LevelSmith::SubSeed(std::uint64_t seed, std::string_view label, std::uint64_t attempt) {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a of the label
    for (char c : label) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return SplitMix(SplitMix(seed ^ hash) + attempt);
}

bool LevelSmith::Suits(const Theme& theme, const LevelShape& shape) const {
    const auto listed = Candidates(theme, shape.minLength, shape.maxLength).size();
    const auto hidden = Candidates(theme, kShortestWord, shape.hiddenMaxLength).size();
    const auto all = Candidates(theme, kShortestWord, std::max(shape.maxLength, shape.hiddenMaxLength)).size();
    const auto need = static_cast<std::size_t>(shape.listedMax + shape.hiddenMax);
    return listed >= static_cast<std::size_t>(shape.listedMax) + 2 &&
           hidden >= static_cast<std::size_t>(shape.hiddenMax) + 2 && all >= need + 3;
}

std::vector<std::size_t> LevelSmith::ThemeSchedule(std::int32_t count) const {
    engine::Random random(SubSeed(seed_, language_ + "/themes", 0));
    std::deque<std::size_t> queue;
    auto refill = [&] {
        std::vector<std::size_t> order(themes_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        Shuffle(order, random);
        queue.insert(queue.end(), order.begin(), order.end());
    };
    std::vector<std::size_t> schedule;
    std::size_t previous = themes_.size();
    for (std::int32_t number = 1; number <= count; ++number) {
        const LevelShape& shape = ShapeForLevel(number);
        std::optional<std::size_t> chosen;
        for (int round = 0; round < 3 && !chosen; ++round) {
            auto it = std::ranges::find_if(queue, [&](std::size_t theme) {
                return theme != previous && Suits(themes_[theme], shape);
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
            return {};
        }
        schedule.push_back(*chosen);
        previous = *chosen;
    }
    return schedule;
}

std::optional<BuiltLevel> LevelSmith::BuildLevel(std::int32_t number, const Theme& theme) {
    const LevelShape& shape = ShapeForLevel(number);
    const std::string label = language_ + "/level/" + std::to_string(number);
    for (int attempt = 0; attempt < kMaxAttemptsPerLevel; ++attempt) {
        engine::Random random(SubSeed(seed_, label, static_cast<std::uint64_t>(attempt)));
        const std::int32_t listedCount = random.Range(shape.listedMin, shape.listedMax + 1);
        const std::int32_t hiddenCount = random.Range(shape.hiddenMin, shape.hiddenMax + 1);
        const std::int32_t partialCount = random.Range(shape.partialMin, shape.partialMax + 1);

        std::vector<std::u16string> listed;
        std::vector<std::u16string> pool = Candidates(theme, shape.minLength, shape.maxLength);
        OrderByUse(pool, uses_, random);
        TakeCompatible(pool, listedCount, listed);
        if (static_cast<std::int32_t>(listed.size()) < listedCount) continue;

        std::vector<std::u16string> chosen = listed;
        std::vector<std::u16string> hiddenPool = Candidates(theme, kShortestWord, shape.hiddenMaxLength);
        OrderByUse(hiddenPool, uses_, random);
        TakeCompatible(hiddenPool, hiddenCount, chosen);
        if (static_cast<std::int32_t>(chosen.size()) < listedCount + hiddenCount) continue;
        std::vector<std::u16string> hidden(chosen.begin() + listedCount, chosen.end());

        // Stars stand for letters after the first, so only words of four letters or more get them.
        std::vector<std::u16string> partial;
        for (const std::u16string& word : listed)
            if (word.size() >= 4) partial.push_back(word);
        Shuffle(partial, random);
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
        if (!grid || RejectReason(grid->table, grid->words, blocklist_)) continue;

        for (const std::u16string& word : chosen) ++uses_[word];
        BuiltLevel built;
        built.level.Init(std::move(grid->table), std::move(grid->words), theme.title);
        built.themeKey = theme.key;
        built.attempts = attempt + 1;
        return built;
    }
    engine::Log::Error("levelsmith: " + language_ + ": level " + std::to_string(number) + " (" + theme.key +
                       ") passed no audit in " + std::to_string(kMaxAttemptsPerLevel) + " tables");
    return std::nullopt;
}

std::optional<std::vector<BuiltLevel>> LevelSmith::BuildClassicLevels(std::int32_t count) {
    const std::vector<std::size_t> schedule = ThemeSchedule(count);
    if (static_cast<std::int32_t>(schedule.size()) != count) return std::nullopt;
    std::vector<BuiltLevel> levels;
    levels.reserve(schedule.size());
    for (std::int32_t number = 1; number <= count; ++number) {
        std::optional<BuiltLevel> level = BuildLevel(number, themes_[schedule[static_cast<std::size_t>(number - 1)]]);
        if (!level) return std::nullopt;
        levels.push_back(std::move(*level));
    }
    return levels;
}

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
        std::vector<Placement> placements{{first, WordStatus::Visibile, kTutorialFirstWord}};
        for (const std::u16string& other : others) placements.push_back({other, WordStatus::Visibile, kTutorialOthers});
        std::optional<GeneratedGrid> grid = Place(placements, kTutorialSide, kTutorialSide, random);
        if (!grid || RejectReason(grid->table, grid->words, blocklist_)) continue;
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
