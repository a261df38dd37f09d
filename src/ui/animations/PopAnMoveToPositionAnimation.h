#pragma once
// A found word's star: pops out in a direction, tilts, flies to a
// destination and removes itself on arrival. With a = a random 0.5..1 world units:
//   0          scale 0 -> 0.8 over 0.8; tilt to a random 0..120 degrees over 0.8;
//              pop by the direction over 0.8 (in-out quart)
//   0.8+delay  fly to the destination's world position over 0.8 (in-out quint)
//   then       scale to 1.1 over 0.2
//   1+delay    tilt back to 0 over 0.8
// The pop: North and South (a, a); NE (0, -a), so stars of the top row stay
// on the board; West (-a, a); any other direction (0, a).
// On arrival: OnComplete, then the object is destroyed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "puzzle/Direction.h"

namespace engine {
class GameObject;
}

class PopAnMoveToPositionAnimation : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.8f;

    // The world offset of the pop for a distance `a`.
    static engine::Vec2 PopOffset(Direction direction, float a);

    // The destination's position is taken now. A second call replaces the first flight.
    void StartPopAndMoveAniamtion(const engine::GameObject& destination, float delayMotToDestinatioAniamtion,
                                  Direction direction, std::function<void()> OnComplete = {});

    const engine::Sequence& sequence() const { return sequence_; }

private:
    engine::Sequence sequence_;
};
