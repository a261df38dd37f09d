/*
 * Pays one unlocked reward and records that it was collected. The order is check, save the mark,
 * change the status, pay, save the game; a failed check or mark save returns false before anything
 * is paid.
 */
#include "calendar/MonthlyRewardCollector.h"

#include <vector>

#include "calendar/CalendarDataUtility.h"
#include "calendar/Month.h"
#include "calendar/MonthlyRewards.h"
#include "engine/base/Log.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"

bool MonthlyRewardCollector::Collect(Month& month, std::int32_t index) {
    if (!month.Rewards || index < 0 || static_cast<std::size_t>(index) >= month.Rewards->monthlyRewards.size()) {
        engine::Log::Error("Calendar: there is no reward " + std::to_string(index) + " to collect");
        return false;
    }
    std::vector<MonthlyReward>& rewards = month.Rewards->monthlyRewards;
    MonthlyReward& reward = rewards[static_cast<std::size_t>(index)];
    if (reward.status != MonthlyReward::Status::Unlocked) {
        engine::Log::Warning("Calendar: reward " + std::to_string(index) + " is not ready to collect");
        return false;
    }
    std::vector<std::int32_t> collected;
    // The saved list is the whole month's, not just the new entry: with reward 0 collected earlier
    // and 1 being collected now, it is {0, 1}.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i].status == MonthlyReward::Status::Collected || i == static_cast<std::size_t>(index))
            collected.push_back(static_cast<std::int32_t>(i));
    // On failure the status stays Unlocked, so the reward can be tried again.
    if (!CalendarDataUtility::SaveCollectedRewards(month.TimeData.year, month.TimeData.month, collected)) {
        engine::Log::Error("Calendar: reward " + std::to_string(index) + " not paid: its mark could not be saved");
        return false;
    }
    reward.status = MonthlyReward::Status::Collected;

    GameData& record = GameData::Shared();
    // An unknown id is passed over with a warning; the other items are still paid.
    for (const Collectable& item : reward.collectable) {
        if (item.id == kCoins) record.Wallet().AddCoins(item.quantity);
        else if (item.id == kHints) record.Wallet().AddHints(item.quantity);
        else engine::Log::Warning("Calendar: a reward pays \"" + item.id + "\", which the game does not know");
    }
    GameDataUtility::SaveGameData();
    return true;
}
