/*
 * Holds named start-up steps until the launch and runs them one after another. Add queues a step
 * while `ran` is false and runs it on the spot afterwards; RunOnce flips the flag and empties the
 * queue. Both ways go through Run, so an exception from a step ends in the log and not in the
 * caller.
 */
#include "engine/app/LaunchSteps.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct Step {
    std::string name;
    std::function<void()> run;
};

struct Registry {
    std::vector<Step> steps;
    bool ran = false;
};

// Built on first use, so Add also works from a static initializer in another source file, before
// main begins.
Registry& Shared() {
    static Registry registry;
    return registry;
}

void Run(const Step& step) {
    try {
        // An empty function is skipped silently; calling it would throw std::bad_function_call.
        if (step.run) step.run();
    } catch (const std::exception& error) {
        Log::Error("launch: step \"" + step.name + "\" failed: " + error.what());
    } catch (...) {
        Log::Error("launch: step \"" + step.name + "\" failed");
    }
}

}  // namespace

void LaunchSteps::Add(std::string name, std::function<void()> step) {
    Registry& registry = Shared();
    if (registry.ran) {
        // The message needs the name, so it is logged before the name is moved into the step.
        Log::Warning("launch: step \"" + name + "\" added after the launch; running it now");
        Run({std::move(name), std::move(step)});
        return;
    }
    registry.steps.push_back({std::move(name), std::move(step)});
}

bool LaunchSteps::RunOnce() {
    Registry& registry = Shared();
    if (registry.ran) return false;
    // Set before the first step runs, so a step that calls RunOnce itself gets false instead of
    // starting the launch again.
    registry.ran = true;
    // Moved out first: a step may add another, which then runs at once.
    const std::vector<Step> steps = std::exchange(registry.steps, {});
    for (const Step& step : steps) {
        Log::Debug("launch: " + step.name);
        Run(step);
    }
    return true;
}

bool LaunchSteps::HasRun() { return Shared().ran; }

void LaunchSteps::ResetForTests() { Shared() = Registry{}; }

}  // namespace engine
