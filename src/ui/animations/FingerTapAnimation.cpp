/*
 * Builds a looping tap from two equal halves, press and release, each a scale tween with an
 * optional vertical move beside it. StartAnimation records the pose that StopAnimation later
 * restores. With autoPlay the loop follows enabling and disabling; otherwise callers drive it.
 */
#include "ui/animations/FingerTapAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void FingerTapAnimation::OnEnable() {
    if (autoPlay) StartAnimation();
}

void FingerTapAnimation::OnDisable() {
    // With autoPlay off, disabling does not kill the sequence; StopAnimation, Hide or OnDestroy
    // does.
    if (autoPlay) _sequence.Kill();
}

void FingerTapAnimation::OnDestroy() { _sequence.Kill(); }

void FingerTapAnimation::StartAnimation() {
    // The old loop ends before the pose is read. A call during a tap records that halfway pose, so
    // call StopAnimation first to keep the resting one.
    _sequence.Kill();
    engine::RectTransform& rt = transform();
    _standardPosition = rt.position();
    _standardScale = rt.localScale();
    remembered_ = true;

    namespace Tweens = engine::Tweens;
    _sequence = Tweens::NewSequence(this);
    _sequence.Insert(0, Tweens::Scale(rt, scale, stepDuration));
    _sequence.Insert(stepDuration, Tweens::Scale(rt, 1.0f, stepDuration));
    // With y at 2, yOffset 0.5 and stepDuration 0.5, the finger reaches 2.5 at 0.5 s and is back
    // at 2 at 1 s.
    if (yOffset != 0) {
        _sequence.Insert(0, Tweens::MoveY(rt, _standardPosition.y + yOffset, stepDuration));
        _sequence.Insert(stepDuration, Tweens::MoveY(rt, _standardPosition.y, stepDuration));
    }
    _sequence.SetLoops(-1, engine::LoopType::Restart);
    _sequence.SetDelay(delay);
}

void FingerTapAnimation::StopAnimation() {
    _sequence.Kill();
    if (!remembered_) return;
    transform().SetLocalScale(_standardScale);
    transform().SetPosition(_standardPosition);
}

void FingerTapAnimation::Hide() {
    // Killed explicitly, because OnDisable leaves the sequence alone when autoPlay is off.
    _sequence.Kill();
    gameObject().SetActive(false);
}
