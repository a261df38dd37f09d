#pragma once
// What the reminder code needs from the device's notification service:
// channels, sending a notification for a time, the status of the one sent,
// replacing it, cancelling everything, and whether a notification opened the
// game. LocalNotificationManager talks to one of these; the desktop one is
// DesktopLocalNotifications, tests use a recording fake.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Clock.h"

enum class NotificationStatus : std::int32_t { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // none 0, low 2, default 3, high 4
};

struct LocalNotification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;  // local time
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    std::optional<std::chrono::seconds> repeatInterval;
};

class LocalNotificationPlatform {
public:
    virtual ~LocalNotificationPlatform() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The identifier of the notification sent.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    virtual void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                             const std::string& channelId) = 0;
    virtual void CancelAllNotifications() = 0;
    // The game was started by a tap on one of its notifications.
    virtual bool OpenedByNotification() const = 0;
};
