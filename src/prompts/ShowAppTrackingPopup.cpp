/*
 * Opens the tracking notice when the screen starts, unless no permission is needed or the manager
 * already reports a changed status.
 */
#include "prompts/ShowAppTrackingPopup.h"

#include "services/AppTrackingManager.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupManager.h"

void ShowAppTrackingPopup::Start() {
    if (!AppTrackingManager::NeedPermissions() || AppTrackingManager::Instance().statusChanged) return;
    PopupManager::Instance().OpenPopup(PopupConstants::POPUP_APP_TRACKING,
                                       {.animation = Animation::BottomUp, .duration = kOpenSeconds});
}
