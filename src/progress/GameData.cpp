#include "progress/GameData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "events/EventManager.h"
#include "locale/CurrentLanguage.h"
#include "progress/Constants.h"
#include "progress/GameDataUtility.h"
#include "progress/LevelCompleteStarsProgressionData.h"
#include "progress/SharedRecordRegistry.h"
#include "wheel/TimeManagement.h"

namespace {

std::int32_t SaturatingAdd(std::int32_t value, std::int32_t amount) {
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

bool IsValidAmount(std::int32_t amount, std::string_view what) {
    if (amount >= 0) return true;
    engine::Log::Error("game data: a negative amount of " + std::string(what) + " (" + std::to_string(amount) +
                       ") is ignored");
    return false;
}

// Keys of "gamedata.json", in the order they are written.
struct Keys {
    std::string hiddenWordsFound = engine::json::BackingField("HiddenWordsFound");
    std::string hintReward = engine::json::BackingField("NumberOfHintInsideTheHiddenWordReward");
    std::string hintPrice = engine::json::BackingField("HintPrice");
    std::string freezePrice = engine::json::BackingField("FreezeHintPrice");
    std::string levelsCompleted = engine::json::BackingField("LevelsCompleted");
    std::string levelGift = engine::json::BackingField("NumberOfcoinsInsideTheEndOfTheLevelGift");
    std::string shopAd = engine::json::BackingField("NumberOfcoinsInRewardedVideoAdsInShop");
    std::string matchReward = engine::json::BackingField("NumberOfcoinsToRewardWhenMultiplayerMatchIsWon");
    std::string matchFee = engine::json::BackingField("CoinsToPlayMultyplayer");
    std::string hiddenWordsToFind = engine::json::BackingField("NumberOfHiddenWordsToFind");
};

const Keys& SavedKeys() {
    static const Keys keys;
    return keys;
}

// A 32-bit value of at least `min`.
void ReadAtLeast(engine::json::FieldReader& reader, std::string_view key, std::int32_t min, std::int32_t& value) {
    std::int64_t read = 0;
    if (reader.Integer(key, min, std::numeric_limits<std::int32_t>::max(), read)) value = static_cast<std::int32_t>(read);
}

// An empty list would leave no classic level to play, on this launch and, once
// saved back, on every later one: it is refused and the list held stays. (The
// built-in record is read while the list is still empty, to be filled after.)
void ReadLevelNames(engine::json::FieldReader& reader, std::vector<std::string>& names) {
    std::vector<std::string> read;
    if (!reader.StringList("gameLevelsNames", read)) return;
    if (read.empty() && !names.empty()) {
        reader.Skip("gameLevelsNames", "the list of classic levels is empty");
        return;
    }
    names = std::move(read);
}

nlohmann::ordered_json Reference(const void* record) {
    return nlohmann::ordered_json{{"instanceID", SharedRecordRegistry::IdOf(record)}};
}

}  // namespace

GameData::~GameData() {
    Disable();
    SharedRecordRegistry::Unregister(this);
}

GameData& GameData::Shared() {
    static GameData& shared = []() -> GameData& {
        static GameData record;
        if (auto text = engine::Resources::LoadText(Constants::GAME_DATA_RESOURCE))
            record.ReadJsonText(*text, Constants::GAME_DATA_RESOURCE);
        else
            engine::Log::Error("game data: the built-in record is missing; starting from the initial values");
        record.CompleteOnCreation();
        SharedRecordRegistry::Register(record, SharedInstanceId());
        record.Enable();
        return record;
    }();
    return shared;
}

std::int32_t GameData::SharedInstanceId() {
    static const std::int32_t id = SharedRecordRegistry::InstanceIdFor(Constants::GAME_DATA_RESOURCE);
    return id;
}

void GameData::CompleteOnCreation() {
    if (gameLevelsNames.empty())
        gameLevelsNames = GameDataUtility::GetLevelsNamesInPlayingOrder(GameDataUtility::GetLevelsPathBasedOnLanguage());
    if (!levelCompleteStarsProgressionData) levelCompleteStarsProgressionData = &LevelCompleteStarsProgressionData::Shared();
}

void GameData::Enable() {
    if (IsEnabled()) return;
    subscriptions_.Add(EventManager::UsedDidUseFreezeButton, [this] { UsedDidUseFreezeButton(); });
    subscriptions_.Add(EventManager::UserDidRequestFindUndiscoverLetter, [this] { UndiscoverLetterHintUsed(); });
    subscriptions_.Add(EventManager::UserDidFoundAHiddenWord,
                       [this](const LevelWord& word) { UserDidFoundAHiddenWord(word); });
    subscriptions_.Add(EventManager::UserDidColletectHiddenWordsReward, [this] { UserDidColletectHiddenWordsReward(); });
}

void GameData::Disable() { subscriptions_.Clear(); }

void GameData::SetCoins(std::int32_t value) {
    _coins = value;
    OnCoinValueChanged.Raise(_coins);
}

void GameData::SetNumberOfHints(std::int32_t value) {
    _numberOfHintsAvailable = value;
    OnHintAvailableValueChanged.Raise(_numberOfHintsAvailable);
}

void GameData::SetNumberOfFreezeHints(std::int32_t value) {
    _numberOfFreezeHintsAvailable = value;
    OnHintFreezeAvailableValueChanged.Raise(_numberOfFreezeHintsAvailable);
}

std::int32_t GameData::WheelNumberOfIterationLeft() {
    // Only the first read of a new day refills: until the day is saved again
    // (when the game goes to the background) every read sees a day passed.
    if (PelmorGames::TimeManagement::DayPassed(false) > 0) {
        const std::int64_t today = PelmorGames::TimeManagement::TodayNumber(true);
        if (_wheelRefilledOnDay != today) {
            _wheelRefilledOnDay = today;
            SetWheelNumberOfIterationLeft(kWheelIterationsPerDay);
        }
    }
    return _wheelNumberOfIterationLeft;
}

void GameData::SetWheelNumberOfIterationLeft(std::int32_t value) {
    _wheelNumberOfIterationLeft = value;
    OnWheelAvailableValueChanged.Raise(_wheelNumberOfIterationLeft);
}

std::string GameData::TutorialFirstWordToFind() const {
    return GameDataUtility::GetTutorialWordToFindBasedOnLanguage(CurrentLanguage::Get());
}

bool GameData::CanAfford(std::int32_t price) const { return price >= 0 && _coins >= price; }
bool GameData::CanAffordHint() const { return _numberOfHintsAvailable > 0 || CanAfford(HintPrice); }
bool GameData::CanAffordFreeze() const { return _numberOfFreezeHintsAvailable > 0 || CanAfford(FreezeHintPrice); }

void GameData::AddCoins(std::int32_t amount) {
    if (IsValidAmount(amount, "coins")) SetCoins(SaturatingAdd(_coins, amount));
}

void GameData::AddHints(std::int32_t amount) {
    if (IsValidAmount(amount, "hints")) SetNumberOfHints(SaturatingAdd(_numberOfHintsAvailable, amount));
}

void GameData::AddFreezeHints(std::int32_t amount) {
    if (IsValidAmount(amount, "freezes")) SetNumberOfFreezeHints(SaturatingAdd(_numberOfFreezeHintsAvailable, amount));
}

bool GameData::TrySpendCoins(std::int32_t price) {
    if (!CanAfford(price)) {
        engine::Log::Warning("game data: " + std::to_string(price) + " coins asked for, " + std::to_string(_coins) +
                             " held; nothing spent");
        return false;
    }
    SetCoins(_coins - price);
    return true;
}

void GameData::UserCompletedLevel() {
    LevelsCompleted = SaturatingAdd(LevelsCompleted, 1);
    if (gameLevelsNames.empty()) {
        engine::Log::Error("game data: no classic levels listed; the current level stays \"" + currentLevelName + "\"");
        return;
    }
    auto current = std::ranges::find(gameLevelsNames, currentLevelName);
    if (current == gameLevelsNames.end() || std::next(current) == gameLevelsNames.end())
        currentLevelName = gameLevelsNames.front();
    else
        currentLevelName = *std::next(current);
}

void GameData::UsedDidUseFreezeButton() {
    if (_numberOfFreezeHintsAvailable > 0) {
        SetNumberOfFreezeHints(_numberOfFreezeHintsAvailable - 1);
    } else if (!TrySpendCoins(FreezeHintPrice)) {
        engine::Log::Warning("game data: a freeze was used without a free freeze or its price");
    }
}

void GameData::UndiscoverLetterHintUsed() {
    if (_numberOfHintsAvailable > 0) {
        SetNumberOfHints(_numberOfHintsAvailable - 1);
    } else if (!TrySpendCoins(HintPrice)) {
        engine::Log::Warning("game data: a hint was used without a free hint or its price");
    }
}

void GameData::UserDidFoundAHiddenWord(const LevelWord& word) { HiddenWordsFound.push_back(word.Word); }

void GameData::UserDidColletectHiddenWordsReward() {
    AddHints(NumberOfHintInsideTheHiddenWordReward);
    HiddenWordsFound.clear();
}

nlohmann::ordered_json GameData::ToJson() const {
    const Keys& keys = SavedKeys();
    nlohmann::ordered_json out;
    out[keys.hiddenWordsFound] = HiddenWordsFound;
    out["gameLevelsNames"] = gameLevelsNames;
    out[keys.hintReward] = NumberOfHintInsideTheHiddenWordReward;
    out[keys.hintPrice] = HintPrice;
    out[keys.freezePrice] = FreezeHintPrice;
    out[keys.levelsCompleted] = LevelsCompleted;
    out[keys.levelGift] = NumberOfcoinsInsideTheEndOfTheLevelGift;
    out[keys.shopAd] = NumberOfcoinsInRewardedVideoAdsInShop;
    out[keys.matchReward] = NumberOfcoinsToRewardWhenMultiplayerMatchIsWon;
    out[keys.matchFee] = CoinsToPlayMultyplayer;
    out[keys.hiddenWordsToFind] = NumberOfHiddenWordsToFind;
    out["currentLevelName"] = currentLevelName;
    out["starsOwned"] = starsOwned;
    out["levelCompleteStarsProgressionData"] = Reference(levelCompleteStarsProgressionData);
    out["currentSelectedCategory"] = Reference(currentSelectedCategory);
    out["_coins"] = _coins;
    return out;
}

std::string GameData::ToJsonText() const { return engine::json::Write(ToJson()); }

GameData::ReadResult GameData::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string("game data: expected an object, found ") + object.type_name());
        return ReadResult::Rejected;
    }
    const Keys& keys = SavedKeys();
    engine::json::FieldReader reader(object, "game data");
    reader.StringList(keys.hiddenWordsFound, HiddenWordsFound);
    ReadLevelNames(reader, gameLevelsNames);
    // Counts, prices and rewards out of their range are refused like values
    // of the wrong type: a negative price would pay the player, a level
    // number below 1 would be shown as it is.
    ReadAtLeast(reader, keys.hintReward, 0, NumberOfHintInsideTheHiddenWordReward);
    ReadAtLeast(reader, keys.hintPrice, 0, HintPrice);
    ReadAtLeast(reader, keys.freezePrice, 0, FreezeHintPrice);
    ReadAtLeast(reader, keys.levelsCompleted, 1, LevelsCompleted);
    ReadAtLeast(reader, keys.levelGift, 0, NumberOfcoinsInsideTheEndOfTheLevelGift);
    ReadAtLeast(reader, keys.shopAd, 0, NumberOfcoinsInRewardedVideoAdsInShop);
    ReadAtLeast(reader, keys.matchReward, 0, NumberOfcoinsToRewardWhenMultiplayerMatchIsWon);
    ReadAtLeast(reader, keys.matchFee, 0, CoinsToPlayMultyplayer);
    ReadAtLeast(reader, keys.hiddenWordsToFind, 1, NumberOfHiddenWordsToFind);
    reader.String("currentLevelName", currentLevelName);
    ReadAtLeast(reader, "starsOwned", 0, starsOwned);

    std::int32_t id = SharedRecordRegistry::kNone;
    if (reader.InstanceId("levelCompleteStarsProgressionData", id)) {
        // There is one progression: whatever the file says, it is the one meant.
        LevelCompleteStarsProgressionData& progression = LevelCompleteStarsProgressionData::Shared();
        if (id != LevelCompleteStarsProgressionData::SharedInstanceId())
            engine::Log::Info("game data: star progression reference " + std::to_string(id) +
                              " taken as the shared progression");
        levelCompleteStarsProgressionData = &progression;
    }
    if (reader.InstanceId("currentSelectedCategory", id)) {
        currentSelectedCategory = SharedRecordRegistry::Find<Category>(id);
        // Categories register when their list is loaded; before that the choice reads as none.
        if (!currentSelectedCategory && id != SharedRecordRegistry::kNone)
            engine::Log::Info("game data: category " + std::to_string(id) + " is not loaded; no category selected");
    }

    const std::int32_t coinsBefore = _coins;
    ReadAtLeast(reader, "_coins", 0, _coins);
    if (_coins != coinsBefore) OnCoinValueChanged.Raise(_coins);
    return reader.SkippedKeys() > 0 ? ReadResult::SkippedKeys : ReadResult::Read;
}

GameData::ReadResult GameData::ReadJsonText(std::string_view text, std::string_view what) {
    std::optional<nlohmann::json> parsed = engine::json::Parse(text, what);
    return parsed ? ReadJsonOver(*parsed) : ReadResult::Rejected;
}
