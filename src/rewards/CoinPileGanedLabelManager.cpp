/*
 * Writes the end-of-level coin gift as text such as "+ 25", and rewrites it at twice the amount
 * when the doubling event arrives while the label is enabled.
 */
#include "rewards/CoinPileGanedLabelManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "events/EventManager.h"
#include "progress/GameData.h"

std::string CoinPileGanedLabelManager::Format(std::int64_t amount) { return "+ " + std::to_string(amount); }

void CoinPileGanedLabelManager::Awake() { _gamedata = &GameData::Shared(); }

void CoinPileGanedLabelManager::OnEnable() {
    doubled_ = engine::Subscription(EventManager::UserdDoubledTheCoinsReward, [this] { UserdDoubledTheCoinsReward(); });
}

void CoinPileGanedLabelManager::OnDisable() { doubled_.Reset(); }

void CoinPileGanedLabelManager::Start() { Show(_gamedata->Economy().NumberOfcoinsInsideTheEndOfTheLevelGift); }

void CoinPileGanedLabelManager::UserdDoubledTheCoinsReward() {
    // Widened to 64 bits before the multiplication, so a large gift does not overflow. The stored
    // gift is doubled, not the number on the label.
    Show(std::int64_t{_gamedata->Economy().NumberOfcoinsInsideTheEndOfTheLevelGift} * 2);
}

void CoinPileGanedLabelManager::Show(std::int64_t amount) {
    if (engine::Label* label = gameObject().GetComponent<engine::Label>()) label->SetText(Format(amount));
}
