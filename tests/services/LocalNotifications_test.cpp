// Scheduling the reminder: one pending at a time, replaced in place while
// pending, sent afresh once delivered or unknown; the channel registered once.
// And the desktop's side: the per-user timer started without a shell, the
// reminder kept with an unknown status where no timer can be made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"
#include "services/DesktopLocalNotifications.h"
#include "services/KeptLocalNotifications.h"
#include "services/LocalNotificationManager.h"
#include "support/FakeNotifications.h"

namespace {

using testsupport::FakeNotifications;

// 2027-06-15 14:30:00 UTC.
constexpr std::int64_t kNow = 1'813'069'800;
const engine::DateTime kTomorrowAtTen{.year = 2027, .month = 6, .day = 16, .hour = 10};

// Runs the manager against a fake that records its calls. The identifier and the channel's mark
// live in the preferences, so these are cleared on both sides of a test to make the first
// identifier 100 again and to leave nothing behind.
class LocalNotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Shared().DeleteAll();
        engine::Clock::Pin(kNow);
        calls = FakeNotifications::Install();
    }
    void TearDown() override {
        LocalNotificationManager::Use(nullptr);
        engine::Clock::Unpin();
        engine::Preferences::Shared().DeleteAll();
    }
    static void Schedule(bool cancelPrevious = true) {
        LocalNotificationManager::AndroidScheduleNotification("Title", "Text", kTomorrowAtTen, cancelPrevious, "icon_1",
                                                              "icon_0");
    }
    static int StoredId() {
        return engine::Preferences::Shared().GetInt(LocalNotificationManager::NOTIFICATION_ID_KEY,
                                                    LocalNotificationManager::kNoNotification);
    }
    std::shared_ptr<FakeNotifications::Calls> calls;
};

TEST_F(LocalNotificationManagerTest, FirstSchedulingRegistersTheChannelOnce) {
    Schedule();
    Schedule();
    ASSERT_EQ(calls->channels.size(), 1u);
    EXPECT_EQ(calls->channels[0].id, "pelmor_games_Letterloom");
    EXPECT_EQ(calls->channels[0].description, "Remind to open the app notifications");
    EXPECT_EQ(calls->channels[0].importance, 3);
    // This mark is what keeps the second scheduling from registering again.
    EXPECT_EQ(engine::Preferences::Shared().GetString("pelmor_games_Letterloom"), "pelmor_games_Letterloom");
}

TEST_F(LocalNotificationManagerTest, PreferencesClearedRegisterTheChannelAgain) {
    Schedule();
    engine::Preferences::Shared().DeleteAll();
    Schedule();
    EXPECT_EQ(calls->channels.size(), 2u);
    EXPECT_EQ(calls->cancelAll, 2) << "the identifier reads -999 again: everything cancelled first";
}

// One row of the table: the status the pending reminder is given, and what a second scheduling
// must then do with it.
struct StatusCase {
    const char* name;
    NotificationStatus statusOfPending;
    bool updatedInPlace;
    int cancelAllCalls;  // on the second scheduling
};

class PendingReminder : public LocalNotificationManagerTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PendingReminder, IsReplacedByItsStatus) {
    const StatusCase& c = GetParam();
    Schedule();
    const int first = StoredId();
    ASSERT_EQ(first, 100);
    ASSERT_EQ(calls->cancelAll, 1) << "nothing was stored: cancel all, then send";
    // The fake holds no entry for an unavailable reminder, so that case removes it instead of
    // storing a status.
    if (c.statusOfPending == NotificationStatus::Unavailable) calls->status.erase(first);
    else calls->status[first] = c.statusOfPending;

    Schedule();
    // The first scheduling already cancelled once with nothing stored; only the calls after it
    // count here.
    EXPECT_EQ(calls->cancelAll - 1, c.cancelAllCalls);
    if (c.updatedInPlace) {
        EXPECT_EQ(calls->updated, std::vector<int>{first});
        EXPECT_EQ(StoredId(), first) << "the identifier stays";
    } else {
        EXPECT_TRUE(calls->updated.empty());
        EXPECT_EQ(StoredId(), 101) << "a new reminder, a new identifier";
    }
    // Both paths add to this list, so it reads 2 whether the reminder was updated or sent anew.
    ASSERT_EQ(calls->sent.size(), 2u);
    EXPECT_EQ(calls->sent[1].smallIcon, std::optional<std::string>("icon_1"));
    EXPECT_FALSE(calls->sent[1].repeatInterval) << "no repeat unless asked";
}

// A reminder still scheduled is updated under its identifier. A delivered or unknown one is
// cancelled with everything else and sent as a new one, while an unavailable one leaves nothing to
// cancel, so only the sending remains.
INSTANTIATE_TEST_SUITE_P(Statuses, PendingReminder,
                         ::testing::Values(StatusCase{"Scheduled", NotificationStatus::Scheduled, true, 0},
                                           StatusCase{"Delivered", NotificationStatus::Delivered, false, 1},
                                           StatusCase{"Unknown", NotificationStatus::Unknown, false, 1},
                                           StatusCase{"Unavailable", NotificationStatus::Unavailable, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNotificationManagerTest, WithoutCancelPreviousJustSends) {
    Schedule(false);
    Schedule(false);
    EXPECT_EQ(calls->cancelAll, 0);
    EXPECT_EQ(calls->sent.size(), 2u);
    // Identifiers move on even without cancelling: 100 for the first, 101 for the second.
    EXPECT_EQ(StoredId(), 101);
}

TEST_F(LocalNotificationManagerTest, LastNotificationReceivedOnlyWhenDelivered) {
    EXPECT_FALSE(LocalNotificationManager::AndroidLastNotificationReceived()) << "none stored";
    Schedule();
    EXPECT_FALSE(LocalNotificationManager::AndroidLastNotificationReceived());
    // A pending reminder is not enough; only this change of status turns the answer to true.
    calls->status[StoredId()] = NotificationStatus::Delivered;
    EXPECT_TRUE(LocalNotificationManager::AndroidLastNotificationReceived());
    calls->opened = true;
    EXPECT_TRUE(LocalNotificationManager::AndroidIsApplicationOpenedByNotification());
}

TEST_F(LocalNotificationManagerTest, WithNothingToDeliverThroughTheReminderIsKeptAsUnknown) {
    // With the fake removed, the manager falls back on an implementation that only keeps the
    // reminder, as the cast below proves.
    LocalNotificationManager::Use(nullptr);
    Schedule();
    const int id = StoredId();
    EXPECT_EQ(LocalNotificationManager::Platform().CheckScheduledNotificationStatus(id), NotificationStatus::Unknown);
    auto* kept = dynamic_cast<KeptLocalNotifications*>(&LocalNotificationManager::Platform());
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->Kept());
    EXPECT_EQ(kept->Kept()->title, "Title");
}

// --- the desktop ---

class DesktopReminders : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Shared().DeleteAll();
        engine::Clock::Pin(kNow);
    }
    void TearDown() override {
        engine::Clock::Unpin();
        engine::Preferences::Shared().DeleteAll();
    }
    // Builds the desktop side with both ways out replaced: the command runner records its
    // arguments and returns timerExit, where 0 means the timer was made and 1 that it could not
    // be, and the notifier records the title and reports success. The lambdas hold a pointer to
    // this fixture, so the object must not outlive the test.
    DesktopLocalNotifications Desktop(int timerExit) {
        return DesktopLocalNotifications(
            "/opt/letterloom/letterloom", {"--data-dir", "/home/p/saves"},
            [this, timerExit](const std::vector<std::string>& argv) {
                commands.push_back(argv);
                return timerExit;
            },
            [this](const std::string& title, const std::string&) {
                shownNow.push_back(title);
                return true;
            });
    }
    // The texts carry quotes, a semicolon and $(...), which a shell would act on, so a command put
    // together as one string would not match the expected arguments.
    static LocalNotification Reminder(engine::DateTime at) {
        return {.title = "Words \"today\"; rm -rf ~", .text = "$(reboot) & more", .fireTime = at,
                .smallIcon = {}, .largeIcon = {}, .repeatInterval = {}};
    }
    // Fire times are local, so the offset is turned into local time by moving the pinned clock for
    // a moment; this keeps the tests independent of the machine's time zone. The clock is set back
    // to kNow before returning, as the code under test compares with it.
    static engine::DateTime LocalAt(std::int64_t offset) {
        engine::Clock::Pin(kNow + offset);
        const engine::DateTime local = engine::Clock::LocalNow();
        engine::Clock::Pin(kNow);
        return local;
    }
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> shownNow;
};

TEST_F(DesktopReminders, ALaterReminderIsAUserTimerStartedWithoutAShell) {
    DesktopLocalNotifications desktop = Desktop(0);
    const engine::DateTime at = LocalAt(20 * 3600);
    const int id = desktop.SendNotification(Reminder(at), "channel");
    ASSERT_EQ(commands.size(), 1u);
    const std::vector<std::string>& argv = commands[0];
    // The title and the text each stay one argument behind the -- that ends systemd-run's own
    // options; the game's own arguments come last, so the started program is given the same data
    // folder.
    const std::vector<std::string> expected{"systemd-run",
                                            "--user",
                                            "--quiet",
                                            "--collect",
                                            "--unit=letterloom-reminder-" + std::to_string(id),
                                            "--on-calendar=" + DesktopLocalNotifications::CalendarTime(at),
                                            "--timer-property=AccuracySec=1s",
                                            "--",
                                            "/opt/letterloom/letterloom",
                                            "--remind",
                                            "Words \"today\"; rm -rf ~",
                                            "--remind-text",
                                            "$(reboot) & more",
                                            "--data-dir",
                                            "/home/p/saves"};
    EXPECT_EQ(argv, expected) << "every text is one argument, never a shell line";
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    // Only the stored identifier is known; the next number up is not.
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id + 1), NotificationStatus::Unavailable);
    EXPECT_TRUE(shownNow.empty());

    // Nothing reports the delivery here: with the clock at 21 hours and the reminder at 20, the
    // time alone changes the status.
    engine::Clock::Pin(kNow + 21 * 3600);
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id), NotificationStatus::Delivered) << "its time has passed";
}

TEST_F(DesktopReminders, WithoutATimerTheReminderIsKeptAsUnknown) {
    DesktopLocalNotifications desktop = Desktop(1);  // no user service manager
    // The runner returns 1, so no timer is made, but the send still gives back an identifier that
    // can be asked about.
    const int id = desktop.SendNotification(Reminder(LocalAt(3600)), "channel");
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id), NotificationStatus::Unknown);
    // The status survives a restart of the game: it is in the preferences.
    DesktopLocalNotifications again = Desktop(1);
    EXPECT_EQ(again.CheckScheduledNotificationStatus(id), NotificationStatus::Unknown);
}

TEST_F(DesktopReminders, ADueReminderIsShownAtOnce) {
    DesktopLocalNotifications desktop = Desktop(0);
    // A fire time a minute in the past starts no timer; the notifier is called during the send.
    const int id = desktop.SendNotification(Reminder(LocalAt(-60)), "channel");
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(shownNow, std::vector<std::string>{"Words \"today\"; rm -rf ~"});
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
}

TEST_F(DesktopReminders, UpdateAndCancelStopTheOldTimer) {
    DesktopLocalNotifications desktop = Desktop(0);
    const int id = desktop.SendNotification(Reminder(LocalAt(3600)), "channel");
    desktop.UpdateScheduledNotification(id, Reminder(LocalAt(7200)), "channel");
    // Start, stop, start: an update stops the old timer before it makes the new one, since both
    // have the same unit name.
    ASSERT_EQ(commands.size(), 3u);
    const std::vector<std::string> stop{"systemctl", "--user", "stop", "letterloom-reminder-" + std::to_string(id) + ".timer"};
    EXPECT_EQ(commands[1], stop);
    // Index 4 is the unit argument, after systemd-run and its three flags.
    EXPECT_EQ(commands[2][4], "--unit=letterloom-reminder-" + std::to_string(id)) << "same identifier";
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);

    desktop.CancelAllNotifications();
    EXPECT_EQ(commands.back(), stop);
    EXPECT_EQ(desktop.CheckScheduledNotificationStatus(id), NotificationStatus::Unavailable);
    const int next = desktop.SendNotification(Reminder(LocalAt(3600)), "channel");
    // The numbering goes on after a cancel, so the new unit cannot clash with the one just
    // stopped.
    EXPECT_NE(next, id) << "a timer name is never reused";
}

TEST(DesktopRemindersCalendar, WritesTheTimeSystemdReads) {
    // Fields left out print as zeros, and each field is padded: month 1 and day 3 become 01 and
    // 03, minute 5 and second 7 become 05 and 07.
    EXPECT_EQ(DesktopLocalNotifications::CalendarTime({.year = 2027, .month = 1, .day = 3, .hour = 10}),
              "2027-01-03 10:00:00");
    EXPECT_EQ(DesktopLocalNotifications::CalendarTime(
                  {.year = 2027, .month = 12, .day = 31, .hour = 9, .minute = 5, .second = 7}),
              "2027-12-31 09:05:07");
}

}  // namespace
