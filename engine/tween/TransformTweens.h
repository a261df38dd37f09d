#pragma once
// Shortcuts for tweening a RectTransform (every GameObject has one:
// `Tweens::Scale(object.transform(), 1.2f, 0.5f)`). The tween dies with the
// object. Rotation is the local angle about the view axis, in degrees, and
// is not wrapped, so 720 turns twice.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace engine::Tweens {

Tween Move(RectTransform& rt, Vec3 world, float duration);
Tween MoveX(RectTransform& rt, float worldX, float duration);
Tween MoveY(RectTransform& rt, float worldY, float duration);
Tween LocalMove(RectTransform& rt, Vec3 local, float duration);
Tween LocalMoveX(RectTransform& rt, float localX, float duration);
Tween LocalMoveY(RectTransform& rt, float localY, float duration);
Tween AnchorPos(RectTransform& rt, Vec2 anchored, float duration);
Tween AnchorPosX(RectTransform& rt, float x, float duration);
Tween AnchorPosY(RectTransform& rt, float y, float duration);
Tween SizeDelta(RectTransform& rt, Vec2 size, float duration);
Tween Scale(RectTransform& rt, Vec3 scale, float duration);
Tween Scale(RectTransform& rt, float uniform, float duration);
Tween Rotate(RectTransform& rt, float degrees, float duration);

// A shake around the present value that ends where it began: `vibrato`
// swings a second, each turned from the last by 180 degrees plus or minus up
// to `randomness` degrees (0: straight back and forth); fadeOut shrinks them.
struct ShakeSettings {
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};
Tween ShakeLocalPosition(RectTransform& rt, float duration, Vec3 strength, ShakeSettings settings = {});
Tween ShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, ShakeSettings settings = {});
// Pushes the scale by `punch` and springs back, `vibrato` swings a second.
Tween PunchScale(RectTransform& rt, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::Tweens
