#pragma once
// The tutorial finger tapping: scales to `scale` and back, optionally
// rising by `yOffset` meanwhile, over and over, the first tap after `delay`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

class FingerTapAnimation : public engine::Component {
public:
    // Settings (from the template that carries the finger).
    float stepDuration = 0.5f;  // each way
    float delay = 0;
    float scale = 0.8f;
    float yOffset = 0;  // world units up during the press; 0: no move
    bool autoPlay = false;

    // (Re)starts from where the finger is now.
    void StartAnimation();
    // Stops and puts the finger back where and how large it was at the start.
    void StopAnimation();
    // Stops and hides the finger.
    void Hide();

    bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence _sequence;
    engine::Vec3 _standardPosition;
    engine::Vec3 _standardScale = engine::Vec3::One();
    bool remembered_ = false;  // nothing to restore before the first start
};
