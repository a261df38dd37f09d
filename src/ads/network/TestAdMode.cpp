/*
 * Maps test ad modes to their lower-case names and back through one shared table, so parsing and
 * naming stay in step; matching is exact, and unknown text gives nullopt rather than a default.
 */
#include "ads/network/TestAdMode.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<std::string_view, TestAdMode>, 5> kModes{{
    {"fill", TestAdMode::Fill},
    {"nofill", TestAdMode::NoFill},
    {"fail", TestAdMode::Fail},
    {"offline", TestAdMode::Offline},
    {"slow", TestAdMode::Slow},
}};
}  // namespace

std::optional<TestAdMode> ParseTestAdMode(std::string_view text) {
    for (const auto& [name, mode] : kModes)
        if (name == text) return mode;
    return std::nullopt;
}

std::string_view TestAdModeName(TestAdMode mode) {
    for (const auto& [name, value] : kModes)
        if (value == mode) return name;
    // Reached only by a value that is not in the table, which is then named like Fill.
    return "fill";
}
