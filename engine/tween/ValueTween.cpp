/*
 * Animates one value through a getter and a setter. A start value comes either from a From call,
 * which shows it at once, or from Startup, which reads the getter; hasStart_ makes the first of
 * these win. Render then eases the playhead into a fraction, blends start and end or looks up a
 * path key, and writes the result through Apply. The factories at the end hide the typed template
 * behind ValueCoreBase.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// The arithmetic each value type needs.
float Add(float a, float b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float s) { return a * s; }
Vec2 Mul(Vec2 a, float s) { return a * s; }
Vec3 Mul(Vec3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
float Snap(float a) { return std::round(a); }
Vec2 Snap(Vec2 a) { return {std::round(a.x), std::round(a.y)}; }
Vec3 Snap(Vec3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
Color Snap(Color a) { return a; }  // colours are fractions: nothing to round

// Works in two modes, chosen by whether keys_ is empty: a blend from start_ to end_, or offsets
// from start_ along keys_.
template <class T>
class ValueCore final : public ValueCoreBase {
public:
    ValueCore(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    ValueCore(std::function<T()> get, std::function<void(T)> set, std::vector<T> keys)
        : get_(std::move(get)), set_(std::move(set)), keys_(std::move(keys)) {}

    // Swaps the roles of the two values. With a current value of 5 and an end of 3 it runs from 3
    // to 5; if relative, from 8 to 5. Refused once a start is fixed, for paths, and when the
    // target is gone, since the getter may reach into it.
    bool FromCurrent() override {
        if (started || hasStart_ || TargetGone() || !keys_.empty()) return false;
        const T current = get_();
        start_ = relative ? Add(current, end_) : end_;
        end_ = current;
        relative = false;
        hasStart_ = true;
        Apply(start_);
        return true;
    }

    bool FromValue(T start) {
        if (started || hasStart_ || TargetGone() || !keys_.empty()) return false;
        start_ = start;
        hasStart_ = true;
        Apply(start_);
        return true;
    }

protected:
    void Startup() override {
        if (hasStart_ || TargetGone()) return;
        start_ = get_();
        // From here on end_ is absolute: start 5 with offset 3 gives 8.
        if (relative) end_ = Add(start_, end_);
        hasStart_ = true;
    }

    void Render(double from, double to, bool forward, bool, long long pass, bool) override {
        (void)from;
        // Checked before the setter runs, because the setter may reach into the destroyed target.
        if (TargetGone()) { Kill(true); return; }
        // A zero-length tween has no fraction to compute, so direction picks the end: 1 forwards,
        // 0 backwards.
        const float t = duration > 0 ? static_cast<float>(to / duration) : (forward ? 1.0f : 0.0f);
        const float f = Evaluate(ease, t, overshoot);
        T value;
        if (!keys_.empty()) {
            value = Add(start_, KeyAt(f));
        } else {
            const T change = Sub(end_, start_);
            value = Add(start_, Mul(change, f));
            // Each finished pass shifts the value by one whole change: from 0 to 10, pass 2 at f =
            // 0.5 gives 5 + 20 = 25.
            if (loopType == LoopType::Incremental && pass > 0) value = Add(value, Mul(change, static_cast<float>(pass)));
        }
        Apply(value);
    }

private:
    // Rounds only what is handed out; start_ and end_ keep their fractions, so rounding does not
    // build up.
    void Apply(T value) {
        if (snapping) value = Snap(value);
        set_(value);
    }

    // Needs at least two keys, which MakePath guarantees; with fewer, size() - 2 would wrap round.
    // With 5 keys, f = 0.6 scales to 2.4: 0.4 of the way from key 2 to key 3.
    T KeyAt(float f) const {
        const float scaled = std::clamp(f, 0.0f, 1.0f) * static_cast<float>(keys_.size() - 1);
        // At f = 1 the index would be the last key, with none after it; the cap uses the last
        // segment with within = 1.
        const auto i = std::min(static_cast<std::size_t>(scaled), keys_.size() - 2);
        const float within = scaled - static_cast<float>(i);
        return Add(keys_[i], Mul(Sub(keys_[i + 1], keys_[i]), within));
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_{};
    std::vector<T> keys_;
    bool hasStart_ = false;
};

template <class T>
std::shared_ptr<ValueCoreBase> Make(std::function<T()> get, std::function<void(T)> set, T end) {
    return std::make_shared<ValueCore<T>>(std::move(get), std::move(set), end);
}

template <class T>
std::shared_ptr<ValueCoreBase> MakePath(std::function<T()> get, std::function<void(T)> set, std::vector<T> keys) {
    // A path needs a start and an end key, both zero.
    if (keys.empty() || !(keys.front() == T{})) keys.insert(keys.begin(), T{});
    // The size test covers an empty input, which holds a single zero key by now and needs a
    // second.
    if (!(keys.back() == T{}) || keys.size() < 2) keys.push_back(T{});
    return std::make_shared<ValueCore<T>>(std::move(get), std::move(set), std::move(keys));
}

// The cast gives null when the core holds another value type, so a mismatch returns false and
// changes nothing.
template <class T>
bool From(TweenCore& core, T start) {
    auto* typed = dynamic_cast<ValueCore<T>*>(&core);
    return typed && typed->FromValue(start);
}

}  // namespace

std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<float()> g, std::function<void(float)> s, float e) {
    return Make<float>(std::move(g), std::move(s), e);
}
std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 e) {
    return Make<Vec2>(std::move(g), std::move(s), e);
}
std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 e) {
    return Make<Vec3>(std::move(g), std::move(s), e);
}
std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<Color()> g, std::function<void(Color)> s, Color e) {
    return Make<Color>(std::move(g), std::move(s), e);
}
std::shared_ptr<ValueCoreBase> MakePathTween(std::function<Vec2()> g, std::function<void(Vec2)> s, std::vector<Vec2> k) {
    return MakePath<Vec2>(std::move(g), std::move(s), std::move(k));
}
std::shared_ptr<ValueCoreBase> MakePathTween(std::function<Vec3()> g, std::function<void(Vec3)> s, std::vector<Vec3> k) {
    return MakePath<Vec3>(std::move(g), std::move(s), std::move(k));
}

bool FromValue(TweenCore& core, float start) { return From<float>(core, start); }
bool FromValue(TweenCore& core, Vec2 start) { return From<Vec2>(core, start); }
bool FromValue(TweenCore& core, Vec3 start) { return From<Vec3>(core, start); }
bool FromValue(TweenCore& core, Color start) { return From<Color>(core, start); }

}  // namespace engine::detail
