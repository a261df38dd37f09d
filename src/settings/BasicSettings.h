#pragma once
// The player's music and sound-effect switches, kept in the preferences store
// so they survive restarts. Both are on until switched off: an absent key
// reads as on, and only a stored 1 counts as on once a key is there.
#include <string_view>

class BasicSettings {
public:
    BasicSettings() = delete;

    static constexpr std::string_view SETTINGS_MUSIC_ENABLE = "music_enable";
    static constexpr std::string_view SETTINGS_SOUND_EFFECTS_ENABLE = "sound_effects_enable";

    static bool MusicEnable();
    static void SetMusicEnable(bool enable);  // stores 1 or 0

    static bool SoundEffectsEnable();
    static void SetSoundEffectsEnable(bool enable);  // stores 1 or 0
};
