#pragma once
// The result popup's sounds: WinGameLong when it starts, Ding for each coin
// that lands.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/CoinPileCoinsAnimation.h"

class PopupVictorySoundManager : public engine::Component {
public:
    engine::Ref<CoinPileCoinsAnimation> _coinPileCoinsAnimation;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    CoinPileCoinsAnimation::Listener landed_;
};
