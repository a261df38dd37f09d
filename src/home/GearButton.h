#pragma once
// The settings gear: opens "PopupSettings" (RigtoToLefet, 0.5 s).
#include "home/HomeButton.h"

class GearButton final : public HomeButton {
public:
    void OnButtonPressed() override;
};
