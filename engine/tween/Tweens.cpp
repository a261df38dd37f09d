/*
 * Builds tweens and sequences, hands them to the TweenService singleton and returns light handles
 * to them. Each To overload makes a core for its value type and passes it through Register; the
 * management functions forward to the service. The service keeps the owning pointer and a handle
 * only a weak one, so holding a handle does not keep a tween alive.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {
namespace {
using detail::TweenService;

// A negative duration becomes 0, which Render shows as a jump straight to one end. The target is
// linked before the core reaches the service.
Tween Register(std::shared_ptr<detail::TweenCore> core, const Object* target, float duration) {
    core->duration = std::max(0.0f, duration);
    core->Link(target);
    // Taken before the move below, which leaves core empty.
    std::weak_ptr<detail::TweenCore> weak = core;
    TweenService::Instance().Add(std::move(core));
    return Tween(std::move(weak));
}
}  // namespace

Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Register(detail::MakeValueTween(std::move(get), std::move(set), end), target, duration);
}
Tween To(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Register(detail::MakeValueTween(std::move(get), std::move(set), end), target, duration);
}
Tween To(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Register(detail::MakeValueTween(std::move(get), std::move(set), end), target, duration);
}
Tween To(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Register(detail::MakeValueTween(std::move(get), std::move(set), end), target, duration);
}

// The number lives in a shared float that getter and setter both capture, so it lasts as long as
// either of them. It begins at `from`, so the getter gives a sensible value before the first set.
// An empty onValue is allowed.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue, const Object* target) {
    auto value = std::make_shared<float>(from);
    auto set = [value, onValue = std::move(onValue)](float v) {
        *value = v;
        if (onValue) onValue(v);
    };
    return To(target, [value] { return *value; }, std::move(set), to, duration).From(from);
}

Sequence NewSequence(const Object* target) {
    auto core = std::make_shared<detail::SequenceCore>();
    core->Link(target);
    std::weak_ptr<detail::TweenCore> weak = core;
    TweenService::Instance().Add(std::move(core));
    return Sequence(std::move(weak));
}

// Add copies these into a core as it is registered, so existing tweens keep their ease.
void SetDefaultEase(Ease ease, float overshoot) {
    TweenService::Instance().defaultEase = ease;
    TweenService::Instance().defaultOvershoot = overshoot;
}

Ease DefaultEase() { return TweenService::Instance().defaultEase; }

void SetCapacity(int tweens, int sequences) { TweenService::Instance().SetCapacity(tweens, sequences); }

int KillAll(bool complete) { return TweenService::Instance().KillAll(complete); }
int Kill(std::string_view id, bool complete) { return TweenService::Instance().KillById(id, complete); }
int KillTweensOf(const Object* target, bool complete) { return TweenService::Instance().KillTarget(target, complete); }

int ActiveCount() { return TweenService::Instance().ActiveCount(); }
bool AnyPlaying() { return TweenService::Instance().AnyPlaying(); }

void ResetForTests() { TweenService::Instance().Reset(); }

}  // namespace engine::Tweens
