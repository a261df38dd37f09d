#pragma once
// The tween service: creating tweens on any value, and managing them all.
// Tweens advance once a frame in the Animate phase, on scaled frame time
// unless told otherwise; a tween created before that phase moves in the
// same frame. A tween with a target dies, without callbacks, when the
// target is destroyed; its getter and setter are never called after that.
//
// UI components add their own shortcuts through the generic form:
//   Tween Fade(Image& img, float alpha, float s) {
//       return Tweens::To(&img, [&img] { return img.color().a; },
//                         [&img](float a) { img.SetColor(img.color().WithAlpha(a)); }, alpha, s);
//   }
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::Tweens {

// From the value `get` gives when the tween starts to `end` over `duration`
// seconds. `target` (may be null) ties the tween's life to an object.
Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween To(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// A number running from `from` to `to`, handed to `onValue` each frame.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue, const Object* target = nullptr);

// An empty sequence, stepped like any tween.
Sequence NewSequence(const Object* target = nullptr);

// The ease of tweens created from now on (OutQuad unless changed).
void SetDefaultEase(Ease ease, float overshoot = kDefaultOvershoot);
Ease DefaultEase();

// How many tweens and sequences to make room for; more may live (logged once).
void SetCapacity(int tweens, int sequences);

// Kill root tweens and sequences; each returns how many it killed.
int KillAll(bool complete = false);
int Kill(std::string_view id, bool complete = false);
// Tweens whose target is this object (for a GameObject: or its transform).
int KillTweensOf(const Object* target, bool complete = false);

// Root tweens and sequences alive (nested tweens not counted).
int ActiveCount();
bool AnyPlaying();

// Drops every tween silently and restores the defaults (also run by Application::ResetForTests).
void ResetForTests();

}  // namespace engine::Tweens
