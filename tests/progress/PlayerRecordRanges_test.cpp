// Saved numbers outside what the game can use are refused like values of the
// wrong type: the field keeps what it held, the read says keys were skipped.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/GameData.h"
#include "support/LogCapture.h"

namespace {

struct Field {
    const char* key;
    std::int32_t GameData::*field;
    std::int32_t lowest;  // the lowest value taken
};

const Field kFields[] = {
    {"<LevelsCompleted>k__BackingField", &GameData::LevelsCompleted, 1},
    {"<NumberOfHintInsideTheHiddenWordReward>k__BackingField", &GameData::NumberOfHintInsideTheHiddenWordReward, 0},
    {"<HintPrice>k__BackingField", &GameData::HintPrice, 0},
    {"<FreezeHintPrice>k__BackingField", &GameData::FreezeHintPrice, 0},
    {"<NumberOfcoinsInsideTheEndOfTheLevelGift>k__BackingField", &GameData::NumberOfcoinsInsideTheEndOfTheLevelGift, 0},
    {"<NumberOfcoinsInRewardedVideoAdsInShop>k__BackingField", &GameData::NumberOfcoinsInRewardedVideoAdsInShop, 0},
    {"<NumberOfcoinsToRewardWhenMultiplayerMatchIsWon>k__BackingField",
     &GameData::NumberOfcoinsToRewardWhenMultiplayerMatchIsWon, 0},
    {"<CoinsToPlayMultyplayer>k__BackingField", &GameData::CoinsToPlayMultyplayer, 0},
    {"<NumberOfHiddenWordsToFind>k__BackingField", &GameData::NumberOfHiddenWordsToFind, 1},
    {"starsOwned", &GameData::starsOwned, 0},
};

TEST(PlayerRecordRanges, NumbersBelowTheirLowestAreRefused) {
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.key);
        for (const std::int64_t bad : {std::int64_t{f.lowest} - 1, std::int64_t{-5}, std::int64_t{-2147483648}}) {
            if (bad >= f.lowest) continue;
            GameData record;
            record.*f.field = 7;
            testsupport::LogCapture log;
            EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{f.key, bad}}), GameData::ReadResult::SkippedKeys) << bad;
            EXPECT_EQ(record.*f.field, 7) << bad;
            EXPECT_TRUE(log.Has(f.key)) << bad;
        }
        for (const std::int32_t good : {f.lowest, f.lowest + 1, 2147483647}) {
            GameData record;
            EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{f.key, good}}), GameData::ReadResult::Read) << good;
            EXPECT_EQ(record.*f.field, good);
        }
    }
}

TEST(PlayerRecordRanges, NegativeCoinsAreRefusedWithoutAChange) {
    GameData record;
    record.SetCoins(120);
    int changes = 0;
    engine::Subscription counting(record.OnCoinValueChanged, [&](std::int32_t) { ++changes; });
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{"_coins", -1}}), GameData::ReadResult::SkippedKeys);
    EXPECT_EQ(record.Coins(), 120);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{"_coins", 0}}), GameData::ReadResult::Read);
    EXPECT_EQ(record.Coins(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(PlayerRecordRanges, AnEmptyLevelListIsRefused) {
    GameData record;
    record.gameLevelsNames = {"Level_1", "Level_2"};
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json::parse(R"({"gameLevelsNames":[]})")), GameData::ReadResult::SkippedKeys);
    EXPECT_EQ(record.gameLevelsNames, (std::vector<std::string>{"Level_1", "Level_2"}));
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json::parse(R"({"gameLevelsNames":["Level_9"]})")), GameData::ReadResult::Read);
    EXPECT_EQ(record.gameLevelsNames, (std::vector<std::string>{"Level_9"}));
}

}  // namespace
