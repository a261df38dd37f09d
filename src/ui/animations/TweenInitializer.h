#pragma once
// Makes room for the tweens a busy scene runs at once (the completion
// animation alone can start a few hundred).
#include "engine/core/Component.h"

class TweenInitializer : public engine::Component {
public:
    static constexpr int kTweenCapacity = 800;
    static constexpr int kSequenceCapacity = 300;

protected:
    void Start() override;
};
