#pragma once
// The match's shared settings: the two players' colours and the names and
// counters kept in the preferences (the player's nickname, the loss streak
// that sets the opponent's pace, the matches started).
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

class MultiplayerGameData {
public:
    MultiplayerGameData() = delete;

    static constexpr const char* kLocalPlayerHex = "#C4DFAA";
    static constexpr const char* kBotPlayerHex = "#ABC9FF";
    static engine::Color localPlayerColor();
    static engine::Color botPlayerColor();

    // "UserNickname"; empty when absent.
    static std::string UserNickname();
    static void SetUserNickname(const std::string& nickname);

    // "BotName": the opponent of the current match; empty when absent.
    static std::string BotName();
    static void SetBotName(const std::string& name);

    // "MiltiplayerLossInARaw": +1 per lost match, -1 per won one, never
    // stored below 1; 0 until a match has finished.
    static std::int32_t LossStreak();
    // Stores the streak after a match: won lowers it, lost raises it.
    static void RecordMatchResult(bool userWon);

    // "MULTIPLAYER_MATCHPLAYED": matches started.
    static std::int32_t MatchesPlayed();
    static void CountMatchStarted();
};
