#pragma once
// Every toggle of a SwitchButton, with the switch already showing its new state.
#include <functional>

#include "engine/events/Event.h"

class SwitchButton;

class SwitchEventsManager {
public:
    SwitchEventsManager() = delete;

    using OnToggleSwitch = std::function<void(SwitchButton& switchButton)>;
    static engine::Event<SwitchButton&> OnToggleSwitchEvent;
    static void ToggleSwitch(SwitchButton& switchButton);
};
