#pragma once
// The start of a process, in the order the game relies on: the launch steps
// first, then the first scene.
//
// The launch sequence reads "gamedata.json" over the player record. Run after
// the first scene had loaded, that read came after the scene's initializer
// had read and repaired the record, and put the damage back under a level
// already chosen from the repair. Run before, the initializer has the last
// word, and the scene also starts with the language and settings in place.
#include <string>

class GameLaunch {
public:
    GameLaunch() = delete;

    // Runs the launch steps (once per process), then loads `firstScene` now.
    // An unknown scene name is refused (false) before anything runs.
    static bool RunStepsThenLoad(const std::string& firstScene);
};
