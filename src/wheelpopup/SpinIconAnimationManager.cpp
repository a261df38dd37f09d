/*
 * Repeats a timed full-turn tween on its own transform and stops both timer and tween when
 * destroyed.
 */
#include "wheelpopup/SpinIconAnimationManager.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr const char* kTurnName = "SpinIcon";
}

void SpinIconAnimationManager::Start() { InvokeRepeating(kTurnName, kFirstTurnDelay, kTurnEvery, [this] { Turn(); }); }

void SpinIconAnimationManager::Turn() {
    if (turn_.IsActive()) return;
    ++turns_;
    engine::RectTransform& t = transform();
    // Each turn begins at angle 0, whatever angle the last one left.
    t.SetLocalRotation(0);
    turn_ = engine::Tweens::Rotate(t, 360.0f, kTurnSeconds).SetEase(engine::Ease::Linear);
}

void SpinIconAnimationManager::OnDestroy() {
    // The repeating call captures this, so it must end with the component.
    CancelInvoke();
    turn_.Kill(false);
}
