/*
 * Listens for popup answers while enabled and acts on the tag of the popup that confirmed; a tag
 * without a branch does nothing. Confirming the tracking popup leads to advertising by one of two
 * paths: at once when no permission is needed, or through a tracking request whose completion
 * event comes back to this component.
 */
#include "home/HomePopupEventHandler.h"

#include "ads/AdMobInitialization.h"
#include "progress/Constants.h"
#include "services/AppTrackingManager.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"

void HomePopupEventHandler::OnEnable() {
    answers_.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& popup) { OnConfirmedGenericPopup(popup); });
    answers_.Add(PopupEvents::OnUndoTappedPopupEvent, [this](Popup& popup) { OnUndoGenericPopup(popup); });
    answers_.Add(AppTrackingManagerEventsManager::OnAuthorizationRequestCompletedEvent,
                 [this](bool accepted) { OnAppTrackingRequestCompleted(accepted); });
}

// The handlers capture this, so they must not stay subscribed beyond the enabled time.
void HomePopupEventHandler::OnDisable() { answers_.Clear(); }

void HomePopupEventHandler::OnConfirmedGenericPopup(Popup& popup) {
    PopupManager& popups = PopupManager::Instance();
    const std::string& tag = popup.TagGeneric();
    if (tag == Constants::POPUP_HOME_CATEGORY_INFO_TAG) {
        popups.CloseIfOpen(popup, true);
    } else if (PopupConstants::POPUP_PRIVACY_POLICY == tag) {
        // Stored on confirm only; an undo closes the policy popup and leaves the flag as it was.
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::PRIVACY_POLICY_SEEN, true);
        popups.CloseIfOpen(popup, true);
    } else if (PopupConstants::POPUP_APP_TRACKING == tag) {
        popups.CloseIfOpen(popup, true);
        if (AppTrackingManager::NeedPermissions()) AppTrackingManager::Instance().RequestAuthorizationTracking();
        else AdMobInitialization::AdMobInitializer();
    }
}

// No tag is looked at, so an undo closes whichever popup sent it.
void HomePopupEventHandler::OnUndoGenericPopup(Popup& popup) { PopupManager::Instance().CloseIfOpen(popup, true); }

// The answer is dropped because a refusal starts advertising just as a consent does.
void HomePopupEventHandler::OnAppTrackingRequestCompleted(bool) { AdMobInitialization::AdMobInitializer(); }
