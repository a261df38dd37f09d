/*
 * Checks opposites, the diagonal test and random draws for the nine Direction values, and how
 * numbers cast in from outside them are handled. The two lookups differ on an invalid number: the
 * opposite comes back as NUllPosition, while the diagonal test answers false and logs an error,
 * which LogCapture picks up. NUllPosition itself is a valid argument to both.
 */
#include "puzzle/DirectionUtility.h"

#include <array>
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

struct DirectionCase {
    Direction direction;
    Direction opposite;
    bool diagonal;
};

// Opposites pair up both ways, so NE gives SW and SW gives NE. NUllPosition is its own opposite
// and not a diagonal.
const DirectionCase kDirections[] = {
    {Direction::North, Direction::South, false}, {Direction::NE, Direction::SW, true},
    {Direction::East, Direction::West, false},   {Direction::SE, Direction::NW, true},
    {Direction::South, Direction::North, false}, {Direction::SW, Direction::NE, true},
    {Direction::West, Direction::East, false},   {Direction::NW, Direction::SE, true},
    {Direction::NUllPosition, Direction::NUllPosition, false},
};

TEST(DirectionUtility, OppositeAndDiagonalForEveryValue) {
    for (const DirectionCase& c : kDirections) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        EXPECT_EQ(DirectionUtility::GetOppositeDirection(c.direction), c.opposite);
        EXPECT_EQ(DirectionUtility::IsDiagonal(c.direction), c.diagonal);
    }
}

TEST(DirectionUtility, OppositeOfAValueAboveTheRangeIsNoDirection) {
    EXPECT_EQ(DirectionUtility::GetOppositeDirection(static_cast<Direction>(9)), Direction::NUllPosition);
    EXPECT_EQ(DirectionUtility::GetOppositeDirection(static_cast<Direction>(-1)), Direction::NUllPosition);
}

TEST(DirectionUtility, DiagonalOfAnInvalidValueIsLoggedAsAnArgumentError) {
    for (int value : {-1, 9, 1001}) {
        // A fresh capture for each value keeps the message logged for -1 from satisfying the check
        // for 9.
        LogCapture log;
        EXPECT_FALSE(DirectionUtility::IsDiagonal(static_cast<Direction>(value)));
        EXPECT_TRUE(log.Has("invalid enum value", engine::LogLevel::Error)) << value;
        EXPECT_TRUE(log.Has("\"direction\"", engine::LogLevel::Error)) << value;
    }
    LogCapture log;
    DirectionUtility::IsDiagonal(Direction::NUllPosition);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(DirectionUtility, RandomDirectionDrawsAllNineValuesAndNothingElse) {
    // A fixed seed repeats the same draws on each run, so the counts below cannot fail by chance
    // now and then.
    engine::Random::Shared().Seed(7);
    std::array<int, 9> seen{};
    for (int i = 0; i < 2000; ++i) {
        const int value = static_cast<int>(DirectionUtility::GetRandomDirection());
        // These are ASSERTs because value indexes a nine-element array below; the test has to stop
        // before a write outside it.
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 8);
        ++seen[static_cast<std::size_t>(value)];
    }
    // If one value were left out of the draw, its count would stay 0 and fail here.
    for (int count : seen) EXPECT_GT(count, 150);  // about 222 each
}

}  // namespace
