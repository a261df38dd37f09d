#pragma once
// The result popup's coin burst: the pile of coins shown when the popup
// starts (its sparkle plays once), which at collection bursts, fades and
// sends its coins to the coin counter (the rewards' CoinPileManager does
// the burst, the fade and the flight).
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CoinPileManager;

class PopupVictoryMultiCoinsAnimationManager : public engine::Component {
public:
    engine::Ref<CoinPileManager> pile;

    // Burst and flight; `amount` coins are credited (and saved) just before
    // the transfer is reported over, then `afterCredit`. False when the
    // coins were collected already or cannot fly.
    bool SpawnCoins(std::int32_t amount, std::function<void()> afterCredit);

protected:
    void Start() override;
};
