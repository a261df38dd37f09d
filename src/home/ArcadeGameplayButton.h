#pragma once
// The arcade button: the tutorial until it is done, then a new arcade run
// from level 1 (the arcade record's level back to 1, a 2 s fade through white).
#include "home/HomeButton.h"

class ArcadeGameplayButton final : public HomeButton {
public:
    static constexpr float kArcadeSeconds = 2.0f;
    static constexpr float kTutorialSeconds = 1.0f;

    void OnButtonPressed() override;
};
