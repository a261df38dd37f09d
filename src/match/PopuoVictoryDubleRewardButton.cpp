/*
 * Offers the doubled match reward for watching an ad. Start shows the amount, and an earned reward
 * is announced as an event before the button's object is destroyed. Awake must run first, since
 * Start reads the economy through gd.
 */
#include "match/PopuoVictoryDubleRewardButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/MultiplayerEventManager.h"
#include "progress/GameData.h"

void PopuoVictoryDubleRewardButton::Awake() { gd = &GameData::Shared(); }

void PopuoVictoryDubleRewardButton::Start() {
    RewardedButton::Start();
    // Widened before doubling, so a large reward cannot overflow 32 bits.
    if (engine::Label* label = _label.Get())
        label->SetText("+" + std::to_string(2 * static_cast<std::int64_t>(
                                                    gd->Economy().NumberOfcoinsToRewardWhenMultiplayerMatchIsWon)));
}

void PopuoVictoryDubleRewardButton::GetMoneyWithAds() { OnButtonTap(); }

void PopuoVictoryDubleRewardButton::Withdraw() {
    _withdrawn = true;
    // A later ad load must not light it up again.
    SetAutoHandleInteractableStatus(false);
    if (engine::Button* button = ButtonComponent()) button->SetInteractable(false);
}

void PopuoVictoryDubleRewardButton::OnHandleUserEarnedReward() {
    // Pays at most once, and not after Withdraw, even if an ad finishes later.
    if (_rewarded || _withdrawn) return;
    _rewarded = true;
    MultiplayerEventManager::CallUserDidGetDuolbeCoinsReward();
    engine::Destroy(&gameObject());
}
