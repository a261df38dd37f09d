/*
 * Schedules a reminder for the next day when the screen starts, provided the player's yes is
 * stored; SendNotification itself does not check that.
 */
#include "prompts/GameNotificationManager.h"

#include "engine/base/Log.h"
#include "locale/LocalisationKeys.h"
#include "locale/LocalisationManager.h"
#include "services/LocalNotificationManager.h"
#include "prompts/ReminderPrefs.h"
#include "wheel/TimeManagement.h"

void GameNotificationManager::Start() {
    if (LocalNotificationManager::AndroidIsApplicationOpenedByNotification())
        engine::Log::Info("GameNotificationManager: the game was opened by a reminder");
    if (ReminderPrefs::Accepted()) SendNotification();
}

void GameNotificationManager::SendNotification() {
    namespace keys = LocalisationKeys::Notifications;
    // Starting at 9:00 on Tuesday sets the reminder for 10:00 on Wednesday. The texts are looked
    // up now, in the language current at scheduling.
    LocalNotificationManager::AndroidScheduleNotification(
        LocalisationManager::GetLocalisedText(keys::NOTIFICATION_TITLE),
        LocalisationManager::GetLocalisedText(keys::NOTIFICATION_DESC),
        PelmorGames::TimeManagement::TomorrowAtTime(10, 0, 0, false), true, "icon_1", "icon_0");
}
