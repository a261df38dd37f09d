/*
 * Rewrites the label on each wallet event while enabled, reading the balance again instead of
 * using the event's value.
 */
#include "home/HomeCoinsLabelManager.h"

#include "progress/GameData.h"
#include "progress/PlayerWallet.h"

std::string HomeCoinsLabelManager::Text() const { return std::to_string(GameData::Shared().Wallet().Coins()); }

void HomeCoinsLabelManager::OnEnable() {
    changes_.Add(GameData::Shared().Wallet().OnCoinValueChanged, [this](std::int32_t) { Refresh(); });
    // Catches up with coins that changed while the label was disabled and not subscribed.
    Refresh();
}

void HomeCoinsLabelManager::OnDisable() { changes_.Clear(); }
