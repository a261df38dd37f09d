/*
 * Checks the audio device itself: which mode it opens in, what closing does to clips, and how
 * voices take, keep and give up channels. Unlike the other audio tests, these open the device
 * themselves, since the way it opens is what they examine. In dummy and silent mode sounds end as
 * the application steps frames; with a real-time driver the mixer reports the end. The device is a
 * singleton, so TearDown closes it after each test.
 */
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::AudioDevice;
using engine::AudioMode;
using namespace audiotest;

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Instance().ResetForTests();
        assets_.Write("SFX/Short.wav", Wav(0.1));
    }
    void TearDown() override {
        AudioDevice::Instance().Close();
        engine::Application::Instance().ResetForTests();
    }
    TempAssets assets_;
};

TEST_F(AudioDeviceTest, MissingDriverFallsBackToDummyAndStillPlays) {
    LogRecorder log;
    {
        // The variable is needed only while Open reads it; the inner block restores the old value
        // before the clip is played.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        EXPECT_EQ(AudioDevice::Instance().Open(), AudioMode::Dummy);
    }
    EXPECT_EQ(AudioDevice::Instance().DriverName(), "dummy");
    EXPECT_TRUE(log.Contains("no-such-driver")) << "the failure is reported";
    EXPECT_TRUE(log.Contains("audio: dummy mode"));

    auto clip = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->chunk(), nullptr) << "decoded by the dummy mixer";
    const engine::Voice voice = AudioDevice::Instance().Play(*clip, 1.0f, false);
    EXPECT_TRUE(AudioDevice::Instance().IsPlaying(voice));
    // Asks SDL_mixer directly, to show that the voice stands for a real mixer channel and not only
    // for a timer.
    EXPECT_TRUE(Mix_Playing(voice.channel));
}

TEST_F(AudioDeviceTest, OpenedMixerHasEnoughChannelsForEveryEffectPlayer) {
    ASSERT_EQ(AudioDevice::Instance().Open(), AudioMode::Dummy);
    // Called with -1, Mix_AllocateChannels changes nothing and returns the current number of
    // channels.
    EXPECT_GE(Mix_AllocateChannels(-1), 32);
    EXPECT_EQ(Mix_AllocateChannels(-1), AudioDevice::kChannels);
}

TEST_F(AudioDeviceTest, MuteForcesSilence) {
    LogRecorder log;
    EXPECT_EQ(AudioDevice::Instance().Open({.mute = true}), AudioMode::Silent);
    // A muted device counts as open although it has no mixer, so IsOpen and MixerOpen must not be
    // used in place of each other.
    EXPECT_TRUE(AudioDevice::Instance().IsOpen());
    EXPECT_FALSE(AudioDevice::Instance().MixerOpen());
    EXPECT_TRUE(log.Contains("muted"));
    auto clip = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->chunk(), nullptr);
    // The clip has no decoded data here, yet its voice still plays for the clip's length, so code
    // that waits for a sound behaves as it would with audio.
    EXPECT_TRUE(AudioDevice::Instance().IsPlaying(AudioDevice::Instance().Play(*clip, 1.0f, false)));
}

TEST_F(AudioDeviceTest, OpenAndCloseAreIdempotentAndReopen) {
    EXPECT_EQ(AudioDevice::Instance().Open(), AudioMode::Dummy);
    // A second Open without a Close changes nothing, even when it asks for mute.
    EXPECT_EQ(AudioDevice::Instance().Open({.mute = true}), AudioMode::Dummy) << "stays in the mode it opened in";
    AudioDevice::Instance().Close();
    AudioDevice::Instance().Close();
    EXPECT_FALSE(AudioDevice::Instance().IsOpen());
    // A closed device reports the same mode as a muted one; only IsOpen tells them apart.
    EXPECT_EQ(AudioDevice::Instance().Mode(), AudioMode::Silent);
    EXPECT_EQ(AudioDevice::Instance().Open(), AudioMode::Dummy);
}

// The shared pointer keeps the clip object alive across Close, but its chunk belongs to the mixer
// and goes with it. The length was stored, so the voice can still be timed: 0.1 s is six frames of
// 1/60 s.
TEST_F(AudioDeviceTest, ClipHeldAcrossCloseKeepsItsLengthAndPlaysTimed) {
    AudioDevice::Instance().Open();
    auto clip = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(clip, nullptr);
    AudioDevice::Instance().Close();
    EXPECT_EQ(clip->chunk(), nullptr) << "freed with the mixer";
    EXPECT_NEAR(clip->length(), 0.1, 1e-3);
    const engine::Voice voice = AudioDevice::Instance().Play(*clip, 1.0f, false);
    EXPECT_TRUE(AudioDevice::Instance().IsPlaying(voice));
    engine::Application::Instance().StepFrames(6);
    EXPECT_FALSE(AudioDevice::Instance().IsPlaying(voice));
}

TEST_F(AudioDeviceTest, ChannelsRunOutThenTheSoundIsDroppedAndLogged) {
    AudioDevice::Instance().Open();
    auto clip = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(clip, nullptr);
    // Looping sounds never end by themselves, so all channels stay taken for the rest of the test.
    for (int i = 0; i < AudioDevice::kChannels; ++i)
        ASSERT_TRUE(AudioDevice::Instance().Play(*clip, 1.0f, true)) << i;
    LogRecorder log(engine::LogLevel::Warning);
    // A voice converts to false when no channel was free. The sounds already playing keep their
    // channels, as the count below confirms.
    EXPECT_FALSE(AudioDevice::Instance().Play(*clip, 1.0f, false));
    EXPECT_TRUE(log.Contains("channels busy"));
    EXPECT_EQ(AudioDevice::Instance().BusyChannels(), AudioDevice::kChannels);
}

// A voice must identify one playback and not just a channel number. After six frames the first
// sound is over and the second gets the same channel, so acting on the old voice by channel alone
// would silence the new sound.
TEST_F(AudioDeviceTest, StaleVoiceDoesNotControlTheChannelsNextSound) {
    AudioDevice::Instance().Open();
    auto clip = engine::AudioClip::Load("SFX/Short");
    AudioDevice& device = AudioDevice::Instance();
    const engine::Voice first = device.Play(*clip, 1.0f, false);
    engine::Application::Instance().StepFrames(6);
    const engine::Voice second = device.Play(*clip, 1.0f, false);
    ASSERT_EQ(second.channel, first.channel) << "the finished channel is reused";
    device.Stop(first);
    device.Pause(first);
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(second));
}

// A driver that is neither a device nor "dummy" plays in real time; the end of
// a sound then comes from the mixer's channel-finished notification.
TEST_F(AudioDeviceTest, RealTimeDriverEndsSoundsByTheMixersNotification) {
    // Both variables must be set before Open. SDL's disk driver writes the mixed sound to a file,
    // here /dev/null, so no sound hardware is needed.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", "/dev/null");
    ASSERT_EQ(AudioDevice::Instance().Open(), AudioMode::Device);
    auto clip = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(clip, nullptr);
    AudioDevice& device = AudioDevice::Instance();
    const engine::Voice once = device.Play(*clip, 1.0f, false);
    // Plays beside the short sound to show that a notification ends only the voice on the finished
    // channel.
    const engine::Voice looping = device.Play(*clip, 1.0f, true);
    EXPECT_TRUE(device.IsPlaying(once));
    // The clip lasts 0.1 s; the limit of five seconds keeps a missing notification from hanging
    // the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device.IsPlaying(once) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(device.IsPlaying(once)) << "no frames ran: only the mixer can have ended it";
    EXPECT_TRUE(device.IsPlaying(looping));
}

}  // namespace
