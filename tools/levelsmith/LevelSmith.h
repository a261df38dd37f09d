#pragma once
// Turns one language's themes into classic levels, deterministically from a
// seed: a theme schedule, words chosen per level, a placement with the
// arcade generator's rules, and the audit; a table that fails the audit is
// built again from the next sub-seed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DifficultyCurve.h"
#include "ThemeContent.h"
#include "arcade/ArcadeModeLevelGeneratorUitility.h"
#include "engine/base/Random.h"
#include "puzzle/Level.h"

namespace levelsmith {

struct BuiltLevel {
    Level level;
    std::string themeKey;
    int attempts = 0;  // sub-seeds tried, the accepted one included
    std::int64_t difficulty = 0;  // ScanDifficulty of the table
};

class LevelSmith {
public:
    // Sub-seeds tried per level before giving up on it.
    static constexpr int kMaxAttemptsPerLevel = 20000;
    // Levels that players already have: built from the opening themes alone,
    // exactly as they first shipped, so nobody's current level changes.
    static constexpr std::int32_t kOpeningLevels = 120;
    // Limits for the levels after the opening ones.
    static constexpr int kMaxLevelsPerTheme = 4;
    static constexpr int kMaxLevelsPerWord = 3;
    // Audited tables compared per later level when tuning its difficulty.
    static constexpr int kTunedCandidates = 24;
    // A later level is at most this much harder than the mean of the ten before it.
    static constexpr double kMaxStepOverRecent = 1.3;

    // `openingThemes` build levels 1..kOpeningLevels; later levels draw on
    // both lists.
    LevelSmith(std::string language, std::vector<Theme> openingThemes, std::vector<Theme> laterThemes,
               Blocklist blocklist, std::uint64_t seed);

    // The difficulty a later level aims at, given the difficulties of the
    // levels before it (index 0 is level 1): a steady rise from the end of the
    // opening levels, with a small dip after every few steps up.
    static double TargetDifficulty(std::int32_t number, std::int32_t count, const std::vector<std::int64_t>& before);

    // Levels 1..count in playing order; nullopt (logged) when one cannot be built.
    std::optional<std::vector<BuiltLevel>> BuildClassicLevels(std::int32_t count);

    // A small first level: `word` listed (read left to right) with three more
    // words of the theme, no hidden words.
    std::optional<BuiltLevel> BuildTutorial(std::u16string_view word, std::string_view themeKey);

    // `count` levels of one theme (a themed category), shaped like the classic
    // levels firstNumber, firstNumber + step, ...; no word is used in more than
    // kMaxLevelsPerWord of them while the theme has others to offer.
    std::optional<std::vector<BuiltLevel>> BuildThemeLevels(const Theme& theme, std::int32_t count,
                                                            std::int32_t firstNumber, std::int32_t step);

    // Mixes the base seed with a label and an attempt number.
    static std::uint64_t SubSeed(std::uint64_t seed, std::string_view label, std::uint64_t attempt);

private:
    struct Draw {
        GeneratedGrid grid;
        std::vector<std::u16string> chosen;
    };

    std::vector<std::size_t> ThemeSchedule(std::int32_t count) const;
    bool Suits(const Theme& theme, const LevelShape& shape, bool capWords) const;
    std::vector<std::u16string> Usable(const Theme& theme, std::int32_t minLength, std::int32_t maxLength,
                                       bool capWords) const;
    std::optional<Draw> DrawLevel(std::int32_t number, const Theme& theme, engine::Random& random, bool capWords) const;
    BuiltLevel Accept(Draw draw, const Theme& theme, int attempts);
    std::optional<BuiltLevel> BuildLevel(std::int32_t number, const Theme& theme);
    std::optional<BuiltLevel> BuildTunedLevel(std::int32_t number, const Theme& theme, double target, double limit);
    bool BuildLaterLevels(std::int32_t count, const std::vector<std::size_t>& openingSchedule,
                          std::vector<BuiltLevel>& levels);

    std::string language_;
    std::vector<Theme> themes_;  // the opening themes, then the later ones
    std::size_t openingThemes_ = 0;
    Blocklist blocklist_;
    std::uint64_t seed_;
    std::map<std::u16string, int> uses_;  // levels each word has been listed or hidden in
};

}  // namespace levelsmith
