/*
 * Decides at the start of a scene whether to open the reminder question, and turns a yes into
 * stored flags and a scheduled reminder. The yes arrives through either of two events, which are
 * listened to only while the component is enabled.
 */
#include "prompts/NotificationShowPopupManager.h"

#include "services/LocalNotificationEventsManager.h"
#include "prompts/GameNotificationManager.h"
#include "prompts/PopupNotifcationsBehaviour.h"
#include "prompts/ReminderPrefs.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"
#include "wheel/TimeManagement.h"

void NotificationShowPopupManager::Start() { CheckIfShowPopup(); }

void NotificationShowPopupManager::OnEnable() {
    answers_.Add(PopupEvents::OnConfirmTappedPopupEvent, [this](Popup& popup) { OnConfirmed(popup); });
    answers_.Add(LocalNotificationEventsManager::OnAuthorizationRequestCompletedEvent,
                 [this](bool accepted) { OnAuthorizationCompleted(accepted); });
}

void NotificationShowPopupManager::OnDisable() { answers_.Clear(); }

void NotificationShowPopupManager::Ask() {
    PopupManager::Instance().OpenPopup(PopupConstants::POPUP_NOTIFICATIONS,
                                       {.animation = Animation::BottomUp, .duration = kOpenSeconds});
}

void NotificationShowPopupManager::CheckIfShowPopup() {
    using Keys = ConstantsPlayerPrefs;
    if (!PelmorUtility::GetPlayerPrefBool(Keys::SHOWED_NOTIFICATION_POPUP_FIRST_TIME)) {
        // Leaves the flag unset, so the later-day question below also waits until a scene with
        // asksFirstTime has asked.
        if (!asksFirstTime) return;
        Ask();
        PelmorUtility::SetPlayerPrefBool(Keys::SHOWED_NOTIFICATION_POPUP_FIRST_TIME, true);
        return;
    }
    // RecordYes sets the same flag, so a yes to the first question rules out this second one. It
    // is also set on asking, whatever the answer.
    if (PelmorGames::TimeManagement::DayPassed(false) >= 1 &&
        !PelmorUtility::GetPlayerPrefBool(Keys::CANT_SHOW_NOTIFICATION)) {
        Ask();
        PelmorUtility::SetPlayerPrefBool(Keys::CANT_SHOW_NOTIFICATION, true);
    }
}

void NotificationShowPopupManager::OnConfirmed(Popup& popup) {
    // Other popups raise this confirm event too; the tag picks out the reminder question.
    if (popup.TagGeneric() != PopupNotifcationsBehaviour::kTag) return;
    PopupManager::Instance().CloseIfOpen(popup, true);
    ReminderPrefs::RecordYes();
    GameNotificationManager::SendNotification();
}

void NotificationShowPopupManager::OnAuthorizationCompleted(bool accepted) {
    if (!accepted) return;
    ReminderPrefs::RecordYes();
    GameNotificationManager::SendNotification();
}
