/*
 * Follows the music player of the sound manager through starting, stopping, switching tracks and
 * the player's music setting. PlayMusic with an argument chooses a track, and without one it
 * starts the track chosen last. Loads and starts leave no trace in the player's state, so they are
 * counted from captured log lines.
 */
#include "SoundFixture.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicPlayer.h"
#include "settings/BasicSettings.h"
#include "support/LogCapture.h"

namespace {

using Music = SoundManager::Music;

class MusicTest : public soundtest::SoundTest {
protected:
    static engine::MusicPlayer& Player() { return *SoundManager::Instance().MusicAudioSource(); }
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    static int Count(const testsupport::LogCapture& log, std::string_view text) {
        return static_cast<int>(std::ranges::count_if(
            log.Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(MusicTest, GameMusicTwiceLoadsAndStartsOnce) {
    SoundManager& manager = SoundManager::Instance();
    // Capturing begins before the first PlayMusic, at debug level, so that the load and start of
    // that call are counted too.
    testsupport::LogCapture log(engine::LogLevel::Debug);

    manager.PlayMusic(Music::Game);
    ASSERT_TRUE(manager.IsCurrentMusicPlaying());
    const auto track = Player().track();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->path(), "Music/MainMusic");
    EXPECT_TRUE(track->streamed());
    EXPECT_FLOAT_EQ(Player().volume(), 0.2f) << "the game track plays 0.2 below the base volume";

    Frames(30);
    // The track has been running for 30 frames, so a restart would give a second "starts" line and
    // a reload a second "loading music" line.
    manager.PlayMusic(Music::Game);
    Frames(30);
    EXPECT_TRUE(manager.IsCurrentMusicPlaying());
    EXPECT_EQ(Player().track(), track);
    EXPECT_EQ(Count(log, "loading music"), 1);
    EXPECT_EQ(Count(log, "starts"), 1);
    EXPECT_EQ(manager.CurrentMusic(), Music::Game);
}

TEST_F(MusicTest, MusicSwitchedOffNeverStarts) {
    BasicSettings::SetMusicEnable(false);
    SoundManager& manager = SoundManager::Instance();
    manager.PlayMusic(Music::Game);
    EXPECT_FALSE(manager.IsCurrentMusicPlaying());
    EXPECT_EQ(manager.CurrentMusic(), Music::Game) << "the choice is kept for when music is back on";

    BasicSettings::SetMusicEnable(true);
    // Switching the setting on does not name a track, so this call relies on the choice kept
    // above.
    manager.PlayMusic();
    EXPECT_TRUE(manager.IsCurrentMusicPlaying());
}

TEST_F(MusicTest, StopSilencesAndPlayBringsTheVolumeBack) {
    SoundManager& manager = SoundManager::Instance();
    manager.PlayMusic(Music::Game);
    manager.StopMusic();
    EXPECT_FALSE(manager.IsCurrentMusicPlaying());
    EXPECT_FLOAT_EQ(Player().volume(), 0.0f);

    // Stopping left the volume at 0. Without restoring it the track would run but not be heard.
    manager.PlayMusic();
    EXPECT_TRUE(manager.IsCurrentMusicPlaying());
    EXPECT_FLOAT_EQ(Player().volume(), 0.2f);
}

TEST_F(MusicTest, NoneUnloadsTheTrackAndPlaysNothing) {
    SoundManager& manager = SoundManager::Instance();
    manager.PlayMusic(Music::None);
    EXPECT_FALSE(manager.IsCurrentMusicPlaying()) << "nothing is loaded at first";

    manager.PlayMusic(Music::Game);
    manager.PlayMusic(Music::None);
    EXPECT_FALSE(manager.IsCurrentMusicPlaying());
    EXPECT_EQ(Player().track(), nullptr);
    // Back at the base volume of 0.4. The game track's 0.2 lowering must not stay behind once it
    // is unloaded.
    EXPECT_FLOAT_EQ(Player().volume(), 0.4f);
    EXPECT_EQ(manager.CurrentMusic(), Music::None);
}

TEST_F(MusicTest, TheShippedTrackLoops) {
    SoundManager& manager = SoundManager::Instance();
    manager.PlayMusic(Music::Game);
    const double length = Player().track()->length();
    // Ensures a real track, since the test then plays past its end by one second, where only a
    // looping track is still playing.
    ASSERT_GT(length, 1.0);
    App().StepSeconds(length + 1.0);
    EXPECT_TRUE(manager.IsCurrentMusicPlaying());
}

}  // namespace
