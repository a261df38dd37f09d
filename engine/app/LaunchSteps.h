#pragma once
// The game's automatic launch steps: code that runs once per process, at the
// start (the launch sequence, the advertising start-up). The executable adds
// the steps and calls RunOnce() just before it loads its first scene; the
// steps run in the order they were added.
#include <functional>
#include <string>

namespace engine {

class LaunchSteps {
public:
    LaunchSteps() = delete;

    // A step added after the launch has run is run at once (logged): it
    // still runs exactly once.
    static void Add(std::string name, std::function<void()> step);

    // Runs every step, the first time only; true when they ran now. A step
    // that throws is logged and the next one still runs.
    static bool RunOnce();
    static bool HasRun();

    // Forgets the steps and that they ran (tests).
    static void ResetForTests();
};

}  // namespace engine
