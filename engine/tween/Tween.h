#pragma once
// A weak handle to a running tween (or sequence). It reads as inactive once
// the tween is killed, finished and auto-killed, or its target destroyed;
// every call on such a handle does nothing. Setters chain:
//
//   Tweens::Scale(rt, 1.2f, 0.25f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//
// Timing settings (duration, delay, loops, relative, from) are read when the
// tween starts, so set them in the frame the tween is created.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
namespace detail {
class TweenCore;
}

// How a tween plays its next loop: from the start again, back the way it
// came, or onward from where the previous loop ended (value tweens only).
enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // --- settings ---
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    // loops: how many passes in all; -1 plays forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Off: a finished tween stays alive at its end (to be played backwards).
    Tween& SetAutoKill(bool autoKill);
    // Runs on unscaled frame time (keeps going while the game is slowed or frozen).
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetSnapping(bool snapping = true);
    Tween& SetId(std::string id);
    // Ties the tween's life to an object: it dies, silently, with it.
    Tween& SetTarget(const Object* target);
    // Plays from the given end value to the value the target has now (shown at once).
    Tween& From();
    // Plays from this value to the end value (shown at once).
    Tween& From(float start);
    Tween& From(Vec2 start);
    Tween& From(Vec3 start);
    Tween& From(Color start);

    // --- callbacks (one of each kind; setting again replaces it) ---
    Tween& OnStart(Callback call);         // first start, after the delay
    Tween& OnUpdate(Callback call);        // every frame it moves
    Tween& OnStepComplete(Callback call);  // end of each loop
    Tween& OnComplete(Callback call);      // end of the last loop
    Tween& OnKill(Callback call);          // killed or auto-killed (not when the target vanished)
    Tween& OnRewind(Callback call);        // back at the start after playing backwards or Rewind

    // --- controls (a tween inside a sequence is driven by its sequence) ---
    void Play();
    void Pause();
    // Back to the start and playing forward again (start values are kept).
    void Restart(bool includeDelay = true);
    // Back to the start, paused; OnRewind.
    void Rewind();
    // complete: jump to the end first (OnComplete runs).
    void Kill(bool complete = false);
    void Complete();
    // Jumps to a time (loops included, delay excluded) without callbacks.
    void Goto(float seconds, bool andPlay = false);
    // Plays backwards from where it is now to the start, then OnRewind.
    void PlayBackwards();
    void PlayForward();

    // --- state ---
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;  // -1 for endless loops
    int CompletedLoops() const;
    std::string Id() const;

    explicit operator bool() const { return IsActive(); }
    // Same tween (or both null).
    bool operator==(const Tween& other) const;

    // Internal: the sequence adopts the tween behind a handle.
    std::shared_ptr<detail::TweenCore> Core() const;

protected:
    // The core if it is alive and not killed.
    detail::TweenCore* Live() const;
    // The core if it may be controlled directly (alive, not nested); held
    // for the call, since a callback it runs may drop every other owner.
    std::shared_ptr<detail::TweenCore> Root(const char* what) const;

    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
