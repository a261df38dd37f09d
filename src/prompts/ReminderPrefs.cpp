/*
 * Keeps the player's yes as two flags: one holds back the second question, the other permits
 * scheduling at later starts.
 */
#include "prompts/ReminderPrefs.h"

#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

bool ReminderPrefs::Accepted() { return PelmorUtility::GetPlayerPrefBool(kRemindersAccepted); }

void ReminderPrefs::RecordYes() {
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::CANT_SHOW_NOTIFICATION, true);
    PelmorUtility::SetPlayerPrefBool(kRemindersAccepted, true);
}
