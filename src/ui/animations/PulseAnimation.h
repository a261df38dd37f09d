#pragma once
// A scale pulse on its object: endlessly to a scale and back (yoyo), or once
// to a scale. Stops with the component; StopAndAutodestroy puts the scale
// back to 1.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

class PulseAnimation : public engine::Component {
public:
    // Settings (from the template that carries the component).
    bool autostart = false;
    engine::Vec3 _increasingSize{1.2f, 1.2f, 1.2f};  // target scale
    float _duration = 1;                             // seconds each way

    // To `scale` in `time` seconds and back, forever. Replaces a running pulse.
    void StartInifiniteLoop(engine::Vec3 scale, float time);
    // The same with the settings above.
    void StartInifiniteLoopWithPublicConfiguration();
    // Stops, puts the local scale back to 1 and, when asked, removes the component.
    void StopAndAutodestroy(bool autoDestroyComponenet);
    // To `scale` once. Only when `destroyOnComplete`: on arrival the callback
    // runs, then StopAndAutodestroy(true).
    void SingleLoopAnimation(engine::Vec3 scale, float time, bool destroyOnComplete,
                             std::function<void()> OnCompletCallback = {});

    const engine::Sequence& sequence() const { return _mySequence; }
    bool IsPulsing() const { return _mySequence.IsActive(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    // A fresh sequence per animation: a sequence cannot take new tweens once it has played.
    engine::Sequence& NewSequence();

    engine::Sequence _mySequence;
};
