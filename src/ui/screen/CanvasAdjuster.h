#pragma once
// Sets its canvas's scaling for the device when created: phones blend to
// matchPhone (fit the reference width by default), tablets to matchTablet
// (fit the reference height by default).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

class CanvasAdjuster final : public engine::Component {
public:
    // The canvas to adjust; the one on this object when not set.
    engine::Ref<engine::Canvas> canvas;
    float matchPhone = 0;
    float matchTablet = 1;

    float MatchPhone() const { return matchPhone; }
    float MatchTablet() const { return matchTablet; }

protected:
    void Awake() override;
};
