#pragma once
// Tints the countdown bar and its border with one palette colour, chosen at
// random when the scene starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class ArcadeModeProgressBarColorManager : public engine::Component {
public:
    engine::Ref<engine::Image> _filledBackground;
    engine::Ref<engine::Image> _filledBackgroundLineBorder;
    engine::Color rndColor = engine::Color::White();

protected:
    void Start() override;
};
