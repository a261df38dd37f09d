/*
 * Counts the seconds since the last found word and pulses this object's scale when the wait is
 * over. Update drives the clock, the found-word event sets it back to zero, and each pulse starts
 * from the scale stored in Awake.
 */
#include "play/HelpButtonPulseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "events/EventManager.h"

void HelpButtonPulseAnimation::Awake() { _restingScale = transform().localScale(); }

void HelpButtonPulseAnimation::OnEnable() {
    _subscriptions.Add(EventManager::UserDidFoundAWord, [this](const LevelWord& w) { UserDidFoundAWord(w); });
}

void HelpButtonPulseAnimation::OnDisable() {
    _subscriptions.Clear();
    _pulse.Kill();
    transform().SetLocalScale(_restingScale);
}

void HelpButtonPulseAnimation::UserDidFoundAWord(const LevelWord&) { _timer = 0; }

void HelpButtonPulseAnimation::Update() {
    // With a wait of 5, a timer of 4.98 truncates to 4 and does nothing, while 5.01 truncates to 5
    // and pulses. A wait of 0 or less turns the pulse off.
    _timer += engine::Time::deltaTime();
    // Whole seconds, as the player counts them; no wrap, so a long wait still pulses.
    if (secondsToPasseBeforeAniamtion > 0 && static_cast<std::int64_t>(_timer) >= secondsToPasseBeforeAniamtion) {
        RunPulseAnimation();
        _timer = 0;
    }
}

void HelpButtonPulseAnimation::RunPulseAnimation() {
    // With a wait shorter than the 2 s pulse, the previous one is still running here; killing it
    // and restoring the scale keeps the new pulse from growing out of a half-enlarged button.
    _pulse.Kill();
    transform().SetLocalScale(_restingScale);
    _pulse = engine::Tweens::Scale(transform(), _restingScale * kPulseScale, kPulseStepSeconds);
    _pulse.SetLoops(kPulseLoops, engine::LoopType::Yoyo);
}
