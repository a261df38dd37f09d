/*
 * Turns each found-word event into one buzz of fixed length, through a subscription held from
 * OnEnable to OnDisable.
 */
#include "audio/VibrationManager.h"

#include "audio/Vibration.h"
#include "engine/base/Log.h"
#include "events/EventManager.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"

void VibrationManager::OnEnable() {
    foundWord_ = engine::Subscription(EventManager::UserDidFoundAWord,
                                      [this](const LevelWord& word) { OnUserDidFoundAWord(word); });
}

void VibrationManager::OnDisable() { foundWord_.Reset(); }

void VibrationManager::OnUserDidFoundAWord(const LevelWord& /*word*/) {
    // Read at every find, so a changed setting counts from the next word without subscribing
    // again.
    if (!PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION)) return;
    engine::Log::Info("Vibro");
    Vibration::Platform().Vibrate(kFoundWordVibrationMilliseconds);
}
