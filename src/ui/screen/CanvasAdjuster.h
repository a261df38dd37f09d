#pragma once
// Sets its canvas's scaling for the device when created, and again whenever
// the screen changes size or turns: phones blend to matchPhone (fit the
// reference width by default), tablets to matchTablet (fit the reference
// height by default). A screen wider than tall (a desktop window on its side)
// always fits the reference height, so the portrait layout keeps its full
// height in a column (PortraitColumn) instead of being cut off at the bottom.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Canvas;
}

class CanvasAdjuster final : public engine::Component {
public:
    // The canvas to adjust; the one on this object when not set.
    engine::Ref<engine::Canvas> canvas;
    float matchPhone = 0;
    float matchTablet = 1;

    static constexpr float kMatchLandscape = 1;

    float MatchPhone() const { return matchPhone; }
    float MatchTablet() const { return matchTablet; }

    // Chooses the match for the screen as it is now.
    void Adjust();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription screenChanges_;
};
