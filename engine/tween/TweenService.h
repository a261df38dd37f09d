#pragma once
// Internal: owns the root tweens; the application layer steps them once a
// frame in the Animate phase of the main loop (EngineSystems).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class TweenService {
public:
    static TweenService& Instance();

    // Takes a new tween; it is stepped from this frame's Animate phase on
    // (next frame's, when created while tweens are being stepped).
    void Add(std::shared_ptr<TweenCore> core);

    void Update(float scaledDelta, float unscaledDelta);

    // Each kills the matching root tweens and returns how many.
    int KillAll(bool complete);
    int KillById(std::string_view id, bool complete);
    int KillTarget(const Object* target, bool complete);

    int ActiveCount() const;
    bool AnyPlaying() const;

    void SetCapacity(int tweens, int sequences);
    Ease defaultEase = Ease::OutQuad;
    float defaultOvershoot = kDefaultOvershoot;

    // Drops every tween without callbacks and restores the defaults.
    void Reset();

private:
    TweenService();
    void NoteCapacity(TweenCore::Kind kind);
    int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> roots_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // created while stepping
    int capacity_[2] = {800, 300};
    bool warnedFull_[2] = {false, false};
    bool stepping_ = false;
};

}  // namespace engine::detail
