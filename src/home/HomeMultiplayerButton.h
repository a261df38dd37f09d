#pragma once
// The match button: once the arcade scene was entered it opens the match
// entry popup (and the match badge goes for good), otherwise the locked-mode
// message.
#include "home/HomeButton.h"

class HomeMultiplayerButton final : public HomeButton {
public:
    engine::Ref<engine::GameObject> objectToDeactivate;  // the lock overlay

    void OnMultiplayerButtonPressed();
    void OnButtonPressed() override { OnMultiplayerButtonPressed(); }

protected:
    void Start() override;
};
