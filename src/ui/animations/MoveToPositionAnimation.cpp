/*
 * Plays a whole flight as one sequence on the object's own transform, then reports completion and
 * destroys the object. Random tilt and rise are drawn once per call, so several objects launched
 * together spread out. The object is single-use: once the sequence completes, it is gone.
 */
#include "ui/animations/MoveToPositionAnimation.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void MoveToPositionAnimation::MoveToPosition(const engine::GameObject& destination, float delay, float time,
                                             std::function<void()> callback) {
    namespace Tweens = engine::Tweens;
    using engine::Ease;
    engine::Random& random = engine::Random::Shared();
    const float tilt = random.Range(0.0f, 120.0f);
    const float rise = random.Range(0.5f, 1.0f);
    const float d = time * 0.37f;

    engine::RectTransform& rt = transform();
    const engine::Vec3 target = destination.transform().position();
    // Set before the tweens so the object grows from nothing; otherwise it would start at its
    // present size.
    rt.SetLocalScale({0, 0, 0});

    sequence_.Kill();
    sequence_ = Tweens::NewSequence(this);
    // Inserted tweens have fixed times, while the two appended scales follow the flight. With time
    // 2 and no delay, d is 0.74: the flight ends at 1.48, the scales at 1.88, and the tilt back
    // runs from 1 to 1.5.
    sequence_.Insert(0, Tweens::Scale(rt, 0.8f, d))
        .Insert(0, Tweens::Rotate(rt, tilt, d))
        .Insert(0, Tweens::MoveY(rt, rt.position().y + rise, d).SetEase(Ease::InOutQuart))
        .Insert(d + delay, Tweens::Move(rt, target, d).SetEase(Ease::InOutQuint))
        .Append(Tweens::Scale(rt, 1.0f, 0.2f))
        .Append(Tweens::Scale(rt, 0.8f, 0.2f))
        .Insert(1 + delay, Tweens::Rotate(rt, 0, time * 0.25f));
    // Both handlers run before the destroy, while the object still exists. Each is tested first,
    // since calling an empty std::function throws.
    sequence_.OnComplete([this, callback = std::move(callback)] {
        if (callback) callback();
        if (MoveToPositionAnimationCompleted) MoveToPositionAnimationCompleted();
        engine::Destroy(&gameObject());
    });
}
