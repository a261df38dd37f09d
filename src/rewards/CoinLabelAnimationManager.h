#pragma once
// The coin counter of a reward popup, counting up as the coins land: it
// shows the player's coins when it starts, adds 1 to the number it shows at
// every coin that lands, and shows the player's coins again (the total after
// the credit) when the transfer is over. A text that is not a number is left
// as it is (the parser's message is logged).
//
// Derived labels extend OnEnable / OnDisable (call these first) and may
// add to the end of a transfer through OnTransferCompleted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/CoinPileCoinsAnimation.h"

namespace engine {
class Label;
}
class GameData;

class CoinLabelAnimationManager : public engine::Component {
public:
    engine::Ref<engine::Label> _coinLabel;                               // among the children when not set
    engine::Ref<CoinPileCoinsAnimation> _coinPileCoinsAnimationmanager;  // the scene's when not set

    void OnSingleCoinAnimationCompleted();
    void OnCoinTransferAnimationCompleted();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    virtual void OnTransferCompleted() {}

    engine::Label* Label() const { return _coinLabel.Get(); }
    void ShowCoins();

    GameData* _gamedata = nullptr;

private:
    void Listen();

    CoinPileCoinsAnimation::Listener single_, completed_;
};
