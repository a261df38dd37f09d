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
#include "puzzle/Level.h"

namespace levelsmith {

struct BuiltLevel {
    Level level;
    std::string themeKey;
    int attempts = 0;  // sub-seeds tried, the accepted one included
};

class LevelSmith {
public:
    // Sub-seeds tried per level before giving up on it.
    static constexpr int kMaxAttemptsPerLevel = 20000;

    LevelSmith(std::string language, std::vector<Theme> themes, Blocklist blocklist, std::uint64_t seed);

    // Levels 1..count in playing order; nullopt (logged) when one cannot be built.
    std::optional<std::vector<BuiltLevel>> BuildClassicLevels(std::int32_t count);

    // A small first level: `word` listed (read left to right) with three more
    // words of the theme, no hidden words.
    std::optional<BuiltLevel> BuildTutorial(std::u16string_view word, std::string_view themeKey);

    // Mixes the base seed with a label and an attempt number.
    static std::uint64_t SubSeed(std::uint64_t seed, std::string_view label, std::uint64_t attempt);

private:
    std::vector<std::size_t> ThemeSchedule(std::int32_t count) const;
    bool Suits(const Theme& theme, const LevelShape& shape) const;
    std::optional<BuiltLevel> BuildLevel(std::int32_t number, const Theme& theme);

    std::string language_;
    std::vector<Theme> themes_;
    Blocklist blocklist_;
    std::uint64_t seed_;
    std::map<std::u16string, int> uses_;  // levels each word has been listed or hidden in
};

}  // namespace levelsmith
