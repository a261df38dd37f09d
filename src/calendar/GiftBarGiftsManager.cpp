/*
 * Keeps the row of gift boxes in step with the month's rewards. A month load sets thresholds, then
 * statuses, then draws the boxes; a collected star only updates statuses and refreshes. Both paths
 * work on the reward set held by the shared month record.
 */
#include "calendar/GiftBarGiftsManager.h"

#include "calendar/CalendarDate.h"
#include "calendar/CalendarEventManager.h"
#include "calendar/GiftBarGiftBoxManager.h"
#include "calendar/Month.h"
#include "calendar/MonthlyRewardRule.h"
#include "calendar/MonthlyRewards.h"
#include "engine/core/GameObject.h"

void GiftBarGiftsManager::Awake() { _month = &Month::Shared(); }

void GiftBarGiftsManager::OnEnable() {
    subscriptions_.Add(CalendarEventManager::MontDidLoad, [this] { MontDidLoad(); });
    subscriptions_.Add(CalendarEventManager::UserDidCollectAStar, [this] { UserDidCollectAStar(); });
}

void GiftBarGiftsManager::OnDisable() { subscriptions_.Clear(); }

void GiftBarGiftsManager::MontDidLoad() {
    MonthlyRewards* rewards = _month->Rewards.get();
    // Boxes beyond the rewards are hidden: with 5 boxes and 3 rewards, boxes 0 to 2 show and 3 and
    // 4 do not. Without a reward set none shows.
    for (std::size_t i = 0; i < gifts.size(); ++i)
        if (GiftBarGiftBoxManager* box = gifts[i].Get()) box->gameObject().SetActive(rewards && i < rewards->monthlyRewards.size());
    if (!rewards) return;
    MonthlyRewardRule::SetThresholds(*rewards, CalendarDate::DaysInMonth(_month->TimeData.year, _month->TimeData.month));
    // Statuses are judged against the thresholds, so those must be set first, and Init draws from
    // both.
    MonthlyRewardRule::UpdateStatuses(*rewards, _month->starsCollected);
    for (std::size_t i = 0; i < gifts.size() && i < rewards->monthlyRewards.size(); ++i)
        if (GiftBarGiftBoxManager* box = gifts[i].Get()) box->Init(rewards->monthlyRewards[i], static_cast<std::int32_t>(i));
}

void GiftBarGiftsManager::UserDidCollectAStar() {
    MonthlyRewards* rewards = _month->Rewards.get();
    if (!rewards) return;
    MonthlyRewardRule::UpdateStatuses(*rewards, _month->starsCollected);
    for (const engine::Ref<GiftBarGiftBoxManager>& gift : gifts)
        if (GiftBarGiftBoxManager* box = gift.Get()) box->Refresh();
}
