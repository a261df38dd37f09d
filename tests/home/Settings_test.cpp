// The settings popup from the home screen's gear: each switch acts at once
// and is kept across a relaunch; the privacy page, quitting, and clearing
// the preferences without stranding the player.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "audio/SoundManager.h"
#include "boot/GameStartUpConfiguration.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/RecordFile.h"
#include "progress/ClassicProgress.h"
#include "progress/GameDataUtility.h"
#include "services/ServiceAddresses.h"
#include "settings/BasicSettings.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/PopupSettings.h"
#include "ui/widgets/SwitchButton.h"

namespace homescenes {
namespace {

using Keys = ConstantsPlayerPrefs;

std::string InSettings(const std::string& path) { return InPopup("PopupSettings", path); }
// The row paths are relative to the popup. InSettings completes them, and the same string serves
// both to tap the switch and to find its component.
constexpr const char* kMusic = "MusicRow/musicSwitch";
constexpr const char* kSound = "SoundRow/soundSwitch";
constexpr const char* kVibration = "VibrationRow/switchVibration";

// The second of waiting lets the popup finish opening before its buttons are used. A failed ASSERT
// leaves only this helper, so the callers go on and check for a missing switch themselves.
void OpenSettings(HomeSceneFixture& home) {
    ASSERT_TRUE(home.Tap(kGear));
    home.Advance(1.0);
    ASSERT_EQ(home.TopPopupName(), "PopupSettings");
}

// Gives null when the row or its component is missing. The pointer belongs to the popup that is
// open now, so it has to be fetched again after a relaunch.
SwitchButton* Switch(HomeSceneFixture& home, const char* row) {
    engine::GameObject* object = home.Find(InSettings(row));
    return object ? object->GetComponent<SwitchButton>() : nullptr;
}

// The launch sequence again over the same data folder, then the home screen.
void Relaunch(HomeSceneFixture& home) {
    // Saved before the reopening, since a value held only in memory would otherwise be lost and
    // the test would blame the launch for it.
    engine::Preferences::Shared().Save();
    engine::Preferences::ReopenShared();
    // This step sets the first-launch values, so it is the one that could overwrite the player's
    // choice. It runs before the home screen, as in a real launch.
    GameStartUpConfiguration::GameStartUpInitialization();
    home.Open();
}

struct SwitchCase {
    const char* name;
    const char* row;
    // A function and not a value, because the setting is read several times while the test changes
    // it.
    std::function<bool()> stored;
};

class SettingsSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SettingsSwitches, ActAtOnceAndSurviveARelaunch) {
    const SwitchCase& c = GetParam();
    HomeSceneFixture home;
    GameStartUpConfiguration::GameStartUpInitialization();  // a first launch: music off, the rest on
    // The home screen is opened again so that it is built from the settings the launch has just
    // written.
    home.Open();
    OpenSettings(home);
    SwitchButton* toggle = Switch(home, c.row);
    ASSERT_NE(toggle, nullptr);
    const bool before = toggle->isOn();
    EXPECT_EQ(before, c.stored()) << "the switch shows the stored setting";

    ASSERT_TRUE(home.Tap(InSettings(c.row)));
    EXPECT_EQ(toggle->isOn(), !before);
    // Read with the popup still open and before any Save, so the switch itself must store the
    // value, not the closing of the popup.
    EXPECT_EQ(c.stored(), !before) << "stored at once";

    // Two launches, because the first might keep the value and still leave something that makes
    // the second reset it. Music, off at first, is tapped on and must be on after both.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        Relaunch(home);
        EXPECT_EQ(c.stored(), !before) << "kept by the launch";
        OpenSettings(home);
        ASSERT_NE(Switch(home, c.row), nullptr);
        EXPECT_EQ(Switch(home, c.row)->isOn(), !before);
    }
}

// Vibration is read from the raw preference and counts as on only when it is 1; the other two go
// through BasicSettings.
INSTANTIATE_TEST_SUITE_P(
    Each, SettingsSwitches,
    ::testing::Values(SwitchCase{"Music", kMusic, [] { return BasicSettings::MusicEnable(); }},
                      SwitchCase{"SoundEffects", kSound, [] { return BasicSettings::SoundEffectsEnable(); }},
                      SwitchCase{"Vibration", kVibration,
                                 [] { return engine::Preferences::Shared().GetInt(Keys::SWITCH_VIBRATION) == 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsMusic, StopsAtOnceAndStartsOnlyWhenSilent) {
    HomeSceneFixture home;
    // A first launch has music off, so it is enabled before PlayMusic to make sure there is
    // something to stop.
    BasicSettings::SetMusicEnable(true);
    SoundManager::Instance().PlayMusic(SoundManager::Music::Game);
    OpenSettings(home);
    ASSERT_TRUE(Switch(home, kMusic)->isOn());
    home.Tap(InSettings(kMusic));
    // No time is advanced between the tap and this check, so a fade-out or a stop on the next
    // frame would fail.
    EXPECT_FALSE(SoundManager::Instance().IsCurrentMusicPlaying());
    home.Tap(InSettings(kMusic));
    EXPECT_TRUE(SoundManager::Instance().IsCurrentMusicPlaying());
    // Turning the switch back on must resume the game's track, although the popup was opened from
    // the home screen.
    EXPECT_EQ(SoundManager::Instance().CurrentMusic(), SoundManager::Music::Game);
}

TEST(SettingsButtons, PrivacyOpensThePolicyAndQuitQuits) {
    HomeSceneFixture home;
    OpenSettings(home);
    ASSERT_TRUE(home.Tap(InSettings("ButtonPrivacy")));
    EXPECT_EQ(home.OpenedAddresses(), std::vector<std::string>{ServiceAddresses::kPrivacyPolicyUrl});
    // Checked between the two taps, to show that the request to quit comes from the quit button
    // and not from the privacy button.
    EXPECT_FALSE(engine::Application::Instance().QuitRequested());
    ASSERT_TRUE(home.Tap(InSettings("ButtonQuit")));
    EXPECT_TRUE(engine::Application::Instance().QuitRequested());
}

TEST(SettingsClose, ClosesOnceAndLeavesNothingOpen) {
    HomeSceneFixture home;
    OpenSettings(home);
    ASSERT_TRUE(home.Tap(InSettings("ButtonClose")));
    home.Advance(1.0);
    EXPECT_EQ(home.OpenPopups(), 0u);
    // The count alone could reach zero with the object still hidden in the panel; this shows that
    // it is gone.
    EXPECT_FALSE(home.Find("Canvas/PopupPanel/PopupSettings"));
}

TEST(SettingsClearData, StartsTheUnlocksOverAndKeepsTheSaves) {
    HomeSceneFixture home({}, [] {
        auto& prefs = engine::Preferences::Shared();
        prefs.SetInt(Keys::TUTORIAL_COMPLETED, 1);
        prefs.SetInt(Keys::PLAYED_ARCADE_MODE, 1);
        // Set to 0, the opposite of the default, so that the reset to 1 can be seen.
        prefs.SetInt(Keys::SWITCH_VIBRATION, 0);
        prefs.SetInt(Keys::CANT_SHOW_NOTIFICATION, 1);
        prefs.SetInt("notification_reminders_accepted", 1);
        GameData::Shared().Classic().SetLevelsCompleted(6);
        GameDataUtility::SaveGameData(GameData::Shared());
    });
    // Record writes may still be running, so they are waited for before the file is read;
    // otherwise the copy kept for comparison could be missing or stale.
    engine::FinishRecordWrites();
    const auto saved = engine::ReadTextFile(home.DataFolder() / "gamedata.json");
    ASSERT_TRUE(saved);
    // The lock must be absent here, or finding it after the clearing would prove nothing.
    ASSERT_FALSE(home.Find(std::string(kClassic) + "/Lock")) << "classic was open before";

    OpenSettings(home);
    ASSERT_TRUE(home.Tap(InSettings("ButtonClearData")));
    EXPECT_FALSE(home.Prefs().HasKey(Keys::TUTORIAL_COMPLETED));
    EXPECT_FALSE(home.Prefs().HasKey(Keys::PLAYED_ARCADE_MODE));
    EXPECT_FALSE(home.Prefs().HasKey(Keys::CANT_SHOW_NOTIFICATION));
    EXPECT_EQ(home.Prefs().GetInt(Keys::SWITCH_VIBRATION), 1) << "the default, not a switch reading off";
    EXPECT_GE(home.Reminders()->cancelAll, 1) << "no reminder stays after the yes was cleared";
    // The popup is still open, so its switch has to follow the reset preference at once.
    EXPECT_TRUE(Switch(home, kVibration)->isOn());

    // The screen is built again from the cleared keys.
    home.Advance(2.0);
    EXPECT_EQ(home.ActiveScene(), "HomeScene");
    EXPECT_TRUE(home.Find(std::string(kClassic) + "/Lock")) << "the unlocks start over";
    EXPECT_EQ(home.TopPopupName(), "PrivacyPopup") << "the notice is asked again";
    engine::FinishRecordWrites();
    // The whole text is compared with the copy taken before, and a deleted file would fail too.
    EXPECT_EQ(engine::ReadTextFile(home.DataFolder() / "gamedata.json"), saved) << "the saves stay";

    // And the player can go on: the notice confirmed, arcade starts with the tutorial.
    ASSERT_TRUE(home.Tap(ServiceConfirm("PrivacyPopup")));
    home.Advance(1.0);
    ASSERT_TRUE(home.Tap(kArcade));
    home.Advance(1.5);
    EXPECT_EQ(home.ActiveScene(), "TutorialScene");
}

}  // namespace
}  // namespace homescenes
