#pragma once
// The settings: music, sound effects and vibration switches that act at once
// and are kept in the preferences, the privacy page, quitting, and clearing
// the preferences.
//
// Clearing removes every preference key (the save files stay) and then puts
// the game back in a state it can go on from: the default settings for the
// keys now missing, the music matching its switch, any pending reminder
// cancelled (the player's yes to reminders went with the keys), and the
// screen reloaded so its locks, badges and notices start over.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}
class SwitchButton;

class PopupSettings final : public Popup {
public:
    static constexpr const char* kTag = "PopupSettings";
    static constexpr const char* switchMusicTag = "musicSwitch";
    static constexpr const char* switchSoundTag = "soundSwitch";
    static constexpr const char* switchVibration = "switchVibration";
    static constexpr float kReloadSeconds = 1.0f;

    engine::Ref<SwitchButton> switchMusic;
    engine::Ref<SwitchButton> switchSoundsEffects;
    engine::Ref<SwitchButton> switchViration;
    engine::Ref<engine::Button> buttonPrivacy;
    engine::Ref<engine::Button> buttonQuit;
    engine::Ref<engine::Button> buttonClearData;
    engine::Ref<engine::Button> buttonClose;

    void OnToggleSwitch(SwitchButton& switchButton);
    void OnPrivacyInfoTapped();
    void OnQuitTapped();
    void OnClearDataTapped();
    void ClosePopupEvent(bool destroy) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStoredSettings();

    engine::Subscriptions toggles_;
};
