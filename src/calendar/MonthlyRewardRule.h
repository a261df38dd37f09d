#pragma once
// How a month's rewards open as its stars are collected. With D days in the
// month and S = 3 x D stars at most: reward 1 opens at S / 3 (D), reward 2 at
// S x 0.66 (single precision, truncated), reward 3 at S; reward 0 keeps its
// asset's threshold. Any locked reward whose threshold is at most the stars
// collected opens; opened rewards never lock again.
#include <cstdint>
#include <vector>

struct MonthlyRewards;

namespace MonthlyRewardRule {

void SetThresholds(MonthlyRewards& rewards, std::int32_t daysInMonth);
void UpdateStatuses(MonthlyRewards& rewards, std::int32_t starsCollected);

// The progress bars, one per reward in order, from `fills` as they stand:
// every reward that is not locked has a full bar; the first locked one shows
// its way from the previous threshold to its own; those after it keep their
// fill. A locked reward whose span is not positive (authored thresholds out
// of order) is logged and its bar left alone.
std::vector<float> BarFills(const MonthlyRewards& rewards, std::int32_t starsCollected, std::vector<float> fills);

}  // namespace MonthlyRewardRule
