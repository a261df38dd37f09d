#pragma once
// Reminds an idle player of the help button: after `secondsToPasseBeforeAniamtion`
// seconds without a found word the button pulses (to 1.2 in 0.5 s, 4 loops
// back and forth: 2 s, ending at its own scale), and again every that many
// seconds from the start of each pulse while nothing is found. Every found
// word restarts the wait.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"

class LevelWord;

class HelpButtonPulseAnimation : public engine::Component {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseStepSeconds = 0.5f;
    static constexpr int kPulseLoops = 4;

    std::int32_t secondsToPasseBeforeAniamtion = 5;

    // Handler of UserDidFoundAWord (subscribed while enabled).
    void UserDidFoundAWord(const LevelWord& word);
    void RunPulseAnimation();

    float timer() const { return _timer; }
    bool IsPulsing() const { return _pulse.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float _timer = 0;
    engine::Vec3 _restingScale{1, 1, 1};
    engine::Tween _pulse;
    engine::Subscriptions _subscriptions;
};
