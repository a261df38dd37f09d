/*
 * Keeps the latest notification in memory and numbers those sent from 1 upwards.
 */
#include "services/KeptLocalNotifications.h"

int KeptLocalNotifications::SendNotification(const LocalNotification& notification, const std::string&) {
    kept_ = notification;
    return ++lastId_;
}

// A cancel empties kept_ but leaves lastId_, so the cancelled id reads Unavailable and is not
// handed out again.
NotificationStatus KeptLocalNotifications::CheckScheduledNotificationStatus(int id) {
    return kept_ && id == lastId_ ? NotificationStatus::Unknown : NotificationStatus::Unavailable;
}

void KeptLocalNotifications::UpdateScheduledNotification(int, const LocalNotification& notification,
                                                         const std::string&) {
    kept_ = notification;
}
