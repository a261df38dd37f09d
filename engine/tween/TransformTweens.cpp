/*
 * Makes tweens that read and write a RectTransform through small getter and setter lambdas. Moves,
 * sizes, scales and rotations hand To a single end value; shakes and punches build a list of
 * offset keys that starts and ends at zero and pass it to MakePathTween. The path tweens are set
 * up here by hand: length, link to the transform, registration with TweenService, then a linear
 * ease.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {
namespace {

// The getters and setters capture the transform itself: the tween checks
// the transform's life before every call, so they never see a freed one.
Tween MoveAxis(RectTransform& rt, int axis, float value, float duration, bool world) {
    RectTransform* t = &rt;
    auto get = [t, axis, world] {
        const Vec3 p = world ? t->position() : t->localPosition();
        return axis == 0 ? p.x : p.y;
    };
    auto set = [t, axis, world](float v) {
        // The whole position is read again at each write and one axis replaced, so an X and a Y
        // tween can run on the same transform without undoing each other.
        Vec3 p = world ? t->position() : t->localPosition();
        (axis == 0 ? p.x : p.y) = v;
        world ? t->SetPosition(p) : t->SetLocalPosition(p);
    };
    return To(t, get, set, value, duration);
}

// Plays offset keys on the anchored position, where z is dropped, or on the local position.
Tween PathTween(RectTransform& rt, std::vector<Vec3> keys, float duration, bool anchored) {
    RectTransform* t = &rt;
    std::shared_ptr<detail::ValueCoreBase> core;
    if (anchored) {
        std::vector<Vec2> flat;
        flat.reserve(keys.size());
        for (const Vec3& k : keys) flat.push_back(k.XY());
        core = detail::MakePathTween([t] { return t->anchoredPosition(); },
                                     [t](Vec2 v) { t->SetAnchoredPosition(v); }, std::move(flat));
    } else {
        core = detail::MakePathTween([t] { return t->localPosition(); },
                                     [t](Vec3 v) { t->SetLocalPosition(v); }, std::move(keys));
    }
    core->duration = std::max(0.0f, duration);
    core->Link(t);
    // The local shared pointer ends with this call, so the returned handle relies on the service
    // to keep the core alive.
    std::weak_ptr<detail::TweenCore> weak = core;
    detail::TweenService::Instance().Add(core);
    // Set after Add, so this ease stands whatever Add gave the core.
    core->ease = Ease::Linear;  // the keys carry the shape
    return Tween(std::move(weak));
}

int SwingCount(float duration, int vibrato) {
    return std::max(1, static_cast<int>(std::lround(duration * static_cast<float>(std::max(vibrato, 1)))));
}

// Builds swings + 2 keys, with a zero offset at both ends so that the shake returns to the value
// it began from.
std::vector<Vec3> ShakeKeys(float duration, Vec3 strength, const ShakeSettings& s) {
    const int swings = SwingCount(duration, s.vibrato);
    Random& random = Random::Shared();
    float angle = s.randomness > 0 ? random.Range(0.0f, 360.0f) : 0.0f;
    std::vector<Vec3> keys{{0, 0, 0}};
    for (int i = 0; i < swings; ++i) {
        // With 5 swings the strength runs 1, 0.8, 0.6, 0.4, 0.2: the first swing is at full
        // strength and the last one still moves.
        const float fade = s.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        const float rad = angle * std::numbers::pi_v<float> / 180;
        keys.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade,
                        (i % 2 == 0 ? 1.0f : -1.0f) * strength.z * fade * (s.randomness > 0 ? random.Value() : 0.0f)});
        // Half a turn plus a random error: with randomness 90 the next swing turns by 90 to 270
        // degrees.
        angle += 180 + (s.randomness > 0 ? random.Range(-s.randomness, s.randomness) : 0.0f);
    }
    keys.push_back({0, 0, 0});
    return keys;
}

}  // namespace

Tween Move(RectTransform& rt, Vec3 world, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, world, duration);
}
Tween MoveX(RectTransform& rt, float x, float duration) { return MoveAxis(rt, 0, x, duration, true); }
Tween MoveY(RectTransform& rt, float y, float duration) { return MoveAxis(rt, 1, y, duration, true); }

Tween LocalMove(RectTransform& rt, Vec3 local, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, local, duration);
}
Tween LocalMoveX(RectTransform& rt, float x, float duration) { return MoveAxis(rt, 0, x, duration, false); }
Tween LocalMoveY(RectTransform& rt, float y, float duration) { return MoveAxis(rt, 1, y, duration, false); }

Tween AnchorPos(RectTransform& rt, Vec2 anchored, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->anchoredPosition(); }, [t](Vec2 v) { t->SetAnchoredPosition(v); }, anchored,
              duration);
}
Tween AnchorPosX(RectTransform& rt, float x, float duration) {
    RectTransform* t = &rt;
    // The setter writes y back as it is at that moment, so AnchorPosY can run alongside.
    return To(t, [t] { return t->anchoredPosition().x; },
              [t](float v) { t->SetAnchoredPosition({v, t->anchoredPosition().y}); }, x, duration);
}
Tween AnchorPosY(RectTransform& rt, float y, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->anchoredPosition().y; },
              [t](float v) { t->SetAnchoredPosition({t->anchoredPosition().x, v}); }, y, duration);
}

Tween SizeDelta(RectTransform& rt, Vec2 size, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->sizeDelta(); }, [t](Vec2 v) { t->SetSizeDelta(v); }, size, duration);
}

Tween Scale(RectTransform& rt, Vec3 scale, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, scale, duration);
}
Tween Scale(RectTransform& rt, float uniform, float duration) {
    return Scale(rt, Vec3{uniform, uniform, uniform}, duration);
}

Tween Rotate(RectTransform& rt, float degrees, float duration) {
    RectTransform* t = &rt;
    return To(t, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees, duration);
}

Tween ShakeLocalPosition(RectTransform& rt, float duration, Vec3 strength, ShakeSettings settings) {
    return PathTween(rt, ShakeKeys(duration, strength, settings), duration, false).SetSnapping(settings.snapping);
}

// The strength is widened to Vec3 to share ShakeKeys; PathTween cuts the keys back to Vec2.
Tween ShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, ShakeSettings settings) {
    return PathTween(rt, ShakeKeys(duration, Vec3{strength}, settings), duration, true).SetSnapping(settings.snapping);
}

Tween PunchScale(RectTransform& rt, Vec3 punch, float duration, int vibrato, float elasticity) {
    RectTransform* t = &rt;
    const int swings = SwingCount(duration, vibrato);
    std::vector<Vec3> keys{{0, 0, 0}};
    for (int i = 0; i < swings; ++i) {
        const float decay = static_cast<float>(swings - i) / static_cast<float>(swings);
        // elasticity scales the swings to the far side: at 0 they stop at the original scale, at 1
        // they are full, and values outside that range are clamped.
        const float sign = i % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
        keys.push_back(punch * (decay * sign));
    }
    keys.push_back({0, 0, 0});
    auto core = detail::MakePathTween([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                                      std::move(keys));
    core->duration = std::max(0.0f, duration);
    core->Link(t);
    std::weak_ptr<detail::TweenCore> weak = core;
    detail::TweenService::Instance().Add(core);
    // Linear, because the decay is already in the keys.
    core->ease = Ease::Linear;
    return Tween(std::move(weak));
}

}  // namespace engine::Tweens
