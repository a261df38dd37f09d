#pragma once
// The classic button: open once the arcade scene was entered (its lock
// overlay goes when the screen starts), otherwise the locked-mode message.
#include "home/HomeButton.h"

class ClassicGamePlayButton final : public HomeButton {
public:
    static constexpr float kSeconds = 2.0f;

    engine::Ref<engine::GameObject> objectToDeactivate;  // the lock overlay

    void OnButtonPressed() override;

protected:
    void Start() override;
};
