#pragma once
// The reminder's preference flags. "can_show_notification" is the flag the
// rest of the game reads (the wheel is offered while it or the first question
// allows it), and the second question sets it as soon as it is shown.
// Reminders are therefore scheduled on a flag of their own, set only by the
// player's yes, so a "no" to the second question schedules nothing.
class ReminderPrefs {
public:
    ReminderPrefs() = delete;

    static constexpr const char* kRemindersAccepted = "notification_reminders_accepted";

    static bool Accepted();
    static void RecordYes();  // both flags
};
