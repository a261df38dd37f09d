#pragma once
// Reminders on a desktop. A reminder for later is handed to a per-user timer
// of the service manager (systemd-run --user --on-calendar=...), which starts
// this executable at that time with --remind: it shows the notification
// through the desktop's notification service and, when it is clicked, starts
// the game with --opened-by-notification. Every program is started without a
// shell. Where no timer can be made (no user service manager), the reminder
// is kept and its status is unknown; the next scheduling sends it afresh.
//
// What was sent is kept in the preferences (kRecordKey), so the status of the
// pending reminder survives a restart.
#include <functional>
#include <string>
#include <vector>

#include "services/LocalNotificationPlatform.h"

class DesktopLocalNotifications final : public LocalNotificationPlatform {
public:
    // Runs a program (no shell) and gives its exit status; -1 when it could not run.
    using Runner = std::function<int(const std::vector<std::string>& argv)>;
    // Shows a notification now; true when the desktop took it.
    using ShowNow = std::function<bool(const std::string& title, const std::string& text)>;

    static constexpr const char* kRecordKey = "desktop_reminder";
    static constexpr const char* kLastIdKey = "desktop_reminder_last_id";
    static constexpr const char* kUnitPrefix = "letterloom-reminder-";
    // The timer starts: <executable> --remind TITLE --remind-text TEXT <passOn...>
    static constexpr const char* kRemindOption = "--remind";
    static constexpr const char* kRemindTextOption = "--remind-text";
    static constexpr const char* kOpenedOption = "--opened-by-notification";

    // `executable`: what the timer starts (this program's path); `passOn`:
    // arguments the reminder hands on to the game it starts (its data folder).
    DesktopLocalNotifications(std::string executable, std::vector<std::string> passOn = {}, Runner runner = {},
                              ShowNow showNow = {});

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                     const std::string& channelId) override;
    void CancelAllNotifications() override;
    bool OpenedByNotification() const override { return openedByNotification_; }

    // Set from the command line when a reminder's click started the game.
    void SetOpenedByNotification(bool opened) { openedByNotification_ = opened; }

    // The timer's command for a reminder: systemd-run and its arguments.
    std::vector<std::string> TimerCommand(int id, const LocalNotification& notification) const;
    // "2027-01-03 10:00:00"
    static std::string CalendarTime(const engine::DateTime& local);
    // Seconds since 1970 of a local date and time.
    static std::int64_t LocalToUnix(const engine::DateTime& local);

private:
    int Schedule(int id, const LocalNotification& notification);
    void StopTimer(int id);

    std::string executable_;
    std::vector<std::string> passOn_;
    Runner run_;
    ShowNow showNow_;
    bool openedByNotification_ = false;
};
