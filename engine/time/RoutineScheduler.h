#pragma once
// Resumes the routines and delayed calls of every component, once per frame
// after the updates (waits on seconds and frames) and at the end of the frame.
// It knows its owners only by identity and life token, so components (core)
// build on routines (time) and not the other way round.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

// Whom a routine or a delayed call belongs to: `key` tells owners apart,
// and once `life` has expired the owner is gone and so is what it started.
struct RoutineOwner {
    const void* key = nullptr;
    std::weak_ptr<const void> life;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineId Start(RoutineOwner owner, Routine routine);
    void Stop(RoutineId id);
    void StopRoutinesOf(const void* ownerKey);
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const;

    void Invoke(RoutineOwner owner, const std::string& name, float delay, float repeat, std::function<void()> call);
    void CancelInvoke(const void* ownerKey, const std::string* name);  // null: every call of the owner
    bool IsInvoking(const void* ownerKey, const std::string& name) const;

    // Drops everything of an owner that is going away.
    void ForgetOwner(const void* ownerKey);

    // Loop phases.
    void RunAfterUpdate();
    void RunEndOfFrame();
    bool InEndOfFramePhase() const { return phase_ == Phase::EndOfFrame; }
    // True when some routine waits on the next frame (the window keeps drawing then).
    bool WantsNextFrame() const;

    void Reset();

private:
    enum class Phase { Immediate, AfterUpdate, EndOfFrame };
    struct Entry;
    struct Call;

    RoutineScheduler();
    ~RoutineScheduler();
    bool Step(Entry& entry, Phase phase);  // true when the routine ended
    void RunPhase(Phase phase);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::uint64_t nextId_ = 1;
    Phase phase_ = Phase::Immediate;
    int running_ = 0;  // nesting of RunPhase/Start, so removals wait until it is safe
};

}  // namespace engine
