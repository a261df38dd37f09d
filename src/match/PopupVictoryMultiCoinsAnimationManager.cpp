/*
 * Shows the coin pile when the popup starts and passes the collection on to it, reporting failure
 * so that the caller can pay the reward another way.
 */
#include "match/PopupVictoryMultiCoinsAnimationManager.h"

#include "engine/base/Log.h"
#include "rewards/CoinPileManager.h"

void PopupVictoryMultiCoinsAnimationManager::Start() {
    if (CoinPileManager* coins = pile.Get()) coins->Show();
}

bool PopupVictoryMultiCoinsAnimationManager::SpawnCoins(std::int32_t amount, std::function<void()> afterCredit) {
    CoinPileManager* coins = pile.Get();
    if (!coins) {
        engine::Log::Error("PopupVictoryMultiCoinsAnimationManager: no coin pile; the reward cannot be collected");
        return false;
    }
    // The pile's own refusal is returned unchanged.
    return coins->CollectCoins(amount, std::move(afterCredit));
}
