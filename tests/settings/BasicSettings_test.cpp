/*
 * Checks how on/off switches are kept as integers in the shared preferences. A stored 1 reads as
 * on and other integers as off; a missing key or a string gives the default, which is on for music
 * and sound and off for a plain flag. Tests clear the store before and after, because they all
 * work on the same process-wide one.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "settings/BasicSettings.h"
#include "settings/PelmorUtility.h"

namespace {

engine::Preferences& Prefs() { return engine::Preferences::Shared(); }

class FlagPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs().DeleteAll(); }
    void TearDown() override { Prefs().DeleteAll(); }
};

// The two readings differ in just one case, the absent key.
struct StoredFlag {
    std::optional<int> stored;  // nullopt: key absent
    bool setting;               // what a music/sound setting reads
    bool flag;                  // what GetPlayerPrefBool reads
};

// 2 and -1 are here because a test for non-zero would take them for on.
const StoredFlag kStoredFlags[] = {
    {std::nullopt, true, false}, {1, true, true}, {0, false, false}, {2, false, false}, {-1, false, false},
};

void PrintTo(const StoredFlag& c, std::ostream* out) {
    *out << (c.stored ? std::to_string(*c.stored) : std::string("absent"));
}

class StoredFlagTest : public FlagPreferencesTest, public ::testing::WithParamInterface<StoredFlag> {};

TEST_P(StoredFlagTest, OnlyExactlyOneIsOnAndSettingsDefaultToOn) {
    const StoredFlag& c = GetParam();
    // For the absent row nothing is written, and the keys are missing because SetUp cleared the
    // store.
    for (std::string_view key : {BasicSettings::SETTINGS_MUSIC_ENABLE, BasicSettings::SETTINGS_SOUND_EFFECTS_ENABLE,
                                 std::string_view("someFlag")})
        if (c.stored) Prefs().SetInt(key, *c.stored);
    EXPECT_EQ(BasicSettings::MusicEnable(), c.setting);
    EXPECT_EQ(BasicSettings::SoundEffectsEnable(), c.setting);
    EXPECT_EQ(PelmorUtility::GetPlayerPrefBool("someFlag"), c.flag);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredFlagTest, ::testing::ValuesIn(kStoredFlags), [](const auto& info) {
    const auto& stored = info.param.stored;
    // A test name cannot hold a minus sign, so -1 becomes Minus1, while 2 becomes Stored2.
    return stored ? (*stored < 0 ? "Minus" + std::to_string(-*stored) : "Stored" + std::to_string(*stored))
                  : std::string("Absent");
});

TEST_F(FlagPreferencesTest, AStringUnderAFlagKeyReadsAsTheDefault) {
    Prefs().SetString(BasicSettings::SETTINGS_MUSIC_ENABLE, "1");
    Prefs().SetString("someFlag", "1");
    EXPECT_TRUE(BasicSettings::MusicEnable());
    // This is the telling check: a string turned into the number 1 would read as true. The music
    // setting reads true either way.
    EXPECT_FALSE(PelmorUtility::GetPlayerPrefBool("someFlag"));
}

TEST_F(FlagPreferencesTest, SwitchesAreStoredAsOneAndZeroAndSurviveARestart) {
    // Off is the opposite of the default, so a lost write would show.
    BasicSettings::SetMusicEnable(false);
    BasicSettings::SetSoundEffectsEnable(true);
    PelmorUtility::SetPlayerPrefBool("switchVibration", false);
    PelmorUtility::SetPlayerPrefBool("RatingClicked", true);

    engine::Preferences::ReopenShared();  // as the next launch reads them
    // No switch is stored as -7, so a missing key cannot pass for 0 or 1. The keys are spelled out
    // to pin the names used in the store.
    EXPECT_EQ(Prefs().GetInt("music_enable", -7), 0);
    EXPECT_EQ(Prefs().GetInt("sound_effects_enable", -7), 1);
    EXPECT_EQ(Prefs().GetInt("switchVibration", -7), 0);
    EXPECT_EQ(Prefs().GetInt("RatingClicked", -7), 1);
    EXPECT_FALSE(BasicSettings::MusicEnable());
    EXPECT_TRUE(BasicSettings::SoundEffectsEnable());

    // Flips both, so that each setting has been read back as on and as off.
    BasicSettings::SetMusicEnable(true);
    BasicSettings::SetSoundEffectsEnable(false);
    EXPECT_TRUE(BasicSettings::MusicEnable());
    EXPECT_FALSE(BasicSettings::SoundEffectsEnable());
}

}  // namespace
