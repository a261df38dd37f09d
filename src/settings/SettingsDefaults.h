#pragma once
// The settings a player has not chosen yet. Applied at every launch and after
// the preferences are cleared; a choice the player made (a key present) is
// never overwritten, so switching vibration off survives a restart.
class SettingsDefaults {
public:
    SettingsDefaults() = delete;

    // Vibration on when "switchVibration" is absent.
    static void ApplyMissing();
};
