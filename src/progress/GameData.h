#pragma once
// The player's record: coins, free hints and freezes, the economy's prices
// and rewards, the classic-level progress, the stars towards the next gift,
// the hidden words collected towards their reward and the category in play.
//
// One record per process (Shared()): created from its built-in asset, then
// enabled, so its handlers pay for hints and freezes and collect hidden words
// in every scene. Its saved part is "gamedata.json" (GameDataUtility); free
// hints, free freezes, wheel spins and the arcade best are held only for the
// process.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/events/Event.h"
#include "puzzle/LevelWord.h"

class Category;
class LevelCompleteStarsProgressionData;

class GameData {
public:
    static constexpr std::int32_t kWheelIterationsPerDay = 6;

    GameData() = default;
    ~GameData();
    // Handlers hold `this`: the record stays where it was made.
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The process-wide record: read from "GameData/GameData", the level list
    // and the star progression filled in when missing, then enabled.
    static GameData& Shared();
    static std::int32_t SharedInstanceId();

    // Fills what the asset left empty: the classic level names of the current
    // language, in playing order, and the single star progression.
    void CompleteOnCreation();

    // Subscribes the handlers below; a second call does nothing.
    void Enable();
    void Disable();
    bool IsEnabled() const { return subscriptions_.Size() > 0; }

    // Raised with the new value after every change of the balance concerned.
    engine::Event<std::int32_t> OnCoinValueChanged;
    engine::Event<std::int32_t> OnHintAvailableValueChanged;
    engine::Event<std::int32_t> OnHintFreezeAvailableValueChanged;
    engine::Event<std::int32_t> OnWheelAvailableValueChanged;

    std::vector<std::string> HiddenWordsFound;  // since the last hidden-words reward, in order found
    std::vector<std::string> gameLevelsNames;   // classic levels in playing order
    std::int32_t NumberOfHintInsideTheHiddenWordReward = 3;
    std::int32_t HintPrice = 50;
    std::int32_t FreezeHintPrice = 100;
    std::int32_t LevelsCompleted = 1;  // classic levels completed plus one
    std::int32_t NumberOfcoinsInsideTheEndOfTheLevelGift = 25;
    std::int32_t NumberOfcoinsInRewardedVideoAdsInShop = 50;
    std::int32_t NumberOfcoinsToRewardWhenMultiplayerMatchIsWon = 50;
    std::int32_t CoinsToPlayMultyplayer = 50;
    std::int32_t MaxLevelReachedInArcadeMode = 0;  // not saved
    std::int32_t NumberOfHiddenWordsToFind = 20;
    std::string currentLevelName;
    std::int32_t starsOwned = 0;  // towards the next star gift
    // Shared records, not owned; saved as {"instanceID": n}.
    LevelCompleteStarsProgressionData* levelCompleteStarsProgressionData = nullptr;
    static constexpr std::int32_t NumberOfLevelsToCompleteToUnlockTheCategoryMode = 4;
    Category* currentSelectedCategory = nullptr;

    // Balances. Setting one stores it and raises its change event.
    std::int32_t Coins() const { return _coins; }
    void SetCoins(std::int32_t value);
    std::int32_t NumberOfHints() const { return _numberOfHintsAvailable; }
    void SetNumberOfHints(std::int32_t value);
    std::int32_t NumberOfFreezeHints() const { return _numberOfFreezeHintsAvailable; }
    void SetNumberOfFreezeHints(std::int32_t value);
    // Refilled to 6 by the first read on a later day than the saved one
    // (once per day, however often it is read).
    std::int32_t WheelNumberOfIterationLeft();
    void SetWheelNumberOfIterationLeft(std::int32_t value);

    // "PEAR" in English, "MELA" in Italian.
    std::string TutorialFirstWordToFind() const;

    // Economy. Amounts are never negative; sums stop at the largest balance.
    bool CanAfford(std::int32_t price) const;
    bool CanAffordHint() const;    // a free hint or its price
    bool CanAffordFreeze() const;  // a free freeze or its price
    void AddCoins(std::int32_t amount);
    void AddHints(std::int32_t amount);
    void AddFreezeHints(std::int32_t amount);
    // Takes `price` coins when there are enough; false (nothing changes) otherwise.
    bool TrySpendCoins(std::int32_t price);

    // A classic level was completed: one more completed, the next level of the
    // list becomes current (after the last, the first again).
    void UserCompletedLevel();

    // Event handlers (subscribed while enabled). A hint or a freeze is paid with
    // a free one when held, else with its price; with neither it is refused
    // (logged) and nothing changes.
    void UsedDidUseFreezeButton();
    void UndiscoverLetterHintUsed();
    void UserDidFoundAHiddenWord(const LevelWord& word);
    void UserDidColletectHiddenWordsReward();

    // The saved form ("gamedata.json"), keys in declaration order.
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;

    enum class ReadResult {
        Rejected,     // not an object: nothing changed
        Read,         // every key present was used
        SkippedKeys,  // some keys held unusable values and were left alone (logged)
    };
    // Reads the keys present over the record; unknown keys are ignored.
    ReadResult ReadJsonOver(const nlohmann::json& object);
    ReadResult ReadJsonText(std::string_view text, std::string_view what);

private:
    std::int32_t _coins = 200;
    std::int32_t _numberOfHintsAvailable = 0;
    std::int32_t _numberOfFreezeHintsAvailable = 0;
    std::int32_t _wheelNumberOfIterationLeft = kWheelIterationsPerDay;
    std::optional<std::int64_t> _wheelRefilledOnDay;  // the day the spins were last refilled

    engine::Subscriptions subscriptions_;
};
