/*
 * Works directly on the reward list the caller passes in and holds no state between calls.
 * SetThresholds has to run before UpdateStatuses, which compares against those thresholds.
 * BarFills reads both the thresholds and the resulting statuses, so it gives a current picture
 * only after the other two.
 */
#include "calendar/MonthlyRewardRule.h"

#include <algorithm>

#include "calendar/MonthlyRewards.h"
#include "engine/base/Log.h"

void MonthlyRewardRule::SetThresholds(MonthlyRewards& rewards, std::int32_t daysInMonth) {
    auto& list = rewards.monthlyRewards;
    if (list.size() < MonthlyRewards::kMinimumRewards) {
        engine::Log::Error("Calendar: monthly rewards with fewer than four entries; thresholds left alone");
        return;
    }
    // For 31 days the most is 93 stars, so the thresholds become 31, 61 (93 x 0.66 = 61.38, cut)
    // and 93.
    const std::int32_t most = 3 * daysInMonth;
    list[1].NumberOfStarsToUnlock = most / 3;
    list[2].NumberOfStarsToUnlock = static_cast<std::int32_t>(static_cast<float>(most) * 0.66f);
    list[3].NumberOfStarsToUnlock = most;
}

void MonthlyRewardRule::UpdateStatuses(MonthlyRewards& rewards, std::int32_t starsCollected) {
    for (MonthlyReward& reward : rewards.monthlyRewards)
        if (reward.status == MonthlyReward::Status::Locked && reward.NumberOfStarsToUnlock <= starsCollected)
            reward.status = MonthlyReward::Status::Unlocked;
}

std::vector<float> MonthlyRewardRule::BarFills(const MonthlyRewards& rewards, std::int32_t starsCollected,
                                               std::vector<float> fills) {
    const auto& list = rewards.monthlyRewards;
    // Existing fills survive the resize; new places start empty.
    fills.resize(list.size(), 0.0f);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].status != MonthlyReward::Status::Locked) fills[i] = 1.0f;
    const auto locked = std::ranges::find_if(list, [](const MonthlyReward& r) { return r.status == MonthlyReward::Status::Locked; });
    if (locked == list.end()) return fills;
    const auto j = static_cast<std::size_t>(locked - list.begin());
    // The first reward counts from zero. With thresholds 31 and 61 and 40 stars collected, the bar
    // shows (40 - 31) / 30 = 0.3.
    const std::int32_t lower = j == 0 ? 0 : list[j - 1].NumberOfStarsToUnlock;
    const std::int32_t span = list[j].NumberOfStarsToUnlock - lower;
    // A zero span would divide by zero below.
    if (span <= 0) {
        engine::Log::Error("Calendar: reward " + std::to_string(j) + " opens at " +
                           std::to_string(list[j].NumberOfStarsToUnlock) + " stars, not above the one before (" +
                           std::to_string(lower) + "); its bar is left alone");
        return fills;
    }
    fills[j] = std::clamp(static_cast<float>(starsCollected - lower) / static_cast<float>(span), 0.0f, 1.0f);
    return fills;
}
