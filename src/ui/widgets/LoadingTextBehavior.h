#pragma once
// Animated dots after a loading text: every 0.7 s one more dot, three in all
// after the text it starts with, then "Loading" with no, one and two dots in
// turn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Label;
}

class LoadingTextBehavior : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.7f;

    int numbersOfIterations() const { return _numbersOfIterations; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AnimateDots();

    engine::Ref<engine::Label> _textLabel;
    int _numbersOfIterations = 0;
};
