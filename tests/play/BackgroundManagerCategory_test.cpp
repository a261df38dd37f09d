// The category scene's background by the category's level position: a new
// picture every N levels, the last one once they run out, and authored
// values that make no sense read safely.
#include <gtest/gtest.h>

#include <optional>

#include "play/BackgroundManagerCategory.h"

namespace {

TEST(BackgroundManagerCategoryIndex, FollowsTheLevelPosition) {
    struct Case {
        std::int32_t position;
        std::int32_t every;
        std::size_t count;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {
        {0, 1, 3, 0},  {1, 1, 3, 1},   {2, 1, 3, 2},  {5, 1, 3, 2},   // past the end: the last
        {0, 4, 3, 0},  {3, 4, 3, 0},   {4, 4, 3, 1},  {11, 4, 3, 2},  // integer division
        {7, 0, 3, 2},  {1, -3, 3, 1},                                 // a step below 1 counts as 1
        {-2, 4, 3, 0},                                                // a position below 0 reads as 0
        {3, 4, 0, std::nullopt},                                      // no pictures
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundManagerCategory::BackgroundIndex(c.position, c.every, c.count), c.index)
            << c.position << " every " << c.every << " of " << c.count;
}

}  // namespace
