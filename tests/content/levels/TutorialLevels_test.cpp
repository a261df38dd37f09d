// The tutorial level of each language: a small first table that holds the
// word the tutorial hand points at, as a listed word.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LevelChecks.h"

namespace content_levels {
namespace {

struct Tutorial {
    const char* language;  // content code
    const char* resource;
    const char* word;
};

class TutorialLevel : public ::testing::TestWithParam<Tutorial> {};

TEST_P(TutorialLevel, IsASmallTableHoldingTheTutorialWordAsAListedWord) {
    const Tutorial& tutorial = GetParam();
    const std::optional<std::string> text = engine::Resources::LoadText(tutorial.resource);
    ASSERT_TRUE(text) << tutorial.resource;
    Level level;
    ASSERT_TRUE(level.ReadJsonText(*text, tutorial.resource));
    EXPECT_EQ(level.TableSizeX(), 6);
    EXPECT_EQ(level.TableSizeY(), 6);
    const auto word = std::ranges::find(level.Words, std::string(tutorial.word), &LevelWord::Word);
    ASSERT_NE(word, level.Words.end());
    EXPECT_FALSE(IsHidden(*word));
    // The hand slides from the first letter to the last: read left to right.
    EXPECT_EQ(StraightStep(*word), std::optional<Step>(kEast));
    for (const std::string& problem : Problems(level, ReadBlocklist(tutorial.language))) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TutorialLevel,
                         ::testing::Values(Tutorial{"en", "Levels/Tutorial/EN/Tutorial", "PEAR"},
                                           Tutorial{"it", "Levels/Tutorial/IT/Tutorial", "MELA"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace content_levels
