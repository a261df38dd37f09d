#pragma once
// Starts the arcade countdown on its object when the opening animation ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class ButtonTimerBehaviour;

class ArcadeStartWordAnimationBar : public engine::Component {
public:
    // The countdown to start (the one on this object when unset).
    engine::Ref<ButtonTimerBehaviour> timer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription opened_;
};
