/*
 * Runs the playhead of a tween: its delay, passes, direction, callbacks and end of life. Step
 * advances it by frame time and hands the new position to MoveTo, which cuts the move at loop
 * boundaries and calls the virtual Render for each piece. Callbacks may restart, move or kill the
 * same tween, so controls such as Restart raise generation, and running code checks its own copy
 * through Interrupted and stops if it is out of date.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace engine::detail {
namespace {
int g_live[2] = {0, 0};  // alive value tweens, sequences (the capacity check reads them)

constexpr double kEps = kTimeEpsilon;
}  // namespace

TweenCore::TweenCore(Kind k) : kind(k) { ++g_live[static_cast<int>(k)]; }

TweenCore::~TweenCore() {
    // Kill has already lowered the count for a killed core, so the count drops once per core
    // whichever way it ends.
    if (!killed) --g_live[static_cast<int>(kind)];
}

int TweenCore::LiveCount(Kind k) { return g_live[static_cast<int>(k)]; }

void TweenCore::Link(const Object* object) {
    target = object;
    // An empty life token looks the same as an expired one, so linked records whether there is a
    // target at all.
    linked = object != nullptr;
    life = object ? object->LifeToken() : std::weak_ptr<const void>{};
}

double TweenCore::FullDuration() const {
    if (duration <= kEps) return 0;
    // Infinity lets the comparisons and clamps against the full length work unchanged, as an
    // endless tween never reaches it.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

// Runs a copy, so the callback may replace itself on the tween while running. A false result means
// the tween was changed or killed meanwhile and the caller must return.
bool TweenCore::Fire(const Callback& callback, std::uint64_t gen) {
    if (callback) {
        Callback call = callback;
        call();
    }
    return !Interrupted(gen);
}

void TweenCore::Step(double dt) {
    if (killed || !playing || parent) return;
    if (TargetGone()) { Kill(true); return; }
    const std::uint64_t gen = generation;
    if (backwards) {
        // A finished zero-length tween sits at position 0, so complete is what shows there is
        // still something to undo.
        if (position > 0 || complete) {
            double to = position - dt;
            if (to <= kEps) to = 0;
            MoveTo(to, false, false);
            if (Interrupted(gen)) return;
        }
        if (position <= 0) {
            playing = false;
            Fire(onRewind, gen);
        }
        return;
    }
    if (delayElapsed + kEps < delay) {
        // Time left over from the delay goes into the first move: with a delay of 0.5, 0.45
        // elapsed and a dt of 0.1, the tween starts 0.05 in.
        delayElapsed += dt;
        if (delayElapsed + kEps < delay) return;
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    const double full = FullDuration();
    double to = position + dt;
    if (to + kEps >= full) to = full;
    MoveTo(to, true, false);
    if (Interrupted(gen)) return;
    FinishIfComplete();
}

void TweenCore::FinishIfComplete() {
    // A nested tween stays alive at its end, since the sequence may loop or play back over it.
    if (!complete || parent || killed || backwards) return;
    if (autoKill) Kill(false);
    else playing = false;
}

// Moves the playhead to a time counted over all loops, one pass at a time. With 0.5 s loops, going
// from 0.4 to 1.2 renders 0.4 to 0.5, 0.5 to 1.0 and 1.0 to 1.2; onStepComplete fires at the two
// boundaries and onUpdate once, at the end.
void TweenCore::MoveTo(double to, bool forwardHint, bool silent) {
    if (killed) return;
    if (TargetGone()) { Kill(true); return; }
    const std::uint64_t gen = generation;
    if (!started) {
        started = true;
        Startup();
        if (Interrupted(gen)) return;
        if (!silent && !Fire(onStart, gen)) return;
    }
    const double full = FullDuration();
    if (full <= 0) { MoveZeroLength(forwardHint, silent, gen); return; }
    const double d = duration;
    to = std::clamp(to, 0.0, full);
    // A target within the slack of a loop boundary is on it (boundaries are
    // always computed as pass * d, so they compare exactly).
    if (const double r = std::round(to / d); std::abs(to - r * d) <= kEps) to = r * d;
    // Nothing to render, which also keeps onComplete from firing again at the end.
    if (to == position) return;
    const bool forward = to > position;
    if (!forward) complete = false;

    double pos = position;
    while (true) {
        // The pass the playhead enters when it leaves `pos` in this direction.
        const double q = pos / d;
        const double r = std::round(q);
        // On a boundary the direction picks the pass: at 1.0 with 0.5 s loops, forward enters pass
        // 2 and backward pass 1.
        long long pass = std::abs(pos - r * d) <= kEps ? static_cast<long long>(r) - (forward ? 0 : 1)
                                                       : static_cast<long long>(std::floor(q));
        pass = std::max(pass, 0LL);
        const double passStart = static_cast<double>(pass) * d;
        const double passEnd = static_cast<double>(pass + 1) * d;
        const double segEnd = forward ? std::min(to, passEnd) : std::max(to, passStart);

        const bool mirrored = loopType == LoopType::Yoyo && pass % 2 == 1;
        // Restart and Incremental loops jump at a boundary, so Render is told the pass is new; a
        // yoyo turns round where it is.
        const bool fresh = lastPass >= 0 && pass != lastPass && loopType != LoopType::Yoyo;
        double from = std::clamp(pos - passStart, 0.0, d);
        double at = segEnd - passStart;
        // An odd yoyo pass runs from the end: 0.2 into a 0.5 s pass shows content time 0.3.
        if (mirrored) { from = d - from; at = d - at; }
        Render(from, at, forward != mirrored, fresh, pass, silent);
        if (Interrupted(gen)) return;
        lastPass = pass;
        pos = segEnd;
        position = segEnd;

        const bool last = forward ? pos >= to : pos <= to;
        if (last && !silent && !Fire(onUpdate, gen)) return;
        if (forward && segEnd == passEnd) {
            if (!silent && !Fire(onStepComplete, gen)) return;
            if (segEnd >= full) {
                complete = true;
                if (!silent && !Fire(onComplete, gen)) return;
                return;
            }
        }
        if (last) return;
    }
}

// With no length to move along, complete and lastPass tell whether the tween has been played.
// Going forward, the callbacks come after the last Render: one onUpdate, then onStepComplete for
// each pass, then onComplete.
void TweenCore::MoveZeroLength(bool forward, bool silent, std::uint64_t gen) {
    position = 0;
    if (forward) {
        if (complete) return;
        // An endless zero-length loop would never end: it plays one pass.
        const int passes = loops < 0 ? 1 : std::max(loops, 1);
        for (int k = 0; k < passes; ++k) {
            const bool mirrored = loopType == LoopType::Yoyo && k % 2 == 1;
            Render(0, 0, !mirrored, k > 0 && loopType != LoopType::Yoyo, k, silent);
            if (Interrupted(gen)) return;
            lastPass = k;
        }
        complete = true;
        if (silent) return;
        if (!Fire(onUpdate, gen)) return;
        for (int k = 0; k < passes; ++k)
            if (!Fire(onStepComplete, gen)) return;
        Fire(onComplete, gen);
    } else {
        if (lastPass < 0) return;
        Render(0, 0, false, false, 0, silent);
        if (Interrupted(gen)) return;
        complete = false;
        lastPass = -1;
        if (!silent) Fire(onUpdate, gen);
    }
}

double TweenCore::ContentAt(long long pass) const {
    if (duration <= kEps) return 0;
    const double c = std::clamp(position - static_cast<double>(pass) * duration, 0.0, duration);
    return loopType == LoopType::Yoyo && pass % 2 == 1 ? duration - c : c;
}

// started stays set, so onStart does not run again. A lastPass below 0 means nothing has been
// rendered since the last reset, so there is nothing to put back.
void TweenCore::ResetToStart() {
    if (lastPass >= 0 && !TargetGone()) Render(ContentAt(lastPass), 0, false, false, 0, true);
    position = 0;
    lastPass = -1;
    complete = false;
}

void TweenCore::Restart(bool includeDelay) {
    if (killed) return;
    // When called from a callback, this stops the MoveTo still running further up the stack.
    ++generation;
    ResetToStart();
    delayElapsed = includeDelay ? 0 : delay;
    backwards = false;
    playing = true;
}

void TweenCore::Rewind() {
    if (killed) return;
    const std::uint64_t gen = ++generation;
    ResetToStart();
    playing = false;
    backwards = false;
    Fire(onRewind, gen);
}

void TweenCore::Complete() {
    if (killed) return;
    const std::uint64_t gen = ++generation;
    backwards = false;
    if (loops < 0 && duration > kEps) {
        // Endless: finish the pass under way and stop there.
        const double passEnd = (std::floor(position / duration + kEps) + 1) * duration;
        MoveTo(passEnd, true, false);
        if (Interrupted(gen)) return;
        complete = true;
        if (!Fire(onComplete, gen)) return;
    } else {
        MoveTo(FullDuration(), true, false);
        if (Interrupted(gen)) return;
    }
    FinishIfComplete();
}

void TweenCore::Goto(double to, bool andPlay) {
    if (killed) return;
    const std::uint64_t gen = ++generation;
    to = std::max(0.0, to);
    // The target time leaves out the delay, so the delay is marked as spent.
    delayElapsed = delay;
    backwards = false;
    MoveTo(to, to >= position, true);
    if (Interrupted(gen)) return;
    playing = andPlay;
    FinishIfComplete();
}

void TweenCore::PlayBackwards() {
    if (killed) return;
    ++generation;
    // Nothing moves until the next Step, which works down to 0 and then fires onRewind.
    backwards = true;
    playing = true;
}

void TweenCore::PlayForward() {
    if (killed) return;
    ++generation;
    backwards = false;
    playing = true;
}

void TweenCore::Kill(bool silent) {
    if (killed) return;
    // Set before the children and onKill run, so a Kill from within a callback returns at once.
    killed = true;
    --g_live[static_cast<int>(kind)];
    KillChildren(silent);
    if (!silent && onKill) {
        Callback call = onKill;
        call();
    }
}

}  // namespace engine::detail
