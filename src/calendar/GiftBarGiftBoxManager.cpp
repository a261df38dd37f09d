/*
 * Draws one reward's gift box and passes a press on to be paid. Init stores the reward's index and
 * draws its threshold and payment, then Refresh draws whatever follows from the status. Collect
 * hands the index to MonthlyRewardCollector, which changes the status, and Refresh then shows the
 * outcome. The status lives in the shared month record, not in the box.
 */
#include "calendar/GiftBarGiftBoxManager.h"

#include "calendar/Month.h"
#include "calendar/MonthlyRewardCollector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/animations/PulseAnimation.h"

void GiftBarGiftBoxManager::Awake() {
    _month = &Month::Shared();
    if (!button) button = GetComponent<engine::Button>();
}

void GiftBarGiftBoxManager::OnEnable() {
    if (engine::Button* pressed = button.Get()) onPress_ = engine::Subscription(pressed->onClick, [this] { Collect(); });
}

void GiftBarGiftBoxManager::OnDisable() { onPress_.Reset(); }

// Awake has to run first: the closing Refresh reaches the reward through _month, which is null
// until then.
void GiftBarGiftBoxManager::Init(const MonthlyReward& reward, std::int32_t index) {
    index_ = index;
    if (engine::Label* label = _label.Get()) label->SetText(std::to_string(reward.NumberOfStarsToUnlock));
    const Collectable* first = reward.collectable.empty() ? nullptr : &reward.collectable.front();
    if (engine::Image* image = payPicture.Get()) {
        image->SetEnabled(first != nullptr);
        if (first) image->SetSprite(engine::Sprite::FromFile(first->image));
    }
    if (engine::Label* label = payLabel.Get())
        label->SetText(first ? "+" + std::to_string(first->quantity) : "");
    Refresh();
}

// Looks the reward up afresh on each call, so no pointer is kept into a set that a month load may
// replace. Null before Init, when index_ is -1, and when the index is past the current set.
const MonthlyReward* GiftBarGiftBoxManager::Reward() const {
    if (!_month->Rewards || index_ < 0 || static_cast<std::size_t>(index_) >= _month->Rewards->monthlyRewards.size())
        return nullptr;
    return &_month->Rewards->monthlyRewards[static_cast<std::size_t>(index_)];
}

void GiftBarGiftBoxManager::Refresh() {
    const MonthlyReward* reward = Reward();
    // A box without a reward is drawn as locked.
    const MonthlyReward::Status status = reward ? reward->status : MonthlyReward::Status::Locked;
    const bool ready = status == MonthlyReward::Status::Unlocked;
    const bool collected = status == MonthlyReward::Status::Collected;
    if (engine::Button* pressed = button.Get()) pressed->SetInteractable(ready);
    if (engine::GameObject* badge = readyBadge.Get()) {
        badge->SetActive(ready);
        // A gift waiting to be collected breathes.
        if (auto* pulse = badge->GetComponent<PulseAnimation>(); pulse && ready && !pulse->IsPulsing())
            pulse->StartInifiniteLoopWithPublicConfiguration();
    }
    if (engine::GameObject* badge = collectedBadge.Get()) badge->SetActive(collected);
    if (engine::Image* image = picture.Get()) {
        image->SetSprite(collected ? openPicture : shutPicture);
        image->SetColor({1, 1, 1, status == MonthlyReward::Status::Locked ? 0.55f : 1.0f});
    }
}

void GiftBarGiftBoxManager::Collect() {
    const MonthlyReward* reward = Reward();
    if (!reward || reward->status != MonthlyReward::Status::Unlocked) return;
    // No second payment from a second tap in the same frame.
    if (engine::Button* pressed = button.Get()) pressed->SetInteractable(false);
    MonthlyRewardCollector::Collect(*_month, index_);
    // Also enables the button again if the reward is still Unlocked, as when its mark could not be
    // saved.
    Refresh();
}
