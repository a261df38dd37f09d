#pragma once
// Turns the wheel icon it sits on once around, now and then, to draw the
// eye: 1 s after it starts and then every 10 s, a full turn of 1 s. A turn
// never starts while one is running, so the turns do not pile up however
// long the screen stays open.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class SpinIconAnimationManager final : public engine::Component {
public:
    static constexpr float kFirstTurnDelay = 1;
    static constexpr float kTurnEvery = 10;
    static constexpr float kTurnSeconds = 1;

    int TurnsMade() const { return turns_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Turn();

    engine::Tween turn_;
    int turns_ = 0;
};
