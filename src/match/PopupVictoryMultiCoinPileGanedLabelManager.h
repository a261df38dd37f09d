#pragma once
// The result popup's amount: "+ R" with the match reward, "+ 2R" once doubled.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameData;

class PopupVictoryMultiCoinPileGanedLabelManager : public engine::Component {
public:
    GameData* _gamedata = nullptr;

    void ShowReward(bool doubled);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
};
