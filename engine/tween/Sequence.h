#pragma once
// A timeline of tweens and callbacks, itself a tween (loops, yoyo, delays,
// playing backwards). Build it in the frame it is created:
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(rt, 1.2f, 0.5f))        // 0 .. 0.5
//    .Join(Tweens::Rotate(rt, 90, 0.5f))           // with the previous one
//    .AppendInterval(0.2f)
//    .Append(Tweens::Scale(rt, 1.0f, 0.2f))        // 0.7 .. 0.9
//    .InsertCallback(0.6f, [] { ... });
//
// Added tweens belong to the sequence from then on: their own controls are
// ignored, their delay becomes part of their place on the timeline. Callbacks
// fire once each time the playhead passes them going forward (once per pass
// of a restarting loop; on the forward passes of a yoyo).
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    using Tween::Tween;

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(const Tween& tween);
    // At the same time as the tween added last (by Append, Insert, Join or Prepend).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback call);
    Sequence& InsertCallback(float atSeconds, Callback call);
};

}  // namespace engine
