/*
 * Drives coroutines and delayed calls from two passes a frame. RunPhase walks the entries, and
 * Step resumes the innermost routine of a chain when its wait is met in that phase; the pass after
 * the updates then makes the delayed calls that are due. Stopping only marks things dead, and
 * Sweep frees them once running_ is back to zero, because the code being run may itself start or
 * stop routines. The lists hold pointers, so an entry keeps its address while others are added.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine {

// One started routine with the ones it awaits, which hang from root through their child links. An
// empty ownerLife counts as expired, so an owner without a life token gets nothing run.
struct RoutineScheduler::Entry {
    RoutineId id;
    std::weak_ptr<const void> ownerLife;
    const void* owner = nullptr;
    Routine::Handle root;
    bool dead = false;
};

// One delayed call. A repeat above zero is the interval in seconds, and a negative one means a
// single call.
struct RoutineScheduler::Call {
    std::weak_ptr<const void> ownerLife;
    const void* owner = nullptr;
    std::string name;
    double next = 0;
    float repeat = -1;
    std::function<void()> fn;
    bool dead = false;
};

namespace {
// Frees a routine and every routine it is waiting on, innermost first.
void DestroyChain(Routine::Handle root) {
    std::vector<Routine::Handle> chain;
    // Collected before anything is freed, since each link is read from the frame itself. A nested
    // frame may refer to locals of the routine awaiting it, so it has to go first.
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Reset(); }

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler instance;
    return instance;
}

RoutineId RoutineScheduler::Start(RoutineOwner owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{nextId_++};
    entry->ownerLife = std::move(owner.life);
    entry->owner = owner.key;
    entry->root = routine.Release();
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    // Sweep below may free the entry, so the id is copied first. It is returned even when the
    // routine ended in its first step; IsRunning then says false.
    const RoutineId id = ref.id;
    ++running_;
    // A routine being stepped may start another one. Step overwrites phase_, so the outer phase is
    // put back for waits the outer routine asks for afterwards.
    const Phase saved = phase_;
    if (Step(ref, Phase::Immediate)) ref.dead = true;
    phase_ = saved;
    --running_;
    Sweep();
    return id;
}

// A routine that stops itself is only marked here: it runs on to its next suspension and is freed
// when the outermost pass ends.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->dead = true;
    Sweep();
}

void RoutineScheduler::StopRoutinesOf(const void* ownerKey) {
    for (auto& e : entries_)
        if (e->owner == ownerKey) e->dead = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id && !e->dead; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

void RoutineScheduler::Invoke(RoutineOwner owner, const std::string& name, float delay, float repeat,
                              std::function<void()> call) {
    auto c = std::make_unique<Call>();
    c->ownerLife = std::move(owner.life);
    c->owner = owner.key;
    c->name = name;
    // A negative delay counts as zero. Even then the call is made by a later pass and not from
    // inside Invoke.
    c->next = Time::time() + std::max(0.0f, delay);
    // A repeat of zero would call forever within one frame; treat it as every frame.
    c->repeat = repeat;
    c->fn = std::move(call);
    calls_.push_back(std::move(c));
}

void RoutineScheduler::CancelInvoke(const void* ownerKey, const std::string* name) {
    for (auto& c : calls_)
        if (c->owner == ownerKey && (!name || c->name == *name)) c->dead = true;
    Sweep();
}

bool RoutineScheduler::IsInvoking(const void* ownerKey, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& c) { return !c->dead && c->owner == ownerKey && c->name == name; });
}

void RoutineScheduler::ForgetOwner(const void* ownerKey) {
    for (auto& e : entries_)
        if (e->owner == ownerKey) e->dead = true;
    for (auto& c : calls_)
        if (c->owner == ownerKey) c->dead = true;
    Sweep();
}

// Resumes the innermost routine if its wait is met, then goes on through children that start and
// parents that continue, until one of them waits again. In the Immediate phase only a wait of kind
// None is met, which is what a fresh routine has.
bool RoutineScheduler::Step(Entry& entry, Phase phase) {
    phase_ = phase;
    Routine::Handle h = Innermost(entry.root);
    for (;;) {
        if (entry.dead || entry.ownerLife.expired()) return true;
        auto& wait = h.promise().wait;
        bool ready = false;
        switch (wait.kind) {
            case Routine::WaitKind::None: ready = true; break;
            // A wait begun in frame 10 is met in frame 11, even when it began before frame 10's
            // own pass.
            case Routine::WaitKind::Frame: ready = phase == Phase::AfterUpdate && Time::frameCount() > wait.frame; break;
            case Routine::WaitKind::Seconds: ready = phase == Phase::AfterUpdate && Time::time() + kTimeEpsilon >= wait.until; break;
            case Routine::WaitKind::RealSeconds:
                ready = phase == Phase::AfterUpdate && Time::unscaledTime() + kTimeEpsilon >= wait.until;
                break;
            case Routine::WaitKind::EndOfFrame:
                // Asked for during frame 10's updates, this ends in frame 10's end pass; asked for
                // from that end pass, it ends in frame 11's.
                ready = phase == Phase::EndOfFrame && (!wait.beganAtEndOfFrame || Time::frameCount() > wait.frame);
                break;
            case Routine::WaitKind::Until:
                ready = phase == Phase::AfterUpdate && (wait.condition ? wait.condition() != wait.invert : true);
                break;
            case Routine::WaitKind::Child: ready = false; break;
        }
        if (!ready) return false;
        wait = {};
        h.resume();
        // A failure in a nested routine is not passed to the one awaiting it: returning true ends
        // the whole chain, and Sweep frees its frames.
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what());
            } catch (...) {
                Log::Error("Routine failed");
            }
            return true;
        }
        if (h.done()) {
            Routine::Handle parent = h.promise().parent;
            if (!parent) return true;
            // The link is cleared before the child is freed, so DestroyChain cannot reach it
            // again. The emptied wait makes the parent ready on the next turn of the loop.
            parent.promise().child = {};
            parent.promise().wait = {};
            h.destroy();
            h = parent;  // the awaiting routine goes on in the same step
            continue;
        }
        if (h.promise().child) {
            h = h.promise().child;  // a freshly awaited routine starts right away
            continue;
        }
        return false;
    }
}

void RoutineScheduler::RunPhase(Phase phase) {
    ++running_;
    // Routines started during this phase wait for the next one (index bound fixed here).
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        if (e.ownerLife.expired()) { e.dead = true; continue; }
        if (Step(e, phase)) e.dead = true;
    }
    if (phase == Phase::AfterUpdate) {
        // Counted after the routines have run, so a call they queue with no delay is still made in
        // this pass, while one queued by another call waits a frame.
        const std::size_t callCount = calls_.size();
        for (std::size_t i = 0; i < callCount; ++i) {
            Call& c = *calls_[i];
            if (c.dead) continue;
            if (c.ownerLife.expired()) { c.dead = true; continue; }
            if (Time::time() + kTimeEpsilon < c.next) continue;
            // Adding to next keeps the rhythm: due at 1.0 with a repeat of 0.5, the call is next
            // due at 1.5 even if this frame came at 1.1. After a long frame it catches up by one
            // call a frame. For a repeat of zero, 1e-9 is below kTimeEpsilon, so the call is due
            // again next frame even while scaled time stands still.
            if (c.repeat > 0) c.next += c.repeat;
            else if (c.repeat == 0) c.next = Time::time() + 1e-9;
            else c.dead = true;
            auto fn = c.fn;  // the call may cancel itself
            fn();
        }
    }
    phase_ = Phase::Immediate;
    --running_;
    Sweep();
}

void RoutineScheduler::RunAfterUpdate() { RunPhase(Phase::AfterUpdate); }
void RoutineScheduler::RunEndOfFrame() { RunPhase(Phase::EndOfFrame); }

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;
    std::vector<std::unique_ptr<Entry>> finished;
    // Dead entries leave the list before their frames are freed, so a destructor that calls back
    // into the scheduler no longer finds them. Live ones keep their starting order.
    auto split = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; });
    std::move(split, entries_.end(), std::back_inserter(finished));
    entries_.erase(split, entries_.end());
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const auto& c) { return c->dead; }), calls_.end());
    // Freeing a frame runs its locals' destructors, which may stop more routines.
    ++running_;
    for (auto& e : finished) DestroyChain(e->root);
    --running_;
    // Entries marked while frames were being freed were held back by running_, so another round
    // takes them.
    if (std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; })) Sweep();
}

bool RoutineScheduler::WantsNextFrame() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }) ||
           std::any_of(calls_.begin(), calls_.end(), [](const auto& c) { return !c->dead; });
}

void RoutineScheduler::Reset() {
    for (auto& e : entries_) e->dead = true;
    for (auto& c : calls_) c->dead = true;
    // Makes Sweep free at once instead of leaving it to a running pass. nextId_ is kept, so
    // earlier ids are not handed out again.
    running_ = 0;
    Sweep();
}

}  // namespace engine
