#pragma once
// The spins left today as "n/6", on the label of its own object; follows
// every change of the count (a new day's refill included).
#include "engine/core/Component.h"
#include "engine/events/Event.h"

class GameData;

class WheelOfLuckNumberOfAttemptsLabelManager final : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int spinsLeft);

    GameData* _gd = nullptr;  // the shared record, alive for the whole process
    engine::Subscription changed_;
};
