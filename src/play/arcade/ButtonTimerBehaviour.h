#pragma once
// The arcade countdown: each word must be found before the bar empties. It
// waits until the opening animation has ended (Begin), is refilled and runs
// again on every word found and on a continue earned by an ad, pauses while
// a popup or an interstitial is on screen and after a freeze, and stops for
// good when the level is complete or the run is over. Running out raises
// UserDidFinishTimeOnArcadeMode once; the bar then stays timed out (closing
// a popup does not restart it) until a continue or a find refills it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Image;
}

class ButtonTimerBehaviour : public engine::Component {
public:
    // The bar; its fill is the time left over the full time.
    engine::Ref<engine::Image> filledImage;

    float deltaTime = 0;        // seconds left
    std::int32_t maxTimer = 0;  // full time of the level, seconds
    bool running = false;
    bool isAdRunning = false;

    // Full bar, not running.
    void ResetTimer();
    void StartTimer() { running = true; }
    void StopTimer() { running = false; }
    // The full time of the arcade level in play.
    void SetTimerBasedOnCurrentLevel();
    // The time is up now: stops and raises the time-out.
    void OnTappedBehaviour();
    // The opening animation has ended: the countdown starts.
    void Begin();

    // Counting down now: begun, running, not paused by an ad, not timed out
    // or stopped. Only then does a freeze make sense.
    bool IsCountingDown() const;
    bool timedOut() const { return timedOut_; }
    bool stopped() const { return stopped_; }

    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // A pause ends (popups gone, interstitial closed): runs again unless the
    // countdown has not begun, has timed out or has stopped.
    void Resume();
    // A word found or a continue earned: full time, running.
    void Refill();
    void ShowFill();

    bool begun_ = false;
    bool timedOut_ = false;
    bool stopped_ = false;
    engine::Subscriptions subscriptions_;
};
