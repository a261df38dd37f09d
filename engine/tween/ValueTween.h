#pragma once
// Internal: tweens of one value reached through a getter and a setter.
// The start value is read when the tween starts (after its delay), so a tween
// placed later in a sequence starts from wherever the earlier ones left it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class ValueCoreBase : public TweenCore {
public:
    ValueCoreBase() : TweenCore(Kind::Value) {}
    bool relative = false;  // the end value is an offset from the start value
    bool snapping = false;  // values rounded to whole units
    // The given end becomes the start and the current value the end; shown at once.
    virtual bool FromCurrent() = 0;
};

std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<float()> get, std::function<void(float)> set, float end);
std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end);
std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end);
std::shared_ptr<ValueCoreBase> MakeValueTween(std::function<Color()> get, std::function<void(Color)> set, Color end);

// Offsets from the start value along evenly spaced keys (shakes, punches);
// the first and last keys are zero so the value ends where it began.
std::shared_ptr<ValueCoreBase> MakePathTween(std::function<Vec2()> get, std::function<void(Vec2)> set, std::vector<Vec2> keys);
std::shared_ptr<ValueCoreBase> MakePathTween(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> keys);

// Sets an explicit start value; false when the core holds another type.
bool FromValue(TweenCore& core, float start);
bool FromValue(TweenCore& core, Vec2 start);
bool FromValue(TweenCore& core, Vec3 start);
bool FromValue(TweenCore& core, Color start);

}  // namespace engine::detail
