/*
 * Steps the game frame by frame and turns whatever a frame throws into one exception type. Step
 * wraps RunFrame, which calls the scene manager, the routine scheduler, the tasks and the
 * registered systems in a fixed order; StepFrames and StepSeconds loop over Step. RunGuarded sits
 * around the outer loop and converts an escaped exception into an exit status. Systems and busy
 * checks draw their ids from one counter, so RemoveSystem serves both.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

namespace engine {

Application& Application::Instance() {
    static Application instance;
    return instance;
}

// Systems of one phase run in the order they were added. Because the callbacks are copied first, a
// system removed by an earlier one in the same phase still runs this time, so what it captures
// must live until the phase ends.
void Application::RunPhase(FramePhase phase) {
    // Copy: a system may add or remove systems.
    std::vector<std::function<void()>> runs;
    for (const auto& s : systems_)
        if (s.phase == phase) runs.push_back(s.run);
    for (auto& run : runs) run();
}

void Application::Step(float deltaSeconds) {
    try {
        RunFrame(deltaSeconds);
    } catch (const FrameFailure&) {
        // FrameFailure is itself a std::exception, so this handler has to come first to let it
        // pass unchanged instead of being wrapped again.
        throw;
    } catch (const std::exception& e) {
        throw FrameFailure(e.what());
    } catch (...) {
        throw FrameFailure("an exception of unknown type");
    }
}

int Application::RunGuarded(const std::function<int()>& loop, const std::function<void()>& afterFailure) {
    std::string failure;
    try {
        return loop();
    } catch (const FrameFailure& e) {
        failure = std::string("a frame failed: ") + e.what();
    } catch (const std::exception& e) {
        failure = std::string("the main loop failed: ") + e.what();
    } catch (...) {
        failure = "the main loop failed: an exception of unknown type";
    }
    Log::Error(failure + "; saving and stopping");
    // Set before the callback runs, so a StepFrames call made from it steps nothing more.
    quitRequested_ = true;
    if (afterFailure) {
        try {
            afterFailure();
        } catch (const std::exception& e) {
            Log::Error(std::string("after the failure: ") + e.what());
        } catch (...) {
            Log::Error("after the failure: an exception of unknown type");
        }
    }
    return kExitAfterFailure;
}

void Application::RunFrame(float deltaSeconds) {
    SceneManager& scenes = SceneManager::Instance();
    RoutineScheduler& routines = RoutineScheduler::Instance();

    Time::BeginFrame(deltaSeconds);
    RunPhase(FramePhase::Input);
    scenes.RunStarts();
    scenes.RunUpdates();
    routines.RunAfterUpdate();
    tasks::RunMainThread();
    RunPhase(FramePhase::Animate);
    scenes.RunLateUpdates();
    // Objects destroyed during the updates go before layout, so they are neither placed nor drawn
    // in this frame.
    scenes.ProcessDestroyed();
    scenes.ProcessPendingLoad();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    routines.RunEndOfFrame();
    // A second pass takes what was destroyed since the first, for example by an end-of-frame
    // routine, before the next frame's Start and Update.
    scenes.ProcessDestroyed();
    RunPhase(FramePhase::EndOfFrame);
}

void Application::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(deltaSeconds);
}

void Application::StepSeconds(double seconds) {
    // 0.1 s gives 6 frames, 0.02 s is 1.2 steps and gives 1, and 0.005 s gives none.
    const int frames = static_cast<int>(std::lround(seconds / kFixedStep));
    StepFrames(frames);
}

Application::SystemId Application::AddSystem(FramePhase phase, std::string name, std::function<void()> run) {
    const SystemId id = nextId_++;
    systems_.push_back({id, phase, std::move(name), std::move(run)});
    return id;
}

void Application::RemoveSystem(SystemId id) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [&](const System& s) { return s.id == id; }),
                   systems_.end());
    busyChecks_.erase(std::remove_if(busyChecks_.begin(), busyChecks_.end(), [&](const auto& b) { return b.first == id; }),
                      busyChecks_.end());
}

Application::SystemId Application::AddBusyCheck(std::function<bool()> busy) {
    const SystemId id = nextId_++;
    busyChecks_.emplace_back(id, std::move(busy));
    return id;
}

bool Application::IsBusy() const {
    // Stops at the first yes, so a busy check may go uncalled and must not do work the frame
    // relies on. The checks run straight from the list, so they must not add or remove entries.
    if (RoutineScheduler::Instance().WantsNextFrame() || tasks::HasPendingWork()) return true;
    if (SceneManager::Instance().HasPendingLoad()) return true;
    return std::any_of(busyChecks_.begin(), busyChecks_.end(), [](const auto& b) { return b.second(); });
}

void Application::SetPaused(bool paused) {
    // Stored before the broadcast, so a handler that asks Paused() sees the new value.
    paused_ = paused;
    SceneManager::Instance().BroadcastPause(paused);
}

void Application::SetFocused(bool focused) { SceneManager::Instance().BroadcastFocus(focused); }

// Systems and busy checks stay registered on purpose of the next run: InstallEngineSystems adds
// them only once per process and would not put them back.
void Application::ResetForTests() {
    resettingForTests.Raise();
    SceneManager::Instance().Reset();
    RoutineScheduler::Instance().Reset();
    tasks::Shutdown();
    Time::Reset();
    quitRequested_ = false;
    paused_ = false;
}

}  // namespace engine
