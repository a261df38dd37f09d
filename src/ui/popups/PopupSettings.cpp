/*
 * Ties the settings popup's buttons and switches to the stored preferences and applies each change
 * at once. Awake subscribes the button taps once, while the subscription to switch toggles lasts
 * from OnEnable to OnDisable. Stored values reach the switches through ShowStoredSettings, and a
 * player's toggle goes back to the store through OnToggleSwitch. Clearing the data restores the
 * defaults and then takes the first of these paths again.
 */
#include "ui/popups/PopupSettings.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Browser.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "services/LocalNotificationManager.h"
#include "services/ServiceAddresses.h"
#include "settings/BasicSettings.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "settings/SettingsDefaults.h"
#include "ui/animations/ScreenTranstion.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/SwitchEventsManager.h"

namespace {

// A button that is not set is skipped, so a template may leave it out. The lambda keeps a Ref and
// looks the popup up at each tap: if it is gone, inactive or disabled, the tap does nothing.
void Bind(const engine::Ref<engine::Button>& button, PopupSettings& popup, void (PopupSettings::*handler)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    const engine::Ref<PopupSettings> self(&popup);
    b->onClick.Subscribe([self, handler] {
        if (PopupSettings* settings = self.Get(); settings && settings->isActiveAndEnabled()) (settings->*handler)();
    });
}

}  // namespace

void PopupSettings::Awake() {
    Bind(buttonPrivacy, *this, &PopupSettings::OnPrivacyInfoTapped);
    Bind(buttonQuit, *this, &PopupSettings::OnQuitTapped);
    Bind(buttonClearData, *this, &PopupSettings::OnClearDataTapped);
    if (engine::Button* close = buttonClose.Get()) {
        const engine::Ref<PopupSettings> self(this);
        close->onClick.Subscribe([self] {
            if (PopupSettings* settings = self.Get(); settings && settings->isActiveAndEnabled())
                settings->ClosePopupEvent(true);
        });
    }
}

void PopupSettings::Start() { SetTagGeneric(kTag); }

void PopupSettings::OnEnable() {
    SetTagGeneric(kTag);
    // The lambda holds a plain this, so the subscription must not outlive the popup; OnDisable
    // clears it.
    toggles_.Add(SwitchEventsManager::OnToggleSwitchEvent, [this](SwitchButton& s) { OnToggleSwitch(s); });
    ShowStoredSettings();
}

void PopupSettings::OnDisable() { toggles_.Clear(); }

void PopupSettings::ShowStoredSettings() {
    if (SwitchButton* s = switchViration.Get())
        s->Switch(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION));
    if (SwitchButton* s = switchMusic.Get()) s->Switch(BasicSettings::MusicEnable());
    if (SwitchButton* s = switchSoundsEffects.Get()) s->Switch(BasicSettings::SoundEffectsEnable());
}

// Toggles of switches outside this popup arrive here too, so the tag decides: a match stores
// isOn() and ends with the toggle sound, an unknown tag returns before it.
void PopupSettings::OnToggleSwitch(SwitchButton& switchButton) {
    const std::string& tag = switchButton.Tag();
    SoundManager& sound = SoundManager::Instance();
    if (tag == switchMusicTag) {
        engine::Log::Info("TOGGLE MUSIC");
        BasicSettings::SetMusicEnable(switchButton.isOn());
        // Music that is already playing is left alone, so switching on does not restart it.
        if (!switchButton.isOn()) sound.StopMusic();
        else if (!sound.IsCurrentMusicPlaying()) sound.PlayMusic(SoundManager::Music::Game);
    } else if (tag == switchSoundTag) {
        engine::Log::Info("TOGGLE SOUND EFFECTS");
        BasicSettings::SetSoundEffectsEnable(switchButton.isOn());
    } else if (tag == switchVibration) {
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::SWITCH_VIBRATION, switchButton.isOn() ? 1 : 0);
    } else {
        return;  // another popup's switch
    }
    sound.PlaySFX(SoundManager::Effect::ToggleSwitch);
}

void PopupSettings::OnPrivacyInfoTapped() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GenericButton);
    engine::Browser::Open(ServiceAddresses::PrivacyPolicyUrl());
}

void PopupSettings::OnQuitTapped() {
    SoundManager::Instance().PlaySFX(SoundManager::Effect::GenericButton);
    engine::Application::Instance().RequestQuit();
}

// The order matters: ApplyMissing fills the wiped keys before the music and the switches read
// them. If music was off and its default is on, MusicEnable() now answers true, so the game music
// starts and the switch is set to on.
void PopupSettings::OnClearDataTapped() {
    engine::Log::Info("settings: every preference cleared");
    engine::Preferences::Shared().DeleteAll();
    // Gone with the keys: the player's yes to reminders, so none may stay pending.
    LocalNotificationManager::Platform().CancelAllNotifications();
    SettingsDefaults::ApplyMissing();
    SoundManager& sound = SoundManager::Instance();
    if (!BasicSettings::MusicEnable()) sound.StopMusic();
    else if (!sound.IsCurrentMusicPlaying()) sound.PlayMusic(SoundManager::Music::Game);
    ShowStoredSettings();
    // The screen was built from the old keys: build it again from the new ones.
    const std::string scene = engine::SceneManager::Instance().ActiveSceneName();
    // Without a registered active scene there is nothing to reload, and the popup just stays with
    // its refreshed switches.
    if (!scene.empty() && engine::SceneManager::Instance().IsRegistered(scene))
        ScreenTranstion::PerformTransition(scene, kReloadSeconds);
}

void PopupSettings::ClosePopupEvent(bool destroy) {
    PopupEvents::ClosePopup(*this, destroy);
    // The manager hears the close notification too: close only what is still open.
    PopupManager::Instance().CloseIfOpen(*this, true);
}
