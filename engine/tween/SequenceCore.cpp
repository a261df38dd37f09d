/*
 * Builds a timeline of child tweens and callbacks and plays it by translating the sequence's time
 * into each child's local time. Changes pass CanChange, and tweens also Adopt, before playback
 * starts; after that TweenCore::MoveTo calls Render for each stretch of a pass. Items stay in the
 * order they were added, not sorted by time, and Render relies on that order when two tweens write
 * the same value.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine::detail {
namespace {
constexpr double kEps = kTimeEpsilon;
}

bool SequenceCore::CanChange(const char* what) const {
    if (killed) return false;
    if (started) {
        Log::Error(std::string("Tween sequence: cannot ") + what + " once the sequence has started");
        return false;
    }
    return true;
}

// Takes a tween over: once parent is set, TweenCore::Step ignores it and the sequence's Render
// moves it instead. An endless tween is cut to one loop because its infinite FullDuration would
// make the sequence infinite too.
bool SequenceCore::Adopt(TweenCore& tween) {
    if (&tween == this || tween.killed) return false;
    if (tween.parent) {
        Log::Error("Tween sequence: the tween already belongs to a sequence");
        return false;
    }
    if (tween.started) {
        Log::Error("Tween sequence: a tween that has already started cannot be added");
        return false;
    }
    if (tween.loops < 0) {
        Log::Warning("Tween sequence: an endless nested tween plays one loop");
        tween.loops = 1;
    }
    tween.parent = this;
    tween.playing = true;
    tween.backwards = false;
    return true;
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || !CanChange("add a tween") || !Adopt(*tween)) return false;
    // A nested tween's delay becomes part of its place on the timeline.
    at = std::max(0.0, at) + tween->delay;
    // With at 0.5, a delay of 0.2 and a length of 0.3, the item sits at 0.7 and the sequence
    // reaches 1.0. The delay is cleared so that it is not counted a second time.
    tween->delay = tween->delayElapsed = 0;
    duration = std::max(duration, at + tween->FullDuration());
    lastInsertAt_ = at;
    items_.push_back({at, std::move(tween), {}, false});
    return true;
}

bool SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    if (!tween || !CanChange("prepend a tween") || !Adopt(*tween)) return false;
    const double length = tween->delay + tween->FullDuration();
    tween->delay = tween->delayElapsed = 0;
    // Shifts before the new item is stored, or it would be pushed back along with the rest.
    Shift(length);
    lastInsertAt_ = 0;
    items_.push_back({0, std::move(tween), {}, false});
    return true;
}

bool SequenceCore::InsertCallback(double at, Callback call) {
    if (!CanChange("add a callback")) return false;
    at = std::max(0.0, at);
    // lastInsertAt_ is left alone, so a later Join still lines up with the last tween, not with
    // this callback.
    duration = std::max(duration, at);
    items_.push_back({at, nullptr, std::move(call), false});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("add an interval")) return false;
    duration += std::max(0.0, seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("add an interval")) return false;
    Shift(std::max(0.0, seconds));
    return true;
}

void SequenceCore::Shift(double seconds) {
    for (Item& item : items_) item.at += seconds;
    lastInsertAt_ += seconds;
    duration += seconds;
}

void SequenceCore::Render(double from, double to, bool forward, bool fresh, long long, bool silent) {
    (void)from;
    const std::uint64_t gen = generation;
    if (fresh) {
        // A restarting pass: the content jumped to the other end.
        if (forward) {
            // In reverse order, so where several tweens write one value, the first added writes
            // its start value last and wins.
            for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
                if (it->tween && !it->tween->killed) it->tween->ResetToStart();
                it->done = false;
            }
        } else {
            // A pass entered from its end: children go silently to their ends in added order, and
            // callbacks count as passed until the playhead moves back over them.
            for (Item& item : items_) {
                if (item.tween && !item.tween->killed) item.tween->MoveTo(item.tween->FullDuration(), true, true);
                item.done = true;
            }
        }
        if (Interrupted(gen)) return;
    }
    // Sequence time to child time: for a child at 0.5 lasting 0.5, a playhead at 0.7 gives 0.2.
    // Times within kEps of the end become the exact end, so rounding cannot leave a child just
    // short of complete.
    auto localTime = [to](const Item& item) {
        const double full = item.tween->FullDuration();
        double local = std::clamp(to - item.at, 0.0, full);
        if (local + kEps >= full) local = full;
        return local;
    };
    if (forward) {
        for (Item& item : items_) {
            if (item.at > to + kEps) continue;
            if (item.tween) {
                TweenCore& child = *item.tween;
                if (child.killed) continue;
                if (child.TargetGone()) { child.Kill(true); continue; }
                child.MoveTo(localTime(item), true, silent);
            } else if (!item.done) {
                // Marked before the call, so the callback is not fired again in this pass if it
                // moves the sequence forward itself.
                item.done = true;
                if (!silent && !Fire(item.call, gen)) return;
            }
            if (Interrupted(gen)) return;
        }
    } else {
        // Backwards, last to first, so earlier tweens of the same value win.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Item& item = *it;
            if (item.tween) {
                TweenCore& child = *item.tween;
                if (child.killed || !child.started) continue;  // never reached: nothing to undo
                if (child.TargetGone()) { child.Kill(true); continue; }
                // A zero-length child has local time 0 wherever the playhead is, so it is undone
                // only once the playhead is back at its start.
                if (child.FullDuration() <= 0) {
                    if (item.at + kEps >= to) child.MoveTo(0, false, silent);
                } else {
                    child.MoveTo(localTime(item), false, silent);
                }
                if (Interrupted(gen)) return;
            } else if (item.at + kEps >= to) {
                item.done = false;  // passes again on the next forward run
            }
        }
    }
}

void SequenceCore::KillChildren(bool silent) {
    for (Item& item : items_)
        if (item.tween) item.tween->Kill(silent);
}

}  // namespace engine::detail
