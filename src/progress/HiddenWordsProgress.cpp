/*
 * Measures the hidden words collected in the game data against the target set in its economy. Both
 * questions pass through TargetUsable first, so an unusable target is logged at each call.
 */
#include "progress/HiddenWordsProgress.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "progress/GameData.h"

namespace hiddenwords {

bool TargetUsable(const GameData& data) {
    const std::int32_t target = data.Economy().NumberOfHiddenWordsToFind;
    if (target > 0) return true;
    engine::Log::Error("hidden words: a target of " + std::to_string(target) + " words is refused");
    return false;
}

float Progress(const GameData& data) {
    if (!TargetUsable(data)) return 0;
    const auto found = static_cast<float>(data.Rewards().HiddenWordsFound().size());
    // With a target of 4, 3 words give 0.75 and 5 give 1.
    return std::clamp(found / static_cast<float>(data.Economy().NumberOfHiddenWordsToFind), 0.0f, 1.0f);
}

bool RewardDue(const GameData& data) {
    // The cast needs the check before it: a negative target would turn into a huge count.
    return TargetUsable(data) && data.Rewards().HiddenWordsFound().size() >=
                                     static_cast<std::size_t>(data.Economy().NumberOfHiddenWordsToFind);
}

}  // namespace hiddenwords
