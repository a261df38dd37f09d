#pragma once
// The main loop. One frame:
//   input systems -> Start -> Update -> routines -> tasks -> animation systems
//   -> LateUpdate -> deferred destruction -> pending scene load
//   -> layout and render systems -> end-of-frame routines -> end-of-frame systems
// The engine's parts (tweens, UI layout, renderer, input, preferences) plug
// themselves in as systems, so the core knows none of them.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

enum class FramePhase { Input, Animate, Layout, Render, EndOfFrame };

// Whatever a component, system or routine threw out of a frame, with its
// message. The frame was cut short and the game is in no state to go on: the
// loop that ran it stops (Application::RunGuarded).
class FrameFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Application {
public:
    static Application& Instance();

    static constexpr float kFixedStep = 1.0f / 60.0f;

    // Runs one frame of `deltaSeconds` (the headless loop passes kFixedStep).
    // Anything thrown inside it comes out as a FrameFailure.
    void Step(float deltaSeconds);
    void StepFrames(int frames, float deltaSeconds = kFixedStep);
    // Whole frames of kFixedStep covering `seconds` (rounded to the nearest frame).
    void StepSeconds(double seconds);

    using SystemId = std::uint64_t;
    SystemId AddSystem(FramePhase phase, std::string name, std::function<void()> run);
    void RemoveSystem(SystemId id);

    // Frames still wanted even when nothing is touched (tweens running, ...):
    // systems report it through this hook; the window sleeps when none does.
    SystemId AddBusyCheck(std::function<bool()> busy);
    bool IsBusy() const;

    // Runs the main loop (whatever drives the frames) and returns its exit
    // status. An exception that escapes it is logged, `afterFailure` runs
    // (to save what can be saved; its own exceptions are logged too) and
    // kExitAfterFailure is returned instead: no exception ends the process.
    static constexpr int kExitAfterFailure = 3;
    int RunGuarded(const std::function<int()>& loop, const std::function<void()>& afterFailure);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool Paused() const { return paused_; }

    bool Headless() const { return headless_; }
    void SetHeadless(bool headless) { headless_ = headless; }

    // Raised before the process exits cleanly (save what must be saved).
    Event<> quitting;

    // Resets the frame clock, scenes, routines and tasks (tests).
    void ResetForTests();
    // Raised first thing in ResetForTests, so services that plug in (tweens, ...) reset too.
    Event<> resettingForTests;

private:
    Application() = default;
    void RunPhase(FramePhase phase);
    void RunFrame(float deltaSeconds);

    struct System {
        SystemId id;
        FramePhase phase;
        std::string name;
        std::function<void()> run;
    };
    std::vector<System> systems_;
    std::vector<std::pair<SystemId, std::function<bool()>>> busyChecks_;
    SystemId nextId_ = 1;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool headless_ = true;
};

}  // namespace engine
