#pragma once
// A small object that pops up, tilts, flies to a destination and removes
// itself on arrival (the hint's help face). With d = time x 0.37:
//   0        scale 0 -> 0.8 over d; tilt to a random 0..120 degrees over d;
//            rise by a random 0.5..1 world units over d (in-out quart)
//   d+delay  fly to the destination's world position over d (in-out quint)
//   then     scale to 1 over 0.2, then back to 0.8 over 0.2
//   1+delay  tilt back to 0 over time x 0.25
// On arrival: the callback, then MoveToPositionAnimationCompleted, then the
// object is destroyed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}

class MoveToPositionAnimation : public engine::Component {
public:
    std::function<void()> MoveToPositionAnimationCompleted;

    // The destination's position is taken now. A second call replaces the first flight.
    void MoveToPosition(const engine::GameObject& destination, float delayMoveToDestinatioAniamtion, float time,
                        std::function<void()> MoveToPositionAnimationCompletedCallback = {});

    const engine::Sequence& sequence() const { return sequence_; }

private:
    engine::Sequence sequence_;
};
