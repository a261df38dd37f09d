#pragma once
// The arcade button: the tutorial until it is done, then a new arcade run
// from level 1 (a 2 s fade through white).
#include <functional>

#include "home/HomeButton.h"

class ArcadeGameplayButton final : public HomeButton {
public:
    static constexpr float kArcadeSeconds = 2.0f;
    static constexpr float kTutorialSeconds = 1.0f;

    // Starts a new run in the arcade record (its level back to 1); handed by
    // the screen's template, which knows the record.
    std::function<void()> startNewRun;

    void OnButtonPressed() override;
};
