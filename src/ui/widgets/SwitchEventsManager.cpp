/*
 * Passes each reported toggle to the subscribers of one static event shared by the switches.
 */
#include "ui/widgets/SwitchEventsManager.h"

#include "ui/widgets/SwitchButton.h"

engine::Event<SwitchButton&> SwitchEventsManager::OnToggleSwitchEvent;

void SwitchEventsManager::ToggleSwitch(SwitchButton& switchButton) { OnToggleSwitchEvent.Raise(switchButton); }
