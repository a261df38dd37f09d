/*
 * Switches vibration on when its key is absent. Testing for the key and not its value leaves a
 * stored 0 alone.
 */
#include "settings/SettingsDefaults.h"

#include "engine/storage/Preferences.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

void SettingsDefaults::ApplyMissing() {
    if (!engine::Preferences::Shared().HasKey(ConstantsPlayerPrefs::SWITCH_VIBRATION))
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION, true);
}
