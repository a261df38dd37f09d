/*
 * Pays out the reward of a won match once and then offers the next match. A doubling event may
 * arrive first and only sets a flag; pressing get fixes the amount and starts the coin flight.
 * Whether the coins fly or the reward is credited directly, both paths end in AfterCredit, which
 * swaps the popups after a delay.
 */
#include "match/PopupVictoryManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "events/MultiplayerEventManager.h"
#include "match/ClickBinding.h"
#include "match/PopuoVictoryDubleRewardButton.h"
#include "match/PopupVictoryMultiCoinsAnimationManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/PopupManager.h"

void PopupVictoryManager::Awake() {
    _gd = &GameData::Shared();
    matchui::BindClick(getButton.Get(), *this, &PopupVictoryManager::OnGetRewardPressed);
}

void PopupVictoryManager::OnEnable() {
    // The handler captures the bare object, so the subscription must be cleared in OnDisable and
    // not outlive the popup.
    subscriptions_.Add(MultiplayerEventManager::UserDidGetDuolbeCoinsReward, [this] { OnDoubled(); });
}

void PopupVictoryManager::OnDisable() { subscriptions_.Clear(); }

void PopupVictoryManager::Start() { _numberOfCoinsToStart = _gd->Wallet().Coins(); }

void PopupVictoryManager::OnDoubled() {
    // Too late once collecting has begun: the amount is settled.
    if (_collecting) return;
    userDidDoubleReward_ = true;
    if (PopuoVictoryDubleRewardButton* plus = plusCoinsButton.Get()) plus->Withdraw();
}

void PopupVictoryManager::OnGetRewardPressed() {
    if (_collecting) return;
    // Set first, as it settles the amount: a second tap returns above, and a doubling event that
    // comes later is ignored by OnDoubled.
    _collecting = true;
    if (engine::Button* get = getButton.Get()) get->SetInteractable(false);
    if (PopuoVictoryDubleRewardButton* plus = plusCoinsButton.Get()) plus->Withdraw();

    const std::int64_t reward = _gd->Economy().NumberOfcoinsToRewardWhenMultiplayerMatchIsWon;
    // Doubled in 64 bits and then narrowed to the wallet's 32-bit amount: a reward of 50 gives 100
    // when doubled.
    const auto amount = static_cast<std::int32_t>(userDidDoubleReward_ ? 2 * reward : reward);
    const engine::Ref<PopupVictoryManager> self(this);
    PopupVictoryMultiCoinsAnimationManager* burst = _multiCoinsAnimationManager.Get();
    // When SpawnCoins returns true, the coin flight credits and saves the amount itself before
    // calling back. Adding it here as well would pay twice, so the wallet is touched only in the
    // failure branch.
    if (!burst || !burst->SpawnCoins(amount, [self] {
            if (PopupVictoryManager* popup = self.Get()) popup->AfterCredit();
        })) {
        // No coins can fly: the reward is still the player's.
        engine::Log::Error("PopupVictoryManager: the coins cannot fly; the reward is credited at once");
        _gd->Wallet().AddCoins(amount);
        GameDataUtility::SaveGameData(*_gd);
        AfterCredit();
    }
}

void PopupVictoryManager::AfterCredit() {
    _credited = true;
    Invoke("NextMatchOffer", kNextPopupDelaySeconds, [this] {
        PopupManager::Instance().ClosePopup(*this, true);
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_MULTIPLAYER_PAY,
                                           {.animation = Animation::RigtoToLefet, .duration = kNextPopupSeconds});
    });
}

void PopupVictoryManager::Describe(nlohmann::json& out) const {
    Popup::Describe(out);
    out["coinsToStart"] = _numberOfCoinsToStart;
    out["doubled"] = userDidDoubleReward_;
    out["collecting"] = _collecting;
    out["credited"] = _credited;
}
