/*
 * Sets a popup to the starting state of the chosen animation and returns the running tween that
 * brings it into place. PopupManager keeps that tween in the popup and plays it backwards on
 * closing, so the starting state is also where a closing popup ends.
 */
#include "ui/popups/PopupAnimations.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Camera.h"
#include "ui/popups/Popup.h"

namespace {

// The world point of a viewport position (the camera is orthographic, so the
// depth does not change x or y).
engine::Vec3 ViewportPoint(float x, float y) { return engine::Camera::main().ViewportToWorldPoint({x, y, 0}); }

engine::Tween Slide(engine::RectTransform& t, engine::Vec3 start, engine::Vec3 target, float duration) {
    t.SetPosition(start);
    return engine::Tweens::Move(t, target, duration)
        .SetEase(engine::Ease::OutBack, PopupAnimations::kSlideOvershoot)
        .SetSnapping(false)
        .SetAutoKill(false);
}

}  // namespace

engine::Tween PopupAnimations::ExecuteAnimation(Popup& popup, Animation animation, float animationDuration) {
    engine::RectTransform& t = popup.transform();
    // Read before Slide moves the popup away, since this is the place it must come back to.
    const engine::Vec3 target = t.position();
    switch (animation) {
        case Animation::LeftToRight:
            // The screen spans 0 to 1 in viewport terms, so -2 lies two screen widths left of the
            // left edge; the height and depth stay the target's.
            return Slide(t, {ViewportPoint(-2, 0.5f).x, target.y, target.z}, target, animationDuration);
        case Animation::RigtoToLefet:
            return Slide(t, {ViewportPoint(2, 0.5f).x, target.y, target.z}, target, animationDuration);
        case Animation::BottomUp:
            return Slide(t, {target.x, ViewportPoint(0.5f, -1.5f).y, target.z}, target, animationDuration);
        case Animation::UpToBottom:
            return Slide(t, {target.x, ViewportPoint(0.5f, 1.5f).y, target.z}, target, animationDuration);
        case Animation::PushIn:
            // Growing leaves the position alone and ends at scale 1, whatever scale the popup had
            // before.
            t.SetLocalScale({0, 0, 0});
            return engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, animationDuration)
                .SetEase(engine::Ease::OutCirc)
                .SetAutoKill(false);
        case Animation::None:
            break;
    }
    // ClosePopup takes an inactive tween to mean there is nothing to rewind and finishes the close
    // at once.
    return {};
}
