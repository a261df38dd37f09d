/*
 * Schedules reminders through a replaceable platform object and remembers the last identifier in
 * the preferences. Scheduling registers the channel if needed, builds the notification, then uses
 * the stored identifier's status to choose between updating, cancelling and just sending. The
 * platform and channel identifier live in function-local statics, so they exist from their first
 * use.
 */
#include "services/LocalNotificationManager.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "services/KeptLocalNotifications.h"

namespace {

std::mutex& PlatformLock() {
    static std::mutex lock;
    return lock;
}

std::unique_ptr<LocalNotificationPlatform>& CurrentPlatform() {
    static std::unique_ptr<LocalNotificationPlatform> platform = std::make_unique<KeptLocalNotifications>();
    return platform;
}

// The channel's identifier, settled on first use (the product name added).
std::string& ChannelIdStorage() {
    static std::string id = LocalNotificationManager::kDefaultChannelId;
    return id;
}

}  // namespace

std::string LocalNotificationManager::ChannelId() {
    std::string& id = ChannelIdStorage();
    // Only the untouched default gets the suffix: "pelmor_games" becomes
    // "pelmor_games_Letterloom", which no longer equals the default, so later calls leave it
    // alone.
    if (id == kDefaultChannelId) id = std::string(kDefaultChannelId) + "_" + kProductName;
    return id;
}

// The lock covers only the lookup. The returned reference lasts until the next Use, which destroys
// the platform it replaces.
LocalNotificationPlatform& LocalNotificationManager::Platform() {
    std::lock_guard guard(PlatformLock());
    return *CurrentPlatform();
}

void LocalNotificationManager::Use(std::unique_ptr<LocalNotificationPlatform> platform) {
    std::lock_guard guard(PlatformLock());
    CurrentPlatform() = platform ? std::move(platform) : std::make_unique<KeptLocalNotifications>();
}

void LocalNotificationManager::AndroidScheduleNotification(const std::string& title, const std::string& text,
                                                           const engine::DateTime& date, bool cancelPrevious,
                                                           std::optional<std::string> smallIconID,
                                                           std::optional<std::string> largeIconID,
                                                           std::optional<std::chrono::seconds> fireInterval) {
    engine::Preferences& prefs = engine::Preferences::Shared();
    LocalNotificationPlatform& platform = Platform();

    const std::string channel = ChannelId();
    // The channel's own identifier doubles as the preferences key, so registration is skipped
    // while that entry exists and happens again once the preferences are cleared.
    if (prefs.GetString(channel).empty()) {
        platform.RegisterChannel({.id = channel,
                                  .name = "Reminder Channel",
                                  .description = "Remind to open the app notifications",
                                  .importance = 3});
        prefs.SetString(channel, channel);
    }

    LocalNotification notification{.title = title, .text = text, .fireTime = date, .smallIcon = {}, .largeIcon = {},
                                   .repeatInterval = {}};
    if (smallIconID) notification.smallIcon = std::move(smallIconID);
    if (largeIconID) notification.largeIcon = std::move(largeIconID);
    if (fireInterval) notification.repeatInterval = fireInterval;

    if (cancelPrevious) {
        const int previous = prefs.GetInt(NOTIFICATION_ID_KEY, kNoNotification);
        if (previous == kNoNotification) {
            // With no identifier on record there is no single notification to ask about, so
            // everything is cancelled.
            platform.CancelAllNotifications();
        } else {
            switch (platform.CheckScheduledNotificationStatus(previous)) {
            // Neither status shows a reminder that can be updated, so clear all and send anew
            // below. With the platform that only keeps, id 1 reads Unknown on the second call, is
            // cancelled, and the new one gets id 2.
            case NotificationStatus::Unknown:
            case NotificationStatus::Delivered:
                platform.CancelAllNotifications();
                break;
            case NotificationStatus::Scheduled:
                platform.UpdateScheduledNotification(previous, notification, channel);
                // The pending reminder keeps its identifier, so the stored one still holds and
                // nothing new is sent.
                return;
            // The platform does not know this identifier, for example one stored in an earlier run
            // of the platform that only keeps. Nothing is cancelled and a new one is sent.
            case NotificationStatus::Unavailable:
                break;
            }
        }
    }
    const int id = platform.SendNotification(notification, channel);
    // Overwrites the previous identifier, so later status checks concern only this notification,
    // even if cancelPrevious was false and older ones are still pending.
    prefs.SetInt(NOTIFICATION_ID_KEY, id);
    engine::Log::Info("LocalNotificationManager: reminder " + std::to_string(id) + " for " +
                      std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day));
}

bool LocalNotificationManager::AndroidLastNotificationReceived() {
    const int id = engine::Preferences::Shared().GetInt(NOTIFICATION_ID_KEY, kNoNotification);
    // Keeps the "none" marker from being passed to the platform as if it were a real identifier.
    if (id == kNoNotification) return false;
    return Platform().CheckScheduledNotificationStatus(id) == NotificationStatus::Delivered;
}

bool LocalNotificationManager::AndroidIsApplicationOpenedByNotification() { return Platform().OpenedByNotification(); }
