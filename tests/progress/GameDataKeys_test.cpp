// The saved keys of the player record, one by one: each one reaches its own
// field and no other, whichever part holds it.
#include "progress/GameDataKeys.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/GameData.h"
#include "progress/LevelCompleteStarsProgressionData.h"

namespace {

// A record whose saved values all differ from a fresh record's.
void FillDistinct(GameData& data) {
    // The numbers run from 11 to 24 without a repeat, so a value that lands in the wrong field
    // can't pass for the right one. A new saved field needs a value here that is neither its
    // default nor used by another field.
    data.Rewards().SetHiddenWordsFound({"OWL"});
    data.Classic().SetGameLevelsNames({"Level_7"});
    data.SetEconomy(EconomySettings{11, 12, 13, 14, 15, 16, 17, 18});
    data.Classic().SetLevelsCompleted(19);
    data.Classic().SetCurrentLevelName("Level_7");
    data.Rewards().SetStarsOwned(20);
    data.Rewards().SetLevelCompleteStarsProgressionData(&LevelCompleteStarsProgressionData::Shared());
    data.Wallet().SetCoins(21);
    data.Wallet().SetNumberOfHints(22);
    data.Wallet().SetNumberOfFreezeHints(23);
    data.Modes().SetMaxLevelReachedInArcadeMode(24);
}

// A source record supplies one value at a time to a fresh record. Comparing the whole saved form
// afterwards shows both a key that did not arrive and one that also changed a neighbour.
TEST(GameDataKeys, EachKeyReadAloneChangesItsOwnValueOnly) {
    GameData source;
    FillDistinct(source);
    const nlohmann::ordered_json saved = source.ToJson();
    const nlohmann::ordered_json fresh = GameData().ToJson();

    for (const GameDataKey& key : GameDataKeys()) {
        GameData data;
        // The double braces make an object with one key, since nlohmann::json reads a list of
        // pairs that start with a string as an object.
        const nlohmann::json one = {{key.name, saved.at(key.name)}};
        EXPECT_EQ(data.ReadJsonOver(one), GameData::ReadResult::Read) << key.name;
        const nlohmann::ordered_json after = data.ToJson();
        for (const auto& [name, value] : after.items()) {
            // No category is loaded here, so its reference reads back as none either way.
            const bool expectChange = name == key.name && name != "currentSelectedCategory";
            EXPECT_EQ(value, expectChange ? saved.at(name) : fresh.at(name))
                << "reading \"" << key.name << "\" alone, \"" << name << "\"";
        }
    }
}

TEST(GameDataKeys, AreUniqueAndAllWritten) {
    std::set<std::string> names;
    for (const GameDataKey& key : GameDataKeys()) EXPECT_TRUE(names.insert(key.name).second) << key.name;
    // The sizes being equal rules out a written key that is not listed. The opposite case shows in
    // the test above, where at() throws for a listed key that is not written.
    EXPECT_EQ(GameData().ToJson().size(), names.size());
}

TEST(GameDataKeys, TheSavedRewardsFollowTheCoinsInOrder) {
    GameData data;
    FillDistinct(data);
    const nlohmann::ordered_json saved = data.ToJson();
    std::vector<std::string> names;
    for (const auto& [name, value] : saved.items()) names.push_back(name);
    // Must stop the test here, because with fewer than four names the iterator below would point
    // before the start of the vector.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"_coins", "_numberOfHintsAvailable", "_numberOfFreezeHintsAvailable",
                                        "<MaxLevelReachedInArcadeMode>k__BackingField"}));
}

TEST(GameDataKeys, NegativeSavedRewardsAreRefused) {
    for (const char* key : {"_numberOfHintsAvailable", "_numberOfFreezeHintsAvailable",
                            "<MaxLevelReachedInArcadeMode>k__BackingField"}) {
        GameData data;
        // The record starts with values other than the defaults, so a refused -5 must leave the
        // old value: falling back to 0 would show up as a change.
        FillDistinct(data);
        const nlohmann::ordered_json before = data.ToJson();
        data.ReadJsonOver(nlohmann::json{{key, -5}});
        EXPECT_EQ(data.ToJson(), before) << key;
    }
}

}  // namespace
