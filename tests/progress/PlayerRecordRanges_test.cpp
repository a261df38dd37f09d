// Saved numbers outside what the game can use are refused like values of the
// wrong type: the field keeps what it held, the read says keys were skipped.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/GameData.h"
#include "support/LogCapture.h"

namespace {

// A saved number of the record, wherever its part keeps it.
struct Field {
    const char* key;
    // Plain function pointers are enough because the lambdas in the table capture nothing. They
    // hide which part of the record holds the number, so one test can serve all the fields.
    std::int32_t (*get)(const GameData&);
    void (*set)(GameData&, std::int32_t);
    std::int32_t lowest;  // the lowest value taken
};

// The member is a template argument and not a function argument: a lambda that captured it could
// not become a plain function pointer.
template <std::int32_t EconomySettings::*Setting>
Field Economy(const char* key, std::int32_t lowest) {
    return {key, [](const GameData& d) { return d.Economy().*Setting; },
            [](GameData& d, std::int32_t v) {
                // The settings are set as a whole, so the current ones are copied and one member
                // is changed. Filling a new EconomySettings instead would reset the others.
                EconomySettings economy = d.Economy();
                economy.*Setting = v;
                d.SetEconomy(economy);
            },
            lowest};
}

// Levels completed and hidden words to find start at 1, the others at 0. Coins are tested on their
// own below because they also raise an event.
const Field kFields[] = {
    {"<LevelsCompleted>k__BackingField", [](const GameData& d) { return d.Classic().LevelsCompleted(); },
     [](GameData& d, std::int32_t v) { d.Classic().SetLevelsCompleted(v); }, 1},
    Economy<&EconomySettings::NumberOfHintInsideTheHiddenWordReward>(
        "<NumberOfHintInsideTheHiddenWordReward>k__BackingField", 0),
    Economy<&EconomySettings::HintPrice>("<HintPrice>k__BackingField", 0),
    Economy<&EconomySettings::FreezeHintPrice>("<FreezeHintPrice>k__BackingField", 0),
    Economy<&EconomySettings::NumberOfcoinsInsideTheEndOfTheLevelGift>(
        "<NumberOfcoinsInsideTheEndOfTheLevelGift>k__BackingField", 0),
    Economy<&EconomySettings::NumberOfcoinsInRewardedVideoAdsInShop>(
        "<NumberOfcoinsInRewardedVideoAdsInShop>k__BackingField", 0),
    Economy<&EconomySettings::NumberOfcoinsToRewardWhenMultiplayerMatchIsWon>(
        "<NumberOfcoinsToRewardWhenMultiplayerMatchIsWon>k__BackingField", 0),
    Economy<&EconomySettings::CoinsToPlayMultyplayer>("<CoinsToPlayMultyplayer>k__BackingField", 0),
    Economy<&EconomySettings::NumberOfHiddenWordsToFind>("<NumberOfHiddenWordsToFind>k__BackingField", 1),
    {"starsOwned", [](const GameData& d) { return d.Rewards().starsOwned(); },
     [](GameData& d, std::int32_t v) { d.Rewards().SetStarsOwned(v); }, 0},
};

TEST(PlayerRecordRanges, NumbersBelowTheirLowestAreRefused) {
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.key);
        // Tries the value just under the bound, one further down and the smallest 32-bit number.
        // For a lowest of 1 the first is 0, which the other fields accept. The wider type keeps
        // the subtraction from overflowing.
        for (const std::int64_t bad : {std::int64_t{f.lowest} - 1, std::int64_t{-5}, std::int64_t{-2147483648}}) {
            if (bad >= f.lowest) continue;
            GameData record;
            // The field holds 7 beforehand, so a refused number that was pulled up to the lowest
            // value would show as a change.
            f.set(record, 7);
            testsupport::LogCapture log;
            EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{f.key, bad}}), GameData::ReadResult::SkippedKeys) << bad;
            EXPECT_EQ(f.get(record), 7) << bad;
            // The log has to name the key, or nobody could tell which value was dropped.
            EXPECT_TRUE(log.Has(f.key)) << bad;
        }
        // The bound itself is accepted, and so is the largest 32-bit number: there is no upper
        // limit below it.
        for (const std::int32_t good : {f.lowest, f.lowest + 1, 2147483647}) {
            GameData record;
            EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{f.key, good}}), GameData::ReadResult::Read) << good;
            EXPECT_EQ(f.get(record), good);
        }
    }
}

TEST(PlayerRecordRanges, NegativeCoinsAreRefusedWithoutAChange) {
    GameData record;
    record.Wallet().SetCoins(120);
    int changes = 0;
    // Subscribed after the coins were set to 120, so that only changes made by the reads are
    // counted.
    engine::Subscription counting(record.Wallet().OnCoinValueChanged, [&](std::int32_t) { ++changes; });
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{"_coins", -1}}), GameData::ReadResult::SkippedKeys);
    EXPECT_EQ(record.Wallet().Coins(), 120);
    EXPECT_EQ(changes, 0);
    // Zero is the lowest amount taken. It replaces the 120 and is told exactly once.
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json{{"_coins", 0}}), GameData::ReadResult::Read);
    EXPECT_EQ(record.Wallet().Coins(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(PlayerRecordRanges, AnEmptyLevelListIsRefused) {
    GameData record;
    record.Classic().SetGameLevelsNames({"Level_1", "Level_2"});
    // The list is refused as a whole and both old names stay, so a read cannot leave the record
    // without levels.
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json::parse(R"({"gameLevelsNames":[]})")), GameData::ReadResult::SkippedKeys);
    EXPECT_EQ(record.Classic().gameLevelsNames(), (std::vector<std::string>{"Level_1", "Level_2"}));
    // A list that is taken replaces the old one; its names are not added to the two held before.
    EXPECT_EQ(record.ReadJsonOver(nlohmann::json::parse(R"({"gameLevelsNames":["Level_9"]})")), GameData::ReadResult::Read);
    EXPECT_EQ(record.Classic().gameLevelsNames(), (std::vector<std::string>{"Level_9"}));
}

}  // namespace
