#pragma once
// Pays an opened monthly reward, once.
//
// The reward is marked collected and that mark saved in the month's reward
// file before anything is paid, so neither a second tap nor a restart can
// pay it again; then its coins or hints go to the wallet and the player
// record is saved at once. A reward that is locked, already collected, or
// whose mark cannot be saved pays nothing (logged).
#include <cstdint>

class Month;

namespace MonthlyRewardCollector {

// Collectable ids the wallet knows.
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kHints = "hints";

// True when the reward at `index` of the loaded month was paid now.
bool Collect(Month& month, std::int32_t index);

}  // namespace MonthlyRewardCollector
