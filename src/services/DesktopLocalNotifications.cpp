/*
 * Schedules reminders through systemd user timers, or shows them at once when their time has come.
 * Schedule is the common path for new and updated notifications: it picks between showing and a
 * timer, then writes one JSON record to the preferences. Status checks, updates and cancelling
 * read that record back, so they know just the notification written last. Programs and direct
 * display go through the run_ and showNow_ callbacks, which fall back to the real ones when none
 * are given.
 */
#include "services/DesktopLocalNotifications.h"

#include <algorithm>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Process.h"
#include "engine/storage/Preferences.h"
#include "services/FreedesktopNotifier.h"

namespace {

struct Record {
    int id = 0;
    std::int64_t fireUnix = 0;
    // Also set when a due notification was shown directly, so it really means that the hand-over
    // succeeded.
    bool timer = false;  // a timer of the service manager holds it
};

std::optional<Record> ReadRecord() {
    const std::string text = engine::Preferences::Shared().GetString(DesktopLocalNotifications::kRecordKey);
    if (text.empty()) return std::nullopt;
    // With exceptions off, malformed text yields a discarded value, which fails the is_object test
    // below and counts as no record.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("id") || !json["id"].is_number_integer()) return std::nullopt;
    Record record;
    record.id = json["id"].get<int>();
    record.fireUnix = json.value("fire", std::int64_t{0});
    record.timer = json.value("timer", false);
    return record;
}

void WriteRecord(const Record& record) {
    const nlohmann::json json{{"id", record.id}, {"fire", record.fireUnix}, {"timer", record.timer}};
    engine::Preferences::Shared().SetString(DesktopLocalNotifications::kRecordKey, json.dump());
}

// A program that could not be run becomes -1, which Schedule treats like any other nonzero exit
// status.
int RunProgram(const std::vector<std::string>& argv) { return engine::Process::Run(argv).value_or(-1); }

bool ShowThroughDesktop(const std::string& title, const std::string& text) {
    return FreedesktopNotifier::Show(title, text, "letterloom").has_value();
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::string executable, std::vector<std::string> passOn,
                                                     Runner runner, ShowNow showNow)
    : executable_(std::move(executable)),
      passOn_(std::move(passOn)),
      run_(runner ? std::move(runner) : Runner(RunProgram)),
      showNow_(showNow ? std::move(showNow) : ShowNow(ShowThroughDesktop)) {}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The desktop has no channels; the name is what a notification's sender shows.
    engine::Log::Info("notifications: channel " + channel.id + " (" + channel.name + ")");
}

std::string DesktopLocalNotifications::CalendarTime(const engine::DateTime& t) {
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + " " + TwoDigits(t.hour) + ":" +
           TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

// Reads the fields in the local time zone, as CalendarTime's text is read by the timer, so both
// name the same moment. For 2027-01-03 the fields are tm_year 127, tm_mon 0 and tm_mday 3.
std::int64_t DesktopLocalNotifications::LocalToUnix(const engine::DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // A negative value lets mktime work out whether daylight saving applies; a fixed 0 would move
    // summer times by an hour where it does.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// Each element is one argument and no shell is involved, so spaces or quotes in the title and text
// need no escaping. The "--" ends systemd-run's own options; what follows belongs to the started
// program. AccuracySec=1s replaces the default leeway of a minute, and --collect unloads the unit
// even after a failure, freeing its name.
std::vector<std::string> DesktopLocalNotifications::TimerCommand(int id, const LocalNotification& n) const {
    std::vector<std::string> command{"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + std::string(kUnitPrefix) + std::to_string(id),
                                     "--on-calendar=" + CalendarTime(n.fireTime),
                                     "--timer-property=AccuracySec=1s",
                                     "--",
                                     executable_,
                                     kRemindOption,
                                     n.title,
                                     kRemindTextOption,
                                     n.text};
    command.insert(command.end(), passOn_.begin(), passOn_.end());
    return command;
}

int DesktopLocalNotifications::Schedule(int id, const LocalNotification& n) {
    Record record{.id = id, .fireUnix = LocalToUnix(n.fireTime), .timer = false};
    if (record.fireUnix <= engine::Clock::NowUnix()) {
        // Due already: shown now, delivered if the desktop took it.
        record.timer = showNow_(n.title, n.text);
    } else if (executable_.empty()) {
        engine::Log::Warning("notifications: no path to this program; the reminder is kept");
    } else {
        record.timer = run_(TimerCommand(id, n)) == 0;
        if (!record.timer) engine::Log::Warning("notifications: no user timer could be made; the reminder is kept");
    }
    // Written on every path, failures included: the id stays known, and its status then reads
    // Unknown instead of Unavailable.
    WriteRecord(record);
    return id;
}

int DesktopLocalNotifications::SendNotification(const LocalNotification& n, const std::string&) {
    // A fresh identifier each time, so a timer still running is never named twice.
    engine::Preferences& prefs = engine::Preferences::Shared();
    // A negative stored value counts as 0, so the lowest identifier is 1. CancelAllNotifications
    // leaves this counter alone, so numbering goes on afterwards.
    const int id = std::max(prefs.GetInt(kLastIdKey), 0) + 1;
    prefs.SetInt(kLastIdKey, id);
    return Schedule(id, n);
}

NotificationStatus DesktopLocalNotifications::CheckScheduledNotificationStatus(int id) {
    const auto record = ReadRecord();
    if (!record || record->id != id) return NotificationStatus::Unavailable;
    if (!record->timer) return NotificationStatus::Unknown;
    // Delivery is inferred from the clock, not confirmed: with a fire time of 1000, the answer is
    // Scheduled at 999 and Delivered from 1000 on.
    return engine::Clock::NowUnix() < record->fireUnix ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

void DesktopLocalNotifications::UpdateScheduledNotification(int id, const LocalNotification& n, const std::string&) {
    // Must come before Schedule, which reuses the id and so the unit name; a timer still active
    // under that name would make systemd-run fail. Schedule also overwrites the record StopTimer
    // relies on.
    StopTimer(id);
    Schedule(id, n);
}

void DesktopLocalNotifications::StopTimer(int id) {
    const auto record = ReadRecord();
    // Without a matching record marked as handed over, there is no known timer to stop.
    if (!record || record->id != id || !record->timer) return;
    // For id 7 this stops letterloom-reminder-7.timer. The exit status is ignored, since the timer
    // may already have fired and gone.
    run_({"systemctl", "--user", "stop", std::string(kUnitPrefix) + std::to_string(id) + ".timer"});
}

void DesktopLocalNotifications::CancelAllNotifications() {
    // The timer is stopped before the key is deleted, because StopTimer reads the record again to
    // decide whether to act.
    if (const auto record = ReadRecord()) StopTimer(record->id);
    engine::Preferences::Shared().DeleteKey(kRecordKey);
}
