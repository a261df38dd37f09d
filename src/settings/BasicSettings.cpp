/*
 * Both switches go through one pair of helpers, so the default and the stored form are decided in
 * a single place and the public methods differ only in the key they pass.
 */
#include "settings/BasicSettings.h"

#include "engine/storage/Preferences.h"

namespace {

// The fallback of 1 sets this apart from PelmorUtility::GetPlayerPrefBool, where a missing key
// reads as off.
bool ReadSwitch(std::string_view key) { return engine::Preferences::Shared().GetInt(key, 1) == 1; }
void WriteSwitch(std::string_view key, bool enable) { engine::Preferences::Shared().SetInt(key, enable ? 1 : 0); }

}  // namespace

bool BasicSettings::MusicEnable() { return ReadSwitch(SETTINGS_MUSIC_ENABLE); }
void BasicSettings::SetMusicEnable(bool enable) { WriteSwitch(SETTINGS_MUSIC_ENABLE, enable); }

bool BasicSettings::SoundEffectsEnable() { return ReadSwitch(SETTINGS_SOUND_EFFECTS_ENABLE); }
void BasicSettings::SetSoundEffectsEnable(bool enable) { WriteSwitch(SETTINGS_SOUND_EFFECTS_ENABLE, enable); }
