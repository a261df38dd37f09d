/*
 * Drives a star target from gift to gift: a new record starts at its starting point, and each step
 * adds a share of the current target, drops the fraction and stops at the 32-bit maximum. The
 * tests read the target before stepping it, since the step replaces it. The rest compares the
 * shared record with its asset's values and reads authored JSON, where numbers out of bounds are
 * pulled to the nearest bound.
 */
#include "progress/LevelCompleteStarsProgressionData.h"

#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(LevelCompleteStarsProgressionData, TargetsGrowByAQuarterTruncated) {
    LevelCompleteStarsProgressionData progression;
    std::vector<std::int32_t> targets;
    for (int gift = 0; gift < 8; ++gift) {
        targets.push_back(progression.GetCurrentNumberOfStarsToObtainGift());
        progression.SetNextNumberOfStars();
    }
    // The fraction is lost at every step and not carried on: 195 gives 243.75, kept as 243, and
    // 243 then gives 303, where 243.75 would have given 304.
    EXPECT_EQ(targets, (std::vector<std::int32_t>{100, 125, 156, 195, 243, 303, 378, 472}));
}

TEST(LevelCompleteStarsProgressionData, StopsAtTheLargestTargetInsteadOfWrapping) {
    LevelCompleteStarsProgressionData progression;
    progression._currentValue = 2000000000;
    progression.SetNextNumberOfStars();
    EXPECT_EQ(progression._currentValue, 2147483647);
}

TEST(LevelCompleteStarsProgressionData, SharedRecordComesFromItsAsset) {
    LevelCompleteStarsProgressionData& shared = LevelCompleteStarsProgressionData::Shared();
    EXPECT_EQ(&shared, &LevelCompleteStarsProgressionData::Shared());
    EXPECT_EQ(shared._startProgressioneStartingPoint, 100);
    EXPECT_FLOAT_EQ(shared.k_incrementPercentage, 0.25f);
    EXPECT_EQ(shared.ToJson().dump(), R"({"_startProgressioneStartingPoint":100,"k_incrementPercentage":0.25,"_currentValue":0})");
}

TEST(LevelCompleteStarsProgressionData, AuthoredValuesAreKeptInBounds) {
    const struct {
        const char* text;
        std::int32_t start;
        float share;
    } cases[] = {
        {R"({"k_incrementPercentage":3.5})", 100, 1.0f},
        {R"({"k_incrementPercentage":-0.5})", 100, 0.0f},
        {R"({"_startProgressioneStartingPoint":0})", 1, 0.25f},
        {R"({"_startProgressioneStartingPoint":"many","k_incrementPercentage":0.5})", 100, 0.5f},
    };
    for (const auto& c : cases) {
        LevelCompleteStarsProgressionData progression;
        // Still true for a value of the wrong type: "many" leaves the start at 100 while the share
        // of 0.5 is taken.
        EXPECT_TRUE(progression.ReadJsonText(c.text, "test")) << c.text;
        EXPECT_EQ(progression._startProgressioneStartingPoint, c.start) << c.text;
        EXPECT_FLOAT_EQ(progression.k_incrementPercentage, c.share) << c.text;
    }
}

}  // namespace
