/*
 * Sends an object out by a direction-dependent offset and on to its target, in one sequence that
 * ends by destroying the object. PopOffset is a pure function of direction and distance;
 * StartPopAndMoveAniamtion supplies the random distance and turns the offset into a world
 * position. The step length is fixed, so the caller's delay is the one thing that changes the
 * total time.
 */
#include "ui/animations/PopAnMoveToPositionAnimation.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

engine::Vec2 PopAnMoveToPositionAnimation::PopOffset(Direction direction, float a) {
    switch (direction) {
        case Direction::North:
        case Direction::South: return {a, a};
        case Direction::NE: return {0, -a};
        case Direction::West: return {-a, a};
        default: return {0, a};
    }
}

void PopAnMoveToPositionAnimation::StartPopAndMoveAniamtion(const engine::GameObject& destination, float delay,
                                                            Direction direction, std::function<void()> onComplete) {
    namespace Tweens = engine::Tweens;
    using engine::Ease;
    engine::Random& random = engine::Random::Shared();
    const float a = random.Range(0.5f, 1.0f);
    const float tilt = random.Range(0.0f, 120.0f);
    constexpr float step = kStepSeconds;

    engine::RectTransform& rt = transform();
    const engine::Vec3 start = rt.position();
    // The same `a` feeds both axes, so a diagonal pop travels further than a straight one: with a
    // = 0.5, West moves by (-0.5, 0.5), about 0.71 units.
    const engine::Vec2 pop = PopOffset(direction, a);
    // Depth is kept, so the pop stays in the object's own plane.
    const engine::Vec3 popped{start.x + pop.x, start.y + pop.y, start.z};
    const engine::Vec3 target = destination.transform().position();
    rt.SetLocalScale({0, 0, 0});

    sequence_.Kill();
    sequence_ = Tweens::NewSequence(this);
    // After the pop the star hangs at `popped` for the delay. With no delay it flies from 0.8 to
    // 1.6 and grows until 1.8, while the tilt back runs from 1 to 1.8. Both finish at 1.8 + delay,
    // so changing the step or the last scale time alone would pull them apart.
    sequence_.Insert(0, Tweens::Scale(rt, 0.8f, step))
        .Insert(0, Tweens::Rotate(rt, tilt, step))
        .Insert(0, Tweens::Move(rt, popped, step).SetEase(Ease::InOutQuart))
        .Insert(step + delay, Tweens::Move(rt, target, step).SetEase(Ease::InOutQuint))
        .Append(Tweens::Scale(rt, 1.1f, 0.2f))
        .Insert(1 + delay, Tweens::Rotate(rt, 0, step));
    // The callback comes before the destroy, so it can still use the star.
    sequence_.OnComplete([this, callback = std::move(onComplete)] {
        if (callback) callback();
        engine::Destroy(&gameObject());
    });
}
