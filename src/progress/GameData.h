#pragma once
// The player's record, made of one part per concern:
//   Wallet()   coins, free hints and free freezes, their change events;
//   Economy()  prices and rewards from the built-in asset (read only);
//   Classic()  the classic-level list, the current level, levels completed;
//   Wheel()    the wheel spins left today and their daily refill;
//   Rewards()  stars towards the star gift, hidden words towards theirs;
//   Modes()    the arcade best and the category in play.
//
// One record per process (Shared()): created from its built-in asset, then
// enabled, so its handlers pay for hints and freezes and collect hidden words
// in every scene. Its saved form is "gamedata.json" (GameDataUtility), one
// key per saved field in the order of GameDataKeys() (free hints, freezes and
// the arcade best included); the wheel's spins live in the preferences with
// the day they belong to.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/events/Event.h"
#include "progress/ClassicProgress.h"
#include "progress/EconomySettings.h"
#include "progress/ModesProgress.h"
#include "progress/PlayerWallet.h"
#include "progress/RewardProgress.h"
#include "progress/WheelSpins.h"
#include "puzzle/LevelWord.h"

class GameData {
public:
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

    PlayerWallet& Wallet() { return wallet_; }
    const PlayerWallet& Wallet() const { return wallet_; }
    const EconomySettings& Economy() const { return economy_; }
    // Replaces every price and reward at once: reading the record, or a test.
    void SetEconomy(const EconomySettings& economy) { economy_ = economy; }
    ClassicProgress& Classic() { return classic_; }
    const ClassicProgress& Classic() const { return classic_; }
    WheelSpins& Wheel() { return wheel_; }
    RewardProgress& Rewards() { return rewards_; }
    const RewardProgress& Rewards() const { return rewards_; }
    ModesProgress& Modes() { return modes_; }
    const ModesProgress& Modes() const { return modes_; }

    // "PEAR" in English, "MELA" in Italian.
    std::string TutorialFirstWordToFind() const;

    // A free one held, or its price in coins.
    bool CanAffordHint() const { return wallet_.CanAffordHint(economy_.HintPrice); }
    bool CanAffordFreeze() const { return wallet_.CanAffordFreeze(economy_.FreezeHintPrice); }

    // Event handlers (subscribed while enabled). A hint or a freeze is paid with
    // a free one when held, else with its price; with neither it is refused
    // (logged) and nothing changes.
    void UsedDidUseFreezeButton();
    void UndiscoverLetterHintUsed();
    void UserDidFoundAHiddenWord(const LevelWord& word);
    void UserDidColletectHiddenWordsReward();
    // Takes the selected category's price and unlocks it, once: a locked
    // category the coins cover; anything else changes nothing (logged).
    // Both files are saved at once.
    void UserDidUnlockCategory();

    // The saved form ("gamedata.json"), keys in the order of GameDataKeys().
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
    PlayerWallet wallet_;
    EconomySettings economy_;
    ClassicProgress classic_;
    WheelSpins wheel_;
    RewardProgress rewards_;
    ModesProgress modes_;

    engine::Subscriptions subscriptions_;
};
