/*
 * Mirrors the wallet's coin total in a label. OnEnable subscribes to changes and OnDisable drops
 * the subscription, so a disabled counter is not repainted. Awake has to run before OnEnable and
 * Start, because both use _gamedata without a null check.
 */
#include "rewards/CoinLabelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "progress/GameData.h"

void CoinLabelManager::Awake() {
    _gamedata = &GameData::Shared();
    if (!_label) _label = gameObject().GetComponentInChildren<engine::Label>(true);
}

void CoinLabelManager::OnEnable() {
    changed_ = engine::Subscription(_gamedata->Wallet().OnCoinValueChanged, [this](std::int32_t coins) { Show(coins); });
    // Coins earned while hidden (a popup over a disabled counter) show on return.
    Show(_gamedata->Wallet().Coins());
}

void CoinLabelManager::OnDisable() { changed_.Reset(); }

void CoinLabelManager::Start() { Show(_gamedata->Wallet().Coins()); }

void CoinLabelManager::Show(std::int32_t coins) {
    if (engine::Label* label = _label.Get()) label->SetText(std::to_string(coins));
}
