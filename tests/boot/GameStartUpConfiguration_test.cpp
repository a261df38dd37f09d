// The launch sequence on a first and on later launches, run through the launch hook.
#include "boot/GameStartUpConfiguration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "engine/app/LaunchSteps.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "locale/CurrentLanguage.h"
#include "locale/LocalisationEvents.h"
#include "locale/LocalisationManager.h"
#include "progress/GameData.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSupport.h"
#include "settings/BasicSettings.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "settings/PelmorUtility.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "wheel/TimeManagement.h"

namespace {

// Runs the start-up sequence against live preferences, save files and shared managers, then reads
// the result back from those same places. A test calls the sequence directly, through the launch
// hook, or through Relaunch, which resets the engine but leaves preferences and files as they
// were. The fixture supplies empty preferences, a temporary data folder, a pinned clock and an
// analytics service that counts its start-ups. Because this state is shared by the whole process,
// TearDown has to put back what SetUp and the test changed.
constexpr std::int64_t kPinnedTime = 1718000000;  // 2024-06-10, day 162 of the year

// Counts the start-ups the analytics manager asks for.
class CountingService : public AnalyticsService {
public:
    // The service writes through references into the fixture's own fields, so it must not outlive
    // the fixture. TearDown takes it out of use with UseService(nullptr) while those fields still
    // exist.
    explicit CountingService(int& initialised, std::optional<std::string>& environment)
        : initialised_(initialised), environment_(environment) {}
    // The callback runs before this method returns, with a default result, so the caller gets its
    // answer inside its own call. The environment name is copied because the options are only lent
    // for the call.
    void Initialise(const AnalyticsOptions& options, std::function<void(AnalyticsResult)> done) override {
        ++initialised_;
        environment_ = options.environmentName;
        done({});
    }
    void CheckConsent(std::function<void(AnalyticsResult)> done) override { done({}); }
    void RecordEvent(const std::string&, const AnalyticsParams&) override {}
    void Flush() override {}

private:
    int& initialised_;
    std::optional<std::string>& environment_;
};

class GameStartUpConfigurationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One test registers a step and counts how often it runs, so steps left by an earlier test
        // must be gone first.
        engine::LaunchSteps::ResetForTests();
        // The preferences stay in the run's data folder; only the save files move to this test's.
        Prefs().DeleteAll();
        // The old root has to be read before the next line replaces it; otherwise TearDown would
        // restore the temporary folder instead of the run's own.
        previousData_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
        engine::Clock::Pin(kPinnedTime);
        // The cache outlives a single test, so it is cleared once the preferences are empty and
        // the clock is pinned. A day remembered from another test would otherwise distort the day
        // counts.
        PelmorGames::TimeManagement::ResetCacheForTests();
        engine::AudioDevice::Instance().Open();
        AnalyticsSupport::UseService(std::make_unique<CountingService>(analyticsStartUps_, environment_));
        // The player record is one shared object and some tests load other values into it, such as
        // 777 coins. This snapshot is what TearDown reads back over it.
        savedRecord_ = GameData::Shared().ToJson();
        EmptyScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::LaunchSteps::ResetForTests();
        AnalyticsSupport::UseService(nullptr);
        engine::AudioDevice::Instance().Close();
        engine::AudioDevice::Instance().StopAll();
        engine::AudioClip::ReleaseAll();
        GameData::Shared().ReadJsonOver(savedRecord_);
        Prefs().DeleteAll();
        engine::Clock::Unpin();
        PelmorGames::TimeManagement::ResetCacheForTests();
        CurrentLanguage::Set(LangCode::EN);
        // The folder is switched back last, so anything the steps above might write still lands in
        // the temporary folder. It also happens before data_ is destroyed along with the fixture.
        engine::DataFolder::Set(previousData_);
    }

    static engine::Preferences& Prefs() { return engine::Preferences::Shared(); }
    // Asking IsCreated first lets a launch that made no sound manager answer false without calling
    // Instance().
    static bool MusicPlaying() { return SoundManager::IsCreated() && SoundManager::Instance().IsCurrentMusicPlaying(); }
    // The process starting again: the engine is fresh, the preferences and files stay.
    void Relaunch() {
        // Both resets come before the scene and the sequence, so they cannot wipe what the new
        // launch sets up. The sequence is called directly here, not through a registered step.
        App().ResetForTests();
        engine::LaunchSteps::ResetForTests();
        EmptyScene();
        GameStartUpConfiguration::GameStartUpInitialization();
    }
    void WriteGameData(std::string_view text) { testsupport::WriteFile(data_ / "gamedata.json", text); }

    int analyticsStartUps_ = 0;
    // Starts with a value so that finding it empty later proves Initialise ran and was given no
    // environment name. An optional that began empty would pass even if the service was never
    // called.
    std::optional<std::string> environment_ = "unset";
    testsupport::TempFolder data_;

private:
    std::filesystem::path previousData_;
    nlohmann::ordered_json savedRecord_;
};

TEST_F(GameStartUpConfigurationTest, RunsOnceThroughTheLaunchHook) {
    engine::LaunchSteps::Add("launch sequence", GameStartUpConfiguration::GameStartUpInitialization);
    EXPECT_FALSE(Prefs().HasKey(ConstantsPlayerPrefs::FIRST_STARTUP));
    engine::LaunchSteps::RunOnce();
    EXPECT_EQ(Prefs().GetInt(ConstantsPlayerPrefs::FIRST_STARTUP), 1);

    // Anything the sequence would undo the second time stays as the player left it.
    BasicSettings::SetMusicEnable(true);
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION, false);
    engine::LaunchSteps::RunOnce();
    // The checks wait a few frames so that work put off to later updates by either RunOnce call
    // would be counted too.
    Frames(4);
    EXPECT_FALSE(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION));
    EXPECT_EQ(analyticsStartUps_, 1);
    EXPECT_EQ(environment_, std::nullopt) << "no environment name";
    EXPECT_TRUE(AnalyticsManager::Instance().IsInitialised());
}

TEST_F(GameStartUpConfigurationTest, FirstLaunchStartsTheDayClockAndStaysSilent) {
    BasicSettings::SetMusicEnable(true);  // whatever was there before the first start
    PelmorUtility::SetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION, false);
    GameStartUpConfiguration::GameStartUpInitialization();

    EXPECT_EQ(Prefs().GetInt(PelmorGames::TimeManagement::K_DAY), engine::Clock::UtcNow().dayOfYear);
    // The fixed number guards against the clock and the stored day being wrong in the same way.
    // January to May 2024 have 31 + 29 + 31 + 30 + 31 = 152 days, and the 10th of June makes 162.
    EXPECT_EQ(Prefs().GetInt(PelmorGames::TimeManagement::K_DAY), 162);
    EXPECT_EQ(Prefs().GetInt(ConstantsPlayerPrefs::FIRST_STARTUP), 1);
    EXPECT_TRUE(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION));
    EXPECT_FALSE(BasicSettings::MusicEnable());
    Frames(4);
    EXPECT_FALSE(MusicPlaying());

    // The music stays off on the next launch too, until the player switches it on.
    Relaunch();
    Frames(4);
    EXPECT_FALSE(BasicSettings::MusicEnable());
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(GameStartUpConfigurationTest, LaterLaunches) {
    struct Case {
        const char* name;
        std::optional<int> musicSetting;  // none: never touched (reads as on)
        std::optional<int> vibration;  // none: never touched
        bool musicPlays;
        bool vibrationOn;  // the player's choice is kept; an untouched switch starts on
    };
    // The second row leaves both keys absent, which is different from storing 0: an absent setting
    // must act as on, while a stored 0 must stay off.
    const Case cases[] = {
        {"music on", 1, 1, true, true},
        {"music never switched", std::nullopt, std::nullopt, true, true},
        {"music off, vibration off", 0, 0, false, false},
        {"vibration switched off, music on", 1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from empty preferences, or a switch stored by the row before would hide
        // the untouched case. Setting FIRST_STARTUP next is what makes the sequence treat this as
        // a later launch.
        Prefs().DeleteAll();
        Prefs().SetInt(ConstantsPlayerPrefs::FIRST_STARTUP, 1);
        // Day 3 differs from the pinned day 162, so a launch that wrongly restarted the day clock
        // would show up.
        Prefs().SetInt(PelmorGames::TimeManagement::K_DAY, 3);  // the reference day of an earlier session
        if (c.musicSetting) Prefs().SetInt(BasicSettings::SETTINGS_MUSIC_ENABLE, *c.musicSetting);
        if (c.vibration) Prefs().SetInt(ConstantsPlayerPrefs::SWITCH_VIBRATION, *c.vibration);

        Relaunch();
        EXPECT_EQ(Prefs().GetInt(PelmorGames::TimeManagement::K_DAY), 3) << "the reference day is not touched";
        EXPECT_EQ(Prefs().GetInt(ConstantsPlayerPrefs::FIRST_STARTUP), 1);
        EXPECT_EQ(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::SWITCH_VIBRATION), c.vibrationOn);
        // For the untouched row the key can only come from the launch itself, since DeleteAll
        // removed it and the test did not write it.
        EXPECT_TRUE(Prefs().HasKey(ConstantsPlayerPrefs::SWITCH_VIBRATION)) << "the switch is stored after a launch";
        EXPECT_EQ(MusicPlaying(), c.musicPlays);
        if (c.musicPlays) {
            EXPECT_EQ(SoundManager::Instance().CurrentMusic(), SoundManager::Music::Game);
        }
    }
}

TEST_F(GameStartUpConfigurationTest, LaterDaysCountFromTheLastSessionNotFromInstallation) {
    GameStartUpConfiguration::GameStartUpInitialization();  // installed on day 162
    ASSERT_EQ(Prefs().GetInt(PelmorGames::TimeManagement::K_DAY), 162);
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"sent to the background", [this] { App().SetPaused(true); }},
        {"focus lost", [this] { App().SetFocused(false); }},
        {"quit", [this] { App().quitting.Raise(); }},
    };
    std::int64_t now = kPinnedTime;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // The time moves on from the previous pass, so the days run 162, 164, 166, 168. Each way
        // of leaving must store its day: if one did not, the next pass would count 4 days instead
        // of 2.
        now += 2 * 86400;  // played again two days later, and left
        engine::Clock::Pin(now);
        Relaunch();
        EXPECT_EQ(PelmorGames::TimeManagement::DayPassed(false), 2) << "a new day since the last session";
        way.leave();
        EXPECT_EQ(Prefs().GetInt(PelmorGames::TimeManagement::K_DAY), engine::Clock::UtcNow().dayOfYear);
        EXPECT_EQ(PelmorGames::TimeManagement::DayPassed(false), 0);
        // Undoes the pause and the lost focus so that the next way of leaving begins from a
        // running, focused game.
        App().SetPaused(false);
        App().SetFocused(true);
    }
}

TEST_F(GameStartUpConfigurationTest, MusicAlreadyPlayingIsLeftAlone) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayMusic(SoundManager::Music::Game);
    Frames(2);
    ASSERT_TRUE(sound.IsCurrentMusicPlaying());
    // The volume acts as a marker on this playback. SetMusic must see that the track is already
    // playing and leave its source alone, so 0.9 has to survive the call.
    sound.MusicAudioSource()->SetVolume(0.9f);  // a fade under way, say
    GameStartUpConfiguration::SetMusic();
    EXPECT_TRUE(sound.IsCurrentMusicPlaying());
    EXPECT_FLOAT_EQ(sound.MusicAudioSource()->volume(), 0.9f) << "not started again";
}

TEST_F(GameStartUpConfigurationTest, LanguageIsEnglishAfterEveryLaunch) {
    LocalisationManager::SetCurrentLanguage(LangCode::IT);
    int changes = 0;
    // Subscribing after the switch to Italian keeps that change out of the count. The subscription
    // is declared after the counter it refers to, so it is destroyed first.
    engine::Subscription counting(LocalisationEvents::OnLangCodeChangedEvent, [&] { ++changes; });
    GameStartUpConfiguration::GameStartUpInitialization();
    EXPECT_EQ(CurrentLanguage::Get(), LangCode::EN);
    EXPECT_EQ(LocalisationManager::CurrentLanguage(), LangCode::EN);
    EXPECT_EQ(changes, 1);
    // Looking up a text shows that the language tables follow the switch, not just the stored
    // language code.
    EXPECT_EQ(LocalisationManager::GetLocalisedText("gen_confirm_button"), "Yes");

    Relaunch();
    EXPECT_EQ(CurrentLanguage::Get(), LangCode::EN);
    EXPECT_EQ(changes, 1) << "already English: no change to announce";
}

TEST_F(GameStartUpConfigurationTest, PlayerRecordIsReadFromTheSaveFile) {
    WriteGameData(R"({"_coins":777,"starsOwned":4})");
    GameStartUpConfiguration::GameStartUpInitialization();
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 777);
    EXPECT_EQ(GameData::Shared().Rewards().starsOwned(), 4);
}

TEST_F(GameStartUpConfigurationTest, DamagedSaveFileIsKeptAsideAndTheLaunchGoesOn) {
    // The amount is read beforehand because the shared record may hold any value at this point. A
    // file that cannot be parsed must leave it exactly as it was.
    const std::int32_t coins = GameData::Shared().Wallet().Coins();
    WriteGameData("{ not json");
    GameStartUpConfiguration::GameStartUpInitialization();
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins);
    EXPECT_TRUE(std::filesystem::exists(data_ / "gamedata.json.corrupt"));
    // The stored first start and the analytics count below show that the launch carried on after
    // the failed read.
    EXPECT_EQ(Prefs().GetInt(ConstantsPlayerPrefs::FIRST_STARTUP), 1);
    Frames(4);
    EXPECT_EQ(analyticsStartUps_, 1);
}

}  // namespace
