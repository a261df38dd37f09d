/*
 * Checks the component that plays streamed music: it loops, stops when its track changes or its
 * object is destroyed, and shares one music output with the other players. Starting one player
 * therefore takes the music from another. The tests run in each headless mode, so the state a
 * player reports must not depend on a mixer.
 */
#include <SDL_mixer.h>

#include "AudioTestSupport.h"
#include "engine/audio/MusicPlayer.h"

namespace {

using engine::AudioClip;
using engine::MusicPlayer;
using namespace audiotest;

class MusicPlayerTest : public AudioFixture {
protected:
    MusicPlayer& NewPlayer(const std::string& name, const char* track = "Music/Theme") {
        auto& player = NewObject(name).AddComponent<MusicPlayer>();
        // A missing track loads as null and is passed on as it is; playing it must then do
        // nothing.
        player.SetTrack(AudioClip::LoadStreamed(track));
        return player;
    }
};

TEST_P(MusicPlayerTest, LoopsUntilStopped) {
    MusicPlayer& music = NewPlayer("MusicSource");
    music.SetVolume(0.2f);
    music.Play();
    Frames(60);  // ten times the track's length
    EXPECT_TRUE(music.isPlaying());
    music.Play();
    EXPECT_TRUE(music.isPlaying()) << "playing again keeps it going";
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
}

TEST_P(MusicPlayerTest, SwitchingTracksStopsTheOldOne) {
    MusicPlayer& music = NewPlayer("MusicSource");
    music.Play();
    music.SetTrack(AudioClip::LoadStreamed("Music/Other"));
    EXPECT_FALSE(music.isPlaying());
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.track()->path(), "Music/Other");
}

TEST_P(MusicPlayerTest, OnlyOneTrackSoundsAtATime) {
    MusicPlayer& first = NewPlayer("First");
    MusicPlayer& second = NewPlayer("Second", "Music/Other");
    first.Play();
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // The first player lost the output when the second began, so its Stop must check for ownership
    // before it touches the music.
    first.Stop();
    EXPECT_TRUE(second.isPlaying()) << "a player that lost the music cannot stop the other's";
}

TEST_P(MusicPlayerTest, MissingTrackPlaysNothingAndDestroyStops) {
    MusicPlayer& missing = NewPlayer("Missing", "Music/Nothing");
    missing.Play();
    EXPECT_FALSE(missing.isPlaying());

    MusicPlayer& music = NewPlayer("MusicSource");
    music.Play();
    engine::Destroy(&music.gameObject());
    // The destroyed object gets one frame to be taken down and to stop its music.
    Frames(1);
    MusicPlayer& other = NewPlayer("Other");
    EXPECT_FALSE(other.isPlaying());
    // Mix_PlayingMusic is asked only when a mixer exists; in the silent modes there is no mixer
    // state to query.
    if (engine::AudioDevice::Instance().MixerOpen()) {
        EXPECT_FALSE(Mix_PlayingMusic());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MusicPlayerTest, ::testing::ValuesIn(kHeadlessModes), ModeName);

}  // namespace
