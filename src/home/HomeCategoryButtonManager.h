#pragma once
// The categories button: unlocked at classic level counter 4, and only there
// at all while the game runs in Italian. Locked, it explains how many levels
// open it; open, it marks the categories as seen and fades to the list.
#include "home/HomeButton.h"

class GameData;

class HomeCategoryButtonManager final : public HomeButton {
public:
    static constexpr float kSeconds = 1.0f;

    GameData* _gameData = nullptr;                       // the shared record when none is given
    engine::Ref<engine::GameObject> objectToDeactivate;  // the lock overlay
    // What goes when the categories do not exist (the button object when none is given).
    engine::Ref<engine::GameObject> objectToRemove;

    void OnButtonClick();
    void OnButtonPressed() override { OnButtonClick(); }

protected:
    void Awake() override;
    void Start() override;
};
