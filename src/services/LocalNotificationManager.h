#pragma once
// The platform-neutral entry point of the reminders. It keeps at most one
// reminder pending: scheduling with cancelPrevious either replaces the one
// still pending (same identifier) or cancels everything and sends a new one.
// The identifier of the last one sent is kept in the preferences under
// NOTIFICATION_ID_KEY (-999 = none), the channel once registered under its
// own identifier.
//
// The platform is the desktop's once the executable has put it in place
// (Use); until then, and in headless runs, a platform that only keeps the
// reminder and reports its status as unknown.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "services/LocalNotificationPlatform.h"

class LocalNotificationManager {
public:
    LocalNotificationManager() = delete;

    static constexpr const char* NOTIFICATION_ID_KEY = "pelmor_games_local_notification";
    static constexpr int kNoNotification = -999;
    static constexpr const char* kDefaultChannelId = "pelmor_games";
    static constexpr const char* kProductName = "Letterloom";

    static void AndroidScheduleNotification(const std::string& title, const std::string& text,
                                            const engine::DateTime& date, bool cancelPrevious,
                                            std::optional<std::string> smallIconID = std::nullopt,
                                            std::optional<std::string> largeIconID = std::nullopt,
                                            std::optional<std::chrono::seconds> fireInterval = std::nullopt);
    static bool AndroidLastNotificationReceived();
    static bool AndroidIsApplicationOpenedByNotification();

    // There is no iOS here: asking does nothing, the queries say no, scheduling does nothing.
    static bool iOSUserAlreadyAuthorized() { return false; }
    static bool iOSIsApplicationOpenedByNotification() { return false; }

    // The channel's identifier ("pelmor_games_" and the product name once used).
    static std::string ChannelId();

    static LocalNotificationPlatform& Platform();
    // Replaces the platform; null puts back the one that only keeps.
    static void Use(std::unique_ptr<LocalNotificationPlatform> platform);
};
