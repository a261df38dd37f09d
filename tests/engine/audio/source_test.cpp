/*
 * Checks the component that plays sound effects, from its own state and from the number of device
 * channels in use. A source has one main sound, which Play restarts, and any one-shots started
 * beside it. Time passes only through the frames a test steps, so the end of a sound can be placed
 * on an exact frame. The tests run in each headless mode and expect the same results.
 */
#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using namespace audiotest;

// SFX/Short lasts 0.1 s: six frames of 1/60 s.
constexpr int kShortFrames = 6;

class AudioSourceTest : public AudioFixture {
protected:
    // Each source sits on its own object. The clip is set before the loop flag, and nothing plays
    // until the test asks for it.
    AudioSource& NewSource(const std::string& name, const char* clip = "SFX/Short", bool loop = false) {
        auto& source = NewObject(name).AddComponent<AudioSource>();
        source.SetClip(AudioClip::Load(clip));
        source.SetLoop(loop);
        return source;
    }
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthAsFramesAdvance) {
    AudioSource& source = NewSource("Player");
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Five of the six frames leave the sound playing; the sixth, stepped below, ends it.
    Frames(kShortFrames - 1);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    AudioSource& source = NewSource("Player");
    source.Play();
    Frames(kShortFrames - 1);
    source.Play();
    // Ten frames have passed since the first Play but only five since the second. Had the sound
    // not restarted, it would have ended after six.
    Frames(kShortFrames - 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 1) << "a restart takes no second channel";
}

TEST_P(AudioSourceTest, LoopingSourceKeepsPlayingUntilStopped) {
    AudioSource& source = NewSource("Loop", "SFX/Short", true);
    source.Play();
    // Sixty frames are ten times the clip's length, so without looping the sound would be long
    // over.
    Frames(10 * kShortFrames);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 0);
}

TEST_P(AudioSourceTest, TwoSourcesPlayAtOnceAndEndOnTheirOwn) {
    AudioSource& shortOne = NewSource("A", "SFX/Short");
    AudioSource& longOne = NewSource("B", "SFX/Long");
    shortOne.Play();
    longOne.Play();
    EXPECT_TRUE(shortOne.isPlaying());
    EXPECT_TRUE(longOne.isPlaying());
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 2);
    Frames(kShortFrames);
    EXPECT_FALSE(shortOne.isPlaying());
    EXPECT_TRUE(longOne.isPlaying());
    // The long clip lasts 0.5 s, or 30 frames. Six have passed, so 24 more bring it exactly to its
    // end.
    Frames(30 - kShortFrames);
    EXPECT_FALSE(longOne.isPlaying());
}

// The game's effect players take the first one that is not busy.
TEST_P(AudioSourceTest, FirstIdlePlayerRuleReusesAPlayerOnceItFinished) {
    std::vector<AudioSource*> players;
    for (int i = 0; i < 3; ++i) players.push_back(&NewSource("SFXSource" + std::to_string(i)));
    // Gives the clip to the first player that is not playing and returns its index, or -1 if all
    // are busy. The clip is set only on an idle player, because setting it on a busy one would cut
    // off its sound.
    auto playOnFirstIdle = [&](const char* clip) {
        for (std::size_t i = 0; i < players.size(); ++i)
            if (!players[i]->isPlaying()) {
                players[i]->SetClip(AudioClip::Load(clip));
                players[i]->Play();
                return static_cast<int>(i);
            }
        return -1;
    };
    EXPECT_EQ(playOnFirstIdle("SFX/Short"), 0);
    EXPECT_EQ(playOnFirstIdle("SFX/Long"), 1);
    // Ends the short sound of player 0, while player 1 has used six of its 30 frames. The next
    // calls therefore get 0, then 2, and then -1, as all three are busy.
    Frames(kShortFrames);
    EXPECT_EQ(playOnFirstIdle("SFX/Long"), 0);
    EXPECT_EQ(playOnFirstIdle("SFX/Long"), 2);
    EXPECT_EQ(playOnFirstIdle("SFX/Long"), -1);
}

TEST_P(AudioSourceTest, PausedSourceIsNotPlayingAndResumesWhereItWas) {
    AudioSource& source = NewSource("Player");
    source.Play();
    Frames(3);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Far longer than the clip, so a pause that let time run on would be noticed.
    Frames(60);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // Three frames before the pause and two after it make five, so the sound still plays; the next
    // frame is the sixth and ends it.
    Frames(2);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, OneShotsCountAsPlayingAndStopWithTheSource) {
    AudioSource& source = NewSource("Player");
    // A one-shot takes a channel of its own, so the second one does not cut off the first, and the
    // source counts as playing until the last of them ends.
    source.PlayOneShot(AudioClip::Load("SFX/Long"), 0.5f);
    source.PlayOneShot(AudioClip::Load("SFX/Short"));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 2);
    Frames(kShortFrames);
    EXPECT_TRUE(source.isPlaying()) << "the long one still sounds";
    // Stop ends the one-shots as well as the main sound; the long one had 24 frames left.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 0);
}

TEST_P(AudioSourceTest, DestroyedOrDisabledSourceStops) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*end)(engine::GameObject&);
    };
    const Case cases[] = {
        {"object destroyed", [](engine::GameObject& o) { engine::Destroy(&o); }},
        {"component destroyed", [](engine::GameObject& o) { engine::Destroy(o.GetComponent<AudioSource>()); }},
        {"object deactivated", [](engine::GameObject& o) { o.SetActive(false); }},
        {"component disabled", [](engine::GameObject& o) { o.GetComponent<AudioSource>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        AudioSource& source = NewSource(c.name, "SFX/Long", true);
        // Started before Play to show that starting the main sound leaves a one-shot alone:
        // together they hold two channels.
        source.PlayOneShot(AudioClip::Load("SFX/Long"));
        source.Play();
        ASSERT_EQ(engine::AudioDevice::Instance().BusyChannels(), 2) << c.name;
        c.end(source.gameObject());
        // One frame lets a requested destruction take effect. It is far too short for the 30-frame
        // one-shot to end by itself, so channels freed here were freed by the case's action.
        Frames(1);
        EXPECT_EQ(engine::AudioDevice::Instance().BusyChannels(), 0) << c.name;
    }
}

TEST_P(AudioSourceTest, InactiveSourceRefusesToPlay) {
    AudioSource& source = NewSource("Hidden");
    source.gameObject().SetActive(false);
    LogRecorder log(engine::LogLevel::Warning);
    source.Play();
    // Passes the clip that was loaded, so the refusal comes from the inactive object and not from
    // a missing clip. Both calls must log, which makes two lines.
    source.PlayOneShot(source.clip());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Count("disabled audio source of \"Hidden\""), 2);
}

TEST_P(AudioSourceTest, ChangingTheClipStopsTheSoundAndNoClipPlaysNothing) {
    AudioSource& source = NewSource("Player", "SFX/Long");
    source.Play();
    source.SetClip(AudioClip::Load("SFX/Short"));
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(nullptr);
    // With no clip set, Play must do nothing, and a null one-shot is ignored in the same way.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, VolumeIsClampedAndDescribed) {
    AudioSource& source = NewSource("Player");
    // Values outside 0 to 1 are brought to the nearer end: 1.7 becomes 1 and -2 becomes 0.
    source.SetVolume(1.7f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-2.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.SetVolume(0.65f);
    source.Play();
    nlohmann::json facts;
    // Describe fills the JSON object with the source's current state, so it is called after Play
    // for isPlaying to be true.
    source.Describe(facts);
    EXPECT_EQ(facts["clip"], "SFX/Short");
    EXPECT_FLOAT_EQ(facts["volume"].get<float>(), 0.65f);
    EXPECT_EQ(facts["isPlaying"], true);
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioSourceTest, ::testing::ValuesIn(kHeadlessModes), ModeName);

}  // namespace
