#pragma once
// The amount on the coin pile, "+ 25": the level's coin gift, twice as much
// once a rewarded ad has doubled it (UserdDoubledTheCoinsReward).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameData;

class CoinPileGanedLabelManager final : public engine::Component {
public:
    // "+ {0}" with the amount.
    static std::string Format(std::int64_t amount);

    void UserdDoubledTheCoinsReward();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Show(std::int64_t amount);

    GameData* _gamedata = nullptr;
    engine::Subscription doubled_;
};
