/*
 * Works out how full each progress bar is and writes it to the images. Both calendar events lead
 * to Redraw, which updates the reward set in the shared month record, gathers the present fills
 * and lets MonthlyRewardRule::BarFills turn them into the new ones.
 */
#include "calendar/GiftBarManager.h"

#include "calendar/CalendarEventManager.h"
#include "calendar/Month.h"
#include "calendar/MonthlyRewardRule.h"
#include "calendar/MonthlyRewards.h"
#include "engine/ui/Image.h"

void GiftBarManager::Awake() { _month = &Month::Shared(); }

void GiftBarManager::OnEnable() {
    subscriptions_.Add(CalendarEventManager::MontDidLoad, [this] { Redraw(true); });
    subscriptions_.Add(CalendarEventManager::UserDidCollectAStar, [this] { Redraw(false); });
}

void GiftBarManager::OnDisable() { subscriptions_.Clear(); }

void GiftBarManager::Redraw(bool monthLoaded) {
    MonthlyRewards* rewards = _month->Rewards.get();
    if (!rewards) {
        for (const engine::Ref<engine::Image>& bar : _loadingBars)
            if (engine::Image* image = bar.Get()) image->SetFillAmount(0);
        return;
    }
    // The thresholds take the month's length, which a collected star does not change.
    if (monthLoaded)
        MonthlyRewardRule::SetThresholds(*rewards, CalendarDate::DaysInMonth(_month->TimeData.year, _month->TimeData.month));
    MonthlyRewardRule::UpdateStatuses(*rewards, _month->starsCollected);
    std::vector<float> fills;
    // An unset bar still adds a 0, so fills[i] keeps belonging to _loadingBars[i].
    for (const engine::Ref<engine::Image>& bar : _loadingBars) {
        engine::Image* image = bar.Get();
        // A new month starts its bars from empty.
        fills.push_back(image && !monthLoaded ? image->fillAmount() : 0.0f);
    }
    fills = MonthlyRewardRule::BarFills(*rewards, _month->starsCollected, std::move(fills));
    for (std::size_t i = 0; i < _loadingBars.size() && i < fills.size(); ++i)
        if (engine::Image* image = _loadingBars[i].Get()) image->SetFillAmount(fills[i]);
}
