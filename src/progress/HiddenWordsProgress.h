#pragma once
// How far the player's hidden words are towards their reward: the count
// collected over the target, 0 to 1 (more than the target reads as full).
// A target of 0 or less cannot be reached: it is refused (logged) and reads
// as 0 rather than dividing by it. Asked on events, never every frame.
class GameData;

namespace hiddenwords {

float Progress(const GameData& data);
// The target can be met: it is above 0 (a target of 0 or less is logged).
bool TargetUsable(const GameData& data);
// The reward is due: a usable target and at least that many words collected.
bool RewardDue(const GameData& data);

}  // namespace hiddenwords
