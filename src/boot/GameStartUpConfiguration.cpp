#include "boot/GameStartUpConfiguration.h"

#include <optional>

#include "audio/SoundManager.h"
#include "calendar/CurrentDaySaver.h"
#include "ui/popups/SaveFailureNotice.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "locale/LanguangeInitialization.h"
#include "progress/CategoryUtility.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "services/AnalyticsManager.h"
#include "settings/BasicSettings.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "settings/SettingsDefaults.h"
#include "wheel/TimeManagement.h"

void GameStartUpConfiguration::GameStartUpInitialization() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (prefs.GetInt(ConstantsPlayerPrefs::FIRST_STARTUP) == 0) {
        engine::Log::Info("launch: first start of this installation");
        PelmorGames::TimeManagement::SaveCurrentDay(false);
        // New players start in silence; the settings popup turns the music on.
        BasicSettings::SetMusicEnable(false);
        // A new installation starts with vibration on, whatever a stale key says.
        PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION, true);
    }
    SetMusic();
    LanguangeInitialization::InitializeLangiage();
    prefs.SetInt(ConstantsPlayerPrefs::FIRST_STARTUP, 1);
    // Vibration starts on, but a player who switched it off keeps it off.
    SettingsDefaults::ApplyMissing();

    // The category records first: the player record's saved choice refers to one.
    CategoryUtility::Categories();
    // The language is set by now, so the record lists the English levels.
    GameDataUtility::LoadGameDataFromJSON(GameData::Shared());

    AnalyticsManager::Instance().Initilise(std::nullopt, {}, {});

    // From now on the reference day follows the player's last session.
    CurrentDaySaver::Instance();
    // A save that fails from here on (a full disk) is told to the player once.
    SaveFailureNotice::Instance();
}

void GameStartUpConfiguration::SetMusic() {
    if (!BasicSettings::MusicEnable()) return;
    SoundManager& sound = SoundManager::Instance();
    if (!sound.IsCurrentMusicPlaying()) sound.PlayMusic(SoundManager::Music::Game);
}
