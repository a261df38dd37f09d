#include "progress/GameDataKeys.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "progress/GameData.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "progress/SharedRecordRegistry.h"

namespace {

using engine::json::FieldReader;
using nlohmann::ordered_json;

ordered_json Reference(const void* record) { return ordered_json{{"instanceID", SharedRecordRegistry::IdOf(record)}}; }

template <std::int32_t EconomySettings::*Field>
GameDataKey EconomyKey(std::string_view property) {
    return {engine::json::BackingField(property),
            [](const GameData& d) { return ordered_json(d.Economy().*Field); },
            [](GameData& d, FieldReader& reader, std::string_view key) {
                EconomySettings economy = d.Economy();
                if (reader.Int32(key, economy.*Field)) d.SetEconomy(economy);
            }};
}

std::vector<GameDataKey> MakeKeys() {
    std::vector<GameDataKey> keys;
    keys.push_back({engine::json::BackingField("HiddenWordsFound"),
                    [](const GameData& d) { return ordered_json(d.Rewards().HiddenWordsFound()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::vector<std::string> words;
                        if (reader.StringList(key, words)) d.Rewards().SetHiddenWordsFound(std::move(words));
                    }});
    keys.push_back({"gameLevelsNames", [](const GameData& d) { return ordered_json(d.Classic().gameLevelsNames()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::vector<std::string> names;
                        if (reader.StringList(key, names)) d.Classic().SetGameLevelsNames(std::move(names));
                    }});
    keys.push_back(EconomyKey<&EconomySettings::NumberOfHintInsideTheHiddenWordReward>(
        "NumberOfHintInsideTheHiddenWordReward"));
    keys.push_back(EconomyKey<&EconomySettings::HintPrice>("HintPrice"));
    keys.push_back(EconomyKey<&EconomySettings::FreezeHintPrice>("FreezeHintPrice"));
    keys.push_back({engine::json::BackingField("LevelsCompleted"),
                    [](const GameData& d) { return ordered_json(d.Classic().LevelsCompleted()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        if (reader.Int32(key, value)) d.Classic().SetLevelsCompleted(value);
                    }});
    keys.push_back(EconomyKey<&EconomySettings::NumberOfcoinsInsideTheEndOfTheLevelGift>(
        "NumberOfcoinsInsideTheEndOfTheLevelGift"));
    keys.push_back(EconomyKey<&EconomySettings::NumberOfcoinsInRewardedVideoAdsInShop>(
        "NumberOfcoinsInRewardedVideoAdsInShop"));
    keys.push_back(EconomyKey<&EconomySettings::NumberOfcoinsToRewardWhenMultiplayerMatchIsWon>(
        "NumberOfcoinsToRewardWhenMultiplayerMatchIsWon"));
    keys.push_back(EconomyKey<&EconomySettings::CoinsToPlayMultyplayer>("CoinsToPlayMultyplayer"));
    keys.push_back(EconomyKey<&EconomySettings::NumberOfHiddenWordsToFind>("NumberOfHiddenWordsToFind"));
    keys.push_back({"currentLevelName", [](const GameData& d) { return ordered_json(d.Classic().currentLevelName()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::string name;
                        if (reader.String(key, name)) d.Classic().SetCurrentLevelName(std::move(name));
                    }});
    keys.push_back({"starsOwned", [](const GameData& d) { return ordered_json(d.Rewards().starsOwned()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        if (reader.Int32(key, value)) d.Rewards().SetStarsOwned(value);
                    }});
    keys.push_back({"levelCompleteStarsProgressionData",
                    [](const GameData& d) { return Reference(d.Rewards().levelCompleteStarsProgressionData()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t id = SharedRecordRegistry::kNone;
                        if (!reader.InstanceId(key, id)) return;
                        // There is one progression: whatever the file says, it is the one meant.
                        if (id != LevelCompleteStarsProgressionData::SharedInstanceId())
                            engine::Log::Info("game data: star progression reference " + std::to_string(id) +
                                              " taken as the shared progression");
                        d.Rewards().SetLevelCompleteStarsProgressionData(&LevelCompleteStarsProgressionData::Shared());
                    }});
    keys.push_back({"currentSelectedCategory",
                    [](const GameData& d) { return Reference(d.Modes().currentSelectedCategory()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t id = SharedRecordRegistry::kNone;
                        if (!reader.InstanceId(key, id)) return;
                        d.Modes().SetCurrentSelectedCategory(SharedRecordRegistry::Find<Category>(id));
                        // Categories register when their list is loaded; before that the choice reads as none.
                        if (!d.Modes().currentSelectedCategory() && id != SharedRecordRegistry::kNone)
                            engine::Log::Info("game data: category " + std::to_string(id) +
                                              " is not loaded; no category selected");
                    }});
    keys.push_back({"_coins", [](const GameData& d) { return ordered_json(d.Wallet().Coins()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t coins = 0;
                        // The coin labels hear of a balance that the file changed, and only then.
                        if (reader.Int32(key, coins) && coins != d.Wallet().Coins()) d.Wallet().SetCoins(coins);
                    }});
    return keys;
}

}  // namespace

const std::vector<GameDataKey>& GameDataKeys() {
    static const std::vector<GameDataKey> keys = MakeKeys();
    return keys;
}
