/*
 * Flies the gained stars from one point to the bar in up to two phases. StartRun launches what the
 * bar can still take and keeps the rest; RunPhaseTwo, to be called afterwards, launches the
 * remainder. Each star has its own tween that raises a pop and an arrival, while a separate timer
 * in EndAfter decides when the phase is over and which completion event is raised.
 */
#include "rewards/WinPopUpStarsAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kPopSeconds = 0.8f;
constexpr float kStarSize = 110;
constexpr engine::Color kGold{1.0f, 0.78f, 0.24f, 1};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Progress through a time window, held at 0 before it and at 1 after it: Phase(1.2, 0.8, 1.6) is
// 0.5. The two bounds must differ, as their distance is the divisor.
float Phase(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

}  // namespace

void WinPopUpStarsAnimationManager::OnDestroy() { end_.Kill(); }

void WinPopUpStarsAnimationManager::StartRun(std::int32_t starsGained, std::int32_t owned, std::int32_t target) {
    const std::int32_t remaining = target - owned;
    // With 7 of 10 owned and 5 gained, 3 stars fly now, 2 wait for phase two, and the bar counts
    // as filled because 5 >= 3. With 2 gained, both fly, none wait and the bar is not filled. If
    // the target is already passed, the difference is negative and the clamp to 0 leaves every
    // star for phase two.
    const std::int32_t n = std::max(0, std::min(remaining, starsGained));
    _starsToShowPhaseTow = std::max(0, starsGained - n);
    // Three stars leave after 0, 1 and 2 staggers, and the phase ends at 3 staggers plus the
    // flight, one stagger after the last landing.
    const float stagger = StaggerFor(n);
    for (std::int32_t i = 0; i < n; ++i) LaunchStar(static_cast<float>(i) * stagger);
    // Stars that exactly make up what the bar lacks fill it.
    EndAfter(static_cast<float>(n) * stagger + kFlightSeconds, starsGained >= remaining);
}

void WinPopUpStarsAnimationManager::RunPhaseTwo() {
    const std::int32_t k = _starsToShowPhaseTow;
    // Taken and cleared together, so the leftover stars are launched once.
    _starsToShowPhaseTow = 0;
    // With nothing left over, completion is raised inside this call, without a timer.
    if (k <= 0) {
        FullAnimationCompleted.Raise();
        return;
    }
    const float stagger = StaggerFor(k);
    for (std::int32_t i = 0; i < k; ++i) LaunchStar(static_cast<float>(i) * stagger);
    EndAfter(static_cast<float>(k) * stagger + kFlightSeconds, false);
}

void WinPopUpStarsAnimationManager::EndAfter(float seconds, bool barFilled) {
    running_ = true;
    end_.Kill();
    // An empty tween used as a timer: only its completion matters. The previous one is killed
    // first, so a single timer reports the end.
    end_ = engine::Tweens::Float(0, 1, seconds, [](float) {}, &gameObject()).OnComplete([this, barFilled] {
        // Cleared before raising, so a handler that starts the next phase finds its own running_ =
        // true left in place.
        running_ = false;
        if (barFilled) DidLoadStarbarCompleted.Raise();
        else FullAnimationCompleted.Raise();
    });
}

void WinPopUpStarsAnimationManager::LaunchStar(float delay) {
    engine::GameObject* from = starPosition.Get();
    engine::GameObject* to = endPosition.Get();
    // Without both end points no star is made and no pop or arrival is raised, but the timer still
    // ends the phase.
    if (!from || !to) return;
    engine::GameObject& star = gameObject().AddChild("Star");
    engine::RectTransform& t = star.transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({kStarSize, kStarSize});
    const engine::Vec3 start = from->transform().position();
    const engine::Vec3 end = to->transform().position();
    t.SetPosition(start);
    t.SetLocalScale(engine::Vec3{0, 0, 1});
    engine::Image& image = star.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Star());
    image.SetColor(kGold);
    // A star in flight must not catch taps meant for what lies under it.
    image.SetRaycastTarget(false);

    engine::Random& random = engine::Random::Shared();
    const float angle = random.Range(0.0f, 120.0f);
    // The swing aside is in world units of a phone's screen: a sizeable fraction of a star.
    const float aside = random.Range(0.5f, 1.0f) * kStarSize;
    const engine::Vec3 swung{start.x - aside, start.y, start.z};
    // Counted at launch, so a star still waiting out its delay is already in flight.
    ++inFlight_;
    // Shared by the update and the completion handlers, so that each star pops once.
    auto popped = std::make_shared<bool>(false);
    const engine::Ref<engine::GameObject> handle(&star);
    // Running linearly from 0 to kFlightSeconds over that same length makes the value the seconds
    // since the star set off, so the times below read as a schedule.
    engine::Tweens::Float(
        0, kFlightSeconds, kFlightSeconds,
        [this, handle, popped, start, swung, end, angle](float time) {
            engine::GameObject* object = handle.Get();
            if (!object) return;
            engine::RectTransform& rt = object->transform();
            const float grow = engine::Evaluate(engine::Ease::Linear, Phase(time, 0, kPopSeconds));
            // Grows to 0.8 by 0.8 s, holds until 1.6 s, then swells to 1.1 by 1.8 s; at 1.7 s the
            // scale is 0.95.
            const float scale = time < 1.6f ? 0.8f * grow : Lerp(0.8f, 1.1f, Phase(time, 1.6f, 1.8f));
            rt.SetLocalScale(engine::Vec3{scale, scale, 1});
            // Turns to the full angle by 0.8 s, holds until 1 s and is upright again at 1.8 s: an
            // angle of 90 is back to 45 at 1.4 s.
            const float turn = time < 1.0f ? angle * Phase(time, 0, kPopSeconds) : angle * (1 - Phase(time, 1.0f, 1.8f));
            rt.SetLocalRotation(turn);
            engine::Vec3 at;
            if (time < kPopSeconds) {
                const float k = engine::Evaluate(engine::Ease::InOutQuart, Phase(time, 0, kPopSeconds));
                at = {Lerp(start.x, swung.x, k), start.y, start.z};
            } else {
                // Begins where the sideways swing ended, so the path has no jump at 0.8 s, and
                // rests on the end point from 1.6 s on.
                const float k = engine::Evaluate(engine::Ease::InOutQuint, Phase(time, kPopSeconds, 1.6f));
                at = {Lerp(swung.x, end.x, k), Lerp(swung.y, end.y, k), start.z};
            }
            rt.SetPosition(at);
            if (!*popped && time >= kPopSeconds) {
                *popped = true;
                StarDidPop.Raise();
            }
        },
        &gameObject())
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, handle, popped] {
            // Covers a star whose updates did not get as far as the pop, so listeners still
            // receive it before the arrival.
            if (!*popped) StarDidPop.Raise();
            --inFlight_;
            StarDidMoveToDestination.Raise();
            if (engine::GameObject* object = handle.Get()) engine::Destroy(object);
        });
}
