#pragma once
// Tween shortcuts for the interface: colour, alpha and fill of graphics
// (images, raw images, labels) and the alpha of a canvas group. Each tween is
// tied to the component it animates and dies, silently, with it.
//
//   Tweens::Fade(image, 0.0f, 0.3f).SetEase(Ease::InQuad);
//   Tweens::FillAmount(timerBar, 0.0f, seconds).SetEase(Ease::Linear);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

namespace engine::Tweens {

// The whole colour, alpha included.
Tween ColorTo(Graphic& graphic, Color end, float duration);
// Alpha only; red, green and blue stay as they are each frame.
Tween Fade(Graphic& graphic, float alpha, float duration);
// The group's alpha, which multiplies down its subtree.
Tween Fade(CanvasGroup& group, float alpha, float duration);
// The filled part of an image (0..1).
Tween FillAmount(Image& image, float amount, float duration);

}  // namespace engine::Tweens
