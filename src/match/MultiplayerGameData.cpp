/*
 * Reads and writes the match's names and counters straight through the shared preferences. No copy
 * is held here, so each getter returns what is stored at that moment. The colours are converted
 * from their hex constants on each call.
 */
#include "match/MultiplayerGameData.h"

#include <limits>

#include "engine/storage/Preferences.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

engine::Color MultiplayerGameData::localPlayerColor() { return PelmorUtility::SetHexColor(kLocalPlayerHex); }
engine::Color MultiplayerGameData::botPlayerColor() { return PelmorUtility::SetHexColor(kBotPlayerHex); }

std::string MultiplayerGameData::UserNickname() {
    return engine::Preferences::Shared().GetString(ConstantsPlayerPrefs::USER_NICKNAME);
}

void MultiplayerGameData::SetUserNickname(const std::string& nickname) {
    engine::Preferences::Shared().SetString(ConstantsPlayerPrefs::USER_NICKNAME, nickname);
}

std::string MultiplayerGameData::BotName() {
    return engine::Preferences::Shared().GetString(ConstantsPlayerPrefs::BOT_NAME);
}

void MultiplayerGameData::SetBotName(const std::string& name) {
    engine::Preferences::Shared().SetString(ConstantsPlayerPrefs::BOT_NAME, name);
}

std::int32_t MultiplayerGameData::LossStreak() {
    return engine::Preferences::Shared().GetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW);
}

// A stored 4 becomes 3 after a win and 5 after a loss. From 0 or 1 a win gives 1, so once a match
// is recorded the value does not return to 0.
void MultiplayerGameData::RecordMatchResult(bool userWon) {
    // Widened to 64 bits so that adding 1 to the largest 32-bit value cannot overflow before the
    // clamp.
    const std::int64_t stored = LossStreak();
    std::int64_t streak = userWon ? stored - 1 : stored + 1;
    if (streak < 1) streak = 1;
    if (streak > std::numeric_limits<std::int32_t>::max()) streak = std::numeric_limits<std::int32_t>::max();
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MILTIPLAYER_LOSS_IN_A_RAW, static_cast<int>(streak));
}

std::int32_t MultiplayerGameData::MatchesPlayed() {
    return engine::Preferences::Shared().GetInt(ConstantsPlayerPrefs::MULTIPLAYER_MATCH_PLAYED);
}

void MultiplayerGameData::CountMatchStarted() {
    const std::int32_t played = MatchesPlayed();
    // At the 32-bit maximum the count stays put, since adding 1 would overflow.
    if (played == std::numeric_limits<std::int32_t>::max()) return;
    engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::MULTIPLAYER_MATCH_PLAYED, played + 1);
}
