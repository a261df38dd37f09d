/*
 * Runs scale tweens on the object through a single sequence, endless or one-shot. Every start goes
 * through NewSequence, which kills the previous pulse, so at most one drives the scale. Disabling
 * only kills the sequence and leaves the scale where it was; StopAndAutodestroy is what resets it.
 */
#include "ui/animations/PulseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PulseAnimation::Start() {
    if (autostart) StartInifiniteLoopWithPublicConfiguration();
}

void PulseAnimation::OnDisable() { _mySequence.Kill(); }

engine::Sequence& PulseAnimation::NewSequence() {
    _mySequence.Kill();
    _mySequence = engine::Tweens::NewSequence(this);
    return _mySequence;
}

void PulseAnimation::StartInifiniteLoop(engine::Vec3 scale, float time) {
    NewSequence().Append(engine::Tweens::Scale(transform(), scale, time));
    // Yoyo plays the one tween forwards and then backwards, so the pulse swings between `scale`
    // and whatever scale the object had at the start.
    _mySequence.SetLoops(-1, engine::LoopType::Yoyo);
}

void PulseAnimation::StartInifiniteLoopWithPublicConfiguration() { StartInifiniteLoop(_increasingSize, _duration); }

void PulseAnimation::StopAndAutodestroy(bool autoDestroyComponenet) {
    // Killed first so that no running tween writes over the reset below.
    _mySequence.Kill();
    transform().SetLocalScale(engine::Vec3::One());
    if (autoDestroyComponenet) engine::Destroy(this);
}

void PulseAnimation::SingleLoopAnimation(engine::Vec3 scale, float time, bool destroyOnComplete,
                                         std::function<void()> OnCompletCallback) {
    // Without destroyOnComplete the object simply stays at `scale` afterwards.
    NewSequence().Append(engine::Tweens::Scale(transform(), scale, time));
    _mySequence.OnComplete([this, destroyOnComplete, callback = std::move(OnCompletCallback)] {
        if (!destroyOnComplete) return;
        // Runs while the component is still there and the object still at `scale`; the next call
        // sets the scale to 1 and removes the component.
        if (callback) callback();
        StopAndAutodestroy(true);
    });
}
