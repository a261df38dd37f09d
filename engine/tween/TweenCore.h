#pragma once
// Internal: the playhead shared by value tweens and sequences. Handles
// (Tween, Sequence) drive it; the service steps the root ones each frame.
//
// Time model: `position` runs from 0 to duration x loops (the delay is kept
// apart). Pass k covers (k*D, (k+1)*D]; a playhead exactly on a boundary shows
// the end of the pass that finished there. Inside a pass the content time is
// the position within the pass, mirrored on odd passes of a yoyo.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::detail {

class TweenCore {
public:
    enum class Kind { Value, Sequence };
    using Callback = std::function<void()>;

    explicit TweenCore(Kind kind);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings ---
    const Kind kind;
    double duration = 0;  // one pass
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool autoKill = true;
    bool unscaled = false;
    std::string id;
    const Object* target = nullptr;  // identity only, never dereferenced
    std::weak_ptr<const void> life;
    bool linked = false;
    TweenCore* parent = nullptr;     // the owning sequence, for nested tweens

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    // --- state ---
    bool killed = false;
    bool playing = true;
    bool backwards = false;
    bool started = false;    // start values taken, OnStart fired
    bool complete = false;
    double delayElapsed = 0;
    double position = 0;
    long long lastPass = -1;  // pass last rendered; -1: nothing rendered yet
    std::uint64_t generation = 0;  // bumped by controls that move the playhead

    double FullDuration() const;
    bool TargetGone() const { return linked && life.expired(); }
    void Link(const Object* object);

    // One frame of a root tween.
    void Step(double dt);
    // Moves the playhead to `to`, rendering and (unless silent) firing callbacks.
    // `forwardHint` gives the direction for zero-length tweens.
    void MoveTo(double to, bool forwardHint, bool silent);
    // Back to the very start without callbacks (restarts, sequence passes).
    void ResetToStart();
    // A completed root tween dies (auto-kill) or waits at its end.
    void FinishIfComplete();

    // Controls behind the handle.
    void Restart(bool includeDelay);
    void Rewind();
    void Complete();
    void Goto(double to, bool andPlay);
    void PlayBackwards();
    void PlayForward();
    // `silent`: no OnKill (a vanished target, a reset).
    void Kill(bool silent);

    static int LiveCount(Kind kind);

protected:
    // Takes start values (value tweens).
    virtual void Startup() {}
    // Shows content time `to`, coming from `from` within pass `pass`.
    // `fresh`: the content jumped to the other end (a restarting pass).
    virtual void Render(double from, double to, bool forward, bool fresh, long long pass, bool silent) = 0;
    virtual void KillChildren(bool /*silent*/) {}

    bool Interrupted(std::uint64_t gen) const { return killed || generation != gen; }
    // Runs a callback (a copy: it may replace itself); false if it killed or moved us.
    bool Fire(const Callback& callback, std::uint64_t gen);

private:
    void MoveZeroLength(bool forward, bool silent, std::uint64_t gen);
    double ContentAt(long long pass) const;
};

}  // namespace engine::detail
