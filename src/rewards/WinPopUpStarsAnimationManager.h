#pragma once
// The win popup's star runs: each star of the level pops at the popup's star
// counter, swings aside and flies into the star bar. A run of n stars (the
// level's stars, capped by what the bar still lacks) staggers them 0.15 s
// apart (0.07 s above 30) and ends n x stagger + 1.8 s later with
// DidLoadStarbarCompleted when the level's stars reach the bar's target, else
// FullAnimationCompleted. The stars left over after a full bar fly in a second
// phase once the gift is collected (RunPhaseTwo), which always ends with
// FullAnimationCompleted.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class WinPopUpStarsAnimationManager : public engine::Component {
public:
    static constexpr float kStagger = 0.15f;
    static constexpr float kFastStagger = 0.07f;
    static constexpr int kFastAbove = 30;
    static constexpr float kFlightSeconds = 1.8f;

    engine::Event<> DidLoadStarbarCompleted;
    engine::Event<> FullAnimationCompleted;
    engine::Event<> StarDidPop;
    engine::Event<> StarDidMoveToDestination;

    engine::Ref<engine::GameObject> starPosition;
    engine::Ref<engine::GameObject> endPosition;

    // A run of `starsGained` stars towards a bar holding `owned` of `target`.
    void StartRun(std::int32_t starsGained, std::int32_t owned, std::int32_t target);
    // The stars left over by the last run that filled the bar.
    void RunPhaseTwo();

    std::int32_t starsToShowPhaseTwo() const { return _starsToShowPhaseTow; }
    bool running() const { return running_; }
    int starsInFlight() const { return inFlight_; }

    static float StaggerFor(std::int32_t stars) { return stars > kFastAbove ? kFastStagger : kStagger; }

protected:
    void OnDestroy() override;

private:
    void LaunchStar(float delay);
    void EndAfter(float seconds, bool barFilled);

    std::int32_t _starsToShowPhaseTow = 0;
    bool running_ = false;
    int inFlight_ = 0;
    engine::Tween end_;
};
