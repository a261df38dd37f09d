#pragma once
// A notification platform with nothing to deliver through (a headless run,
// no desktop session): it remembers what was sent and reports its status as
// unknown, so the next scheduling cancels it and sends afresh.
#include <optional>

#include "services/LocalNotificationPlatform.h"

class KeptLocalNotifications final : public LocalNotificationPlatform {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                     const std::string& channelId) override;
    void CancelAllNotifications() override { kept_.reset(); }
    bool OpenedByNotification() const override { return false; }

    const std::optional<LocalNotification>& Kept() const { return kept_; }

private:
    std::optional<LocalNotification> kept_;
    int lastId_ = 0;
};
