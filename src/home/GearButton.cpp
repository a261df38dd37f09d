#include "home/GearButton.h"

#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

void GearButton::OnButtonPressed() {
    PopupManager& popups = PopupManager::Instance();
    if (popups.IsPopupActive()) return;  // a second tap while it slides in opens no second one
    popups.OpenPopup(PopupConstants::POPUP_SETTINGS, {.animation = Animation::RigtoToLefet, .duration = 0.5f});
}
