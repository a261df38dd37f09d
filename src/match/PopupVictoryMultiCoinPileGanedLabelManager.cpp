/*
 * Writes the reward amount into the label on its own game object: the plain reward at start, then
 * twice it when the doubling event arrives while the component is enabled.
 */
#include "match/PopupVictoryMultiCoinPileGanedLabelManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "events/MultiplayerEventManager.h"
#include "progress/GameData.h"

void PopupVictoryMultiCoinPileGanedLabelManager::Awake() { _gamedata = &GameData::Shared(); }

void PopupVictoryMultiCoinPileGanedLabelManager::OnEnable() {
    subscriptions_.Add(MultiplayerEventManager::UserDidGetDuolbeCoinsReward, [this] { ShowReward(true); });
}

void PopupVictoryMultiCoinPileGanedLabelManager::OnDisable() { subscriptions_.Clear(); }

void PopupVictoryMultiCoinPileGanedLabelManager::Start() { ShowReward(false); }

void PopupVictoryMultiCoinPileGanedLabelManager::ShowReward(bool doubled) {
    // Read from the economy on each call and held in 64 bits, so doubling a large 32-bit reward
    // does not overflow.
    const std::int64_t reward = _gamedata->Economy().NumberOfcoinsToRewardWhenMultiplayerMatchIsWon;
    if (auto* label = gameObject().GetComponent<engine::Label>())
        label->SetText("+ " + std::to_string(doubled ? 2 * reward : reward));
}
