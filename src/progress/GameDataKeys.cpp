/*
 * Defines how each saved field of the player record is written to JSON and read back. Every entry
 * pairs a name with two functions: one takes the value from the part of the record that holds it,
 * the other checks the incoming value and passes it to that part's setter. Readers load into a
 * local variable first and call the setter only when the reader accepts the value, so a missing or
 * damaged key leaves the field as it was. References to other records are saved as registry ids.
 * GameData walks the finished table for both directions, so its order is the order in the file.
 */
#include "progress/GameDataKeys.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "progress/GameData.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "progress/SharedRecordRegistry.h"

namespace {

using engine::json::FieldReader;
using nlohmann::ordered_json;

// A pointer means nothing in the next run, so the link is saved as an object holding the
// registry's id for the record.
ordered_json Reference(const void* record) { return ordered_json{{"instanceID", SharedRecordRegistry::IdOf(record)}}; }

// Counts, prices and rewards out of their range are refused like values of
// the wrong type: a negative price would pay the player, a level number
// below 1 would be shown as it is.
bool ReadAtLeast(FieldReader& reader, std::string_view key, std::int32_t min, std::int32_t& value) {
    // Read into 64 bits so that a number too large for the field is refused and not wrapped:
    // 3000000000 is above the 32-bit maximum and leaves the value alone, where a bare cast would
    // give -1294967296.
    std::int64_t read = 0;
    if (!reader.Integer(key, min, std::numeric_limits<std::int32_t>::max(), read)) return false;
    // The cast cannot lose anything, as the reader has already held the number between min and the
    // 32-bit maximum.
    value = static_cast<std::int32_t>(read);
    return true;
}

// Makes the entry for one price or reward. The field is a template argument and not a parameter
// because GameDataKey holds plain function pointers, and only lambdas that capture nothing convert
// to those. Min is the lowest value accepted from the file.
template <std::int32_t EconomySettings::*Field, std::int32_t Min = 0>
GameDataKey EconomyKey(std::string_view property) {
    return {engine::json::BackingField(property),
            [](const GameData& d) { return ordered_json(d.Economy().*Field); },
            [](GameData& d, FieldReader& reader, std::string_view key) {
                // The economy can only be replaced whole, so one field is changed in a copy and
                // the copy put back; the other prices keep their values. When the number is
                // refused, the copy is dropped.
                EconomySettings economy = d.Economy();
                if (ReadAtLeast(reader, key, Min, economy.*Field)) d.SetEconomy(economy);
            }};
}

// The order of these calls is the order of the keys in the file. The lambdas must stay free of
// captures, or they would no longer fit the function pointers of GameDataKey.
std::vector<GameDataKey> MakeKeys() {
    std::vector<GameDataKey> keys;
    keys.push_back({engine::json::BackingField("HiddenWordsFound"),
                    [](const GameData& d) { return ordered_json(d.Rewards().HiddenWordsFound()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::vector<std::string> words;
                        // Replaces the words held and does not add to them, so reading the same
                        // file twice gives the same list.
                        if (reader.StringList(key, words)) d.Rewards().SetHiddenWordsFound(std::move(words));
                    }});
    keys.push_back({"gameLevelsNames", [](const GameData& d) { return ordered_json(d.Classic().gameLevelsNames()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::vector<std::string> names;
                        if (!reader.StringList(key, names)) return;
                        // An empty list would leave no classic level to play, on this launch and, once
                        // saved back, on every later one: it is refused and the list held stays. (The
                        // built-in record is read while the list is still empty, to be filled after.)
                        if (names.empty() && !d.Classic().gameLevelsNames().empty()) {
                            // Skip makes the reader count this key as unusable although it is a
                            // proper list, so ReadJsonOver reports SkippedKeys and the caller can
                            // tell that the file was not fully used.
                            reader.Skip(key, "the list of classic levels is empty");
                            return;
                        }
                        d.Classic().SetGameLevelsNames(std::move(names));
                    }});
    keys.push_back(EconomyKey<&EconomySettings::NumberOfHintInsideTheHiddenWordReward>(
        "NumberOfHintInsideTheHiddenWordReward"));
    keys.push_back(EconomyKey<&EconomySettings::HintPrice>("HintPrice"));
    keys.push_back(EconomyKey<&EconomySettings::FreezeHintPrice>("FreezeHintPrice"));
    keys.push_back({engine::json::BackingField("LevelsCompleted"),
                    [](const GameData& d) { return ordered_json(d.Classic().LevelsCompleted()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        // The lowest value is 1 here: a file holding 0 is refused and the number
                        // already held stays.
                        if (ReadAtLeast(reader, key, 1, value)) d.Classic().SetLevelsCompleted(value);
                    }});
    keys.push_back(EconomyKey<&EconomySettings::NumberOfcoinsInsideTheEndOfTheLevelGift>(
        "NumberOfcoinsInsideTheEndOfTheLevelGift"));
    keys.push_back(EconomyKey<&EconomySettings::NumberOfcoinsInRewardedVideoAdsInShop>(
        "NumberOfcoinsInRewardedVideoAdsInShop"));
    keys.push_back(EconomyKey<&EconomySettings::NumberOfcoinsToRewardWhenMultiplayerMatchIsWon>(
        "NumberOfcoinsToRewardWhenMultiplayerMatchIsWon"));
    keys.push_back(EconomyKey<&EconomySettings::CoinsToPlayMultyplayer>("CoinsToPlayMultyplayer"));
    // The only economy value with a minimum of 1: a target of 0 would be reached before a single
    // hidden word was found.
    keys.push_back(EconomyKey<&EconomySettings::NumberOfHiddenWordsToFind, 1>("NumberOfHiddenWordsToFind"));
    keys.push_back({"currentLevelName", [](const GameData& d) { return ordered_json(d.Classic().currentLevelName()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::string name;
                        // Taken as it is, without checking that the name is in the list of classic
                        // levels.
                        if (reader.String(key, name)) d.Classic().SetCurrentLevelName(std::move(name));
                    }});
    keys.push_back({"starsOwned", [](const GameData& d) { return ordered_json(d.Rewards().starsOwned()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        if (ReadAtLeast(reader, key, 0, value)) d.Rewards().SetStarsOwned(value);
                    }});
    keys.push_back({"levelCompleteStarsProgressionData",
                    [](const GameData& d) { return Reference(d.Rewards().levelCompleteStarsProgressionData()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t id = SharedRecordRegistry::kNone;
                        // With the key absent or unusable the progression already held is kept;
                        // the replacement below happens only for a reference that could be read.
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
                        // The result is stored even when nothing is registered under the id, so a
                        // category selected before the read is cleared and not left standing in
                        // for the one the file names.
                        d.Modes().SetCurrentSelectedCategory(SharedRecordRegistry::Find<Category>(id));
                        // Categories register when their list is loaded; before that the choice reads as none.
                        if (!d.Modes().currentSelectedCategory() && id != SharedRecordRegistry::kNone)
                            engine::Log::Info("game data: category " + std::to_string(id) +
                                              " is not loaded; no category selected");
                    }});
    keys.push_back({"_coins", [](const GameData& d) { return ordered_json(d.Wallet().Coins()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        // The 0 is never taken for a balance: the comparison and the setter are
                        // reached only after a successful read. With 120 coins held and 120 in the
                        // file, SetCoins is not called.
                        std::int32_t coins = 0;
                        // The coin labels hear of a balance that the file changed, and only then.
                        if (ReadAtLeast(reader, key, 0, coins) && coins != d.Wallet().Coins())
                            d.Wallet().SetCoins(coins);
                    }});
    // Kept only in memory at first; saved after "_coins" so a relaunch keeps the free hints and
    // freezes the player earned and the arcade best the home screen shows. Files written before
    // them simply lack the keys and keep the values held.
    keys.push_back({"_numberOfHintsAvailable", [](const GameData& d) { return ordered_json(d.Wallet().NumberOfHints()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        // The same test as for the coins: an equal count is not set again, so
                        // reading a file that changes nothing stays silent.
                        if (ReadAtLeast(reader, key, 0, value) && value != d.Wallet().NumberOfHints())
                            d.Wallet().SetNumberOfHints(value);
                    }});
    keys.push_back({"_numberOfFreezeHintsAvailable",
                    [](const GameData& d) { return ordered_json(d.Wallet().NumberOfFreezeHints()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        if (ReadAtLeast(reader, key, 0, value) && value != d.Wallet().NumberOfFreezeHints())
                            d.Wallet().SetNumberOfFreezeHints(value);
                    }});
    keys.push_back({engine::json::BackingField("MaxLevelReachedInArcadeMode"),
                    [](const GameData& d) { return ordered_json(d.Modes().MaxLevelReachedInArcadeMode()); },
                    [](GameData& d, FieldReader& reader, std::string_view key) {
                        std::int32_t value = 0;
                        // Set without comparing first, so a lower level in the file replaces a
                        // higher one held; the file's value wins over the record's.
                        if (ReadAtLeast(reader, key, 0, value)) d.Modes().SetMaxLevelReachedInArcadeMode(value);
                    }});
    return keys;
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid and writing and
// reading see the same entries in the same order.
const std::vector<GameDataKey>& GameDataKeys() {
    static const std::vector<GameDataKey> keys = MakeKeys();
    return keys;
}
