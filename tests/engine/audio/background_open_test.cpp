// The device opened on a thread of its own: silent (never failing) until the
// main thread adopts the opening, then mixing; the track asked for meanwhile
// starts once it is ready.
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"

namespace {

using engine::AudioDevice;
using engine::AudioMode;
using namespace audiotest;

// Each test opens the device itself, so SetUp only resets the application and writes the clips.
// Closing in TearDown keeps an opening or a playing track from reaching the next test.
class BackgroundOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Instance().ResetForTests();
        assets_.Write("SFX/Short.wav", Wav(0.1));
        assets_.Write("Music/Theme.wav", Wav(0.1));
    }
    void TearDown() override {
        AudioDevice::Instance().Close();
        engine::Application::Instance().ResetForTests();
    }
    // Update, as the frames do, until the opening has landed (bounded).
    static bool UpdateUntilOpen() {
        // Update returns true while an opening is still under way and false once there is none
        // left to adopt. The sleep gives the opening thread time to work; 5000 rounds of at least
        // 1 ms allow it five seconds or more before the test gives up.
        for (int i = 0; i < 5000; ++i) {
            if (!AudioDevice::Instance().Update()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    TempAssets assets_;
};

TEST_F(BackgroundOpenTest, SoundsAskedBeforeTheDeviceIsReadyAreDroppedThenTheyMix) {
    AudioDevice& device = AudioDevice::Instance();
    device.OpenInBackground();
    // IsOpen and Mode answer different questions: the device counts as open from the moment of
    // asking, but its mode stays Silent until the opening is adopted.
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.Mode(), AudioMode::Silent) << "nothing is adopted before the main thread asks";
    auto early = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(early, nullptr);
    // While the mode is Silent a clip loads without decoded samples, so it has no chunk to mix.
    EXPECT_EQ(early->chunk(), nullptr);
    const engine::Voice dropped = device.Play(*early, 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(dropped)) << "a dropped sound still takes its time";

    ASSERT_TRUE(UpdateUntilOpen());
    EXPECT_EQ(device.Mode(), AudioMode::Dummy);
    EXPECT_EQ(device.DriverName(), "dummy");
    // The same path is loaded again while the early clip is still held, and this time the result
    // must carry a chunk.
    auto later = engine::AudioClip::Load("SFX/Short");
    ASSERT_NE(later, nullptr);
    ASSERT_NE(later->chunk(), nullptr) << "clips read from now on are decoded";
    const engine::Voice mixed = device.Play(*later, 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(mixed));
    // Asks SDL_mixer itself, since IsPlaying is also true for a voice that is merely timed.
    EXPECT_TRUE(Mix_Playing(mixed.channel));
    EXPECT_TRUE(device.IsPlaying(device.Play(*early, 1.0f, false)))
        << "a clip read while silent plays timed, without crashing";
}

TEST_F(BackgroundOpenTest, TheTrackAskedForWhileOpeningStartsWhenReady) {
    AudioDevice& device = AudioDevice::Instance();
    device.OpenInBackground();
    auto track = engine::AudioClip::LoadStreamed("Music/Theme");
    ASSERT_NE(track, nullptr);
    // The id is handed out before the device is ready and must go on naming the same track after
    // the adoption, as the later checks and StopMusic use it.
    const std::uint64_t id = device.PlayMusic(*track, 0.5f);
    EXPECT_TRUE(device.IsMusicPlaying(id));
    device.SetMusicVolume(id, 0.25f);
    // Waits for the opening and adopts it in one call, so no Update is needed before the mode
    // changes.
    device.WaitUntilOpen();
    ASSERT_EQ(device.Mode(), AudioMode::Dummy);
    EXPECT_TRUE(Mix_PlayingMusic()) << "the queued track is mixed";
    // Passing -1 reads the volume without changing it. The 0.25 set while opening must win over
    // the 0.5 given to PlayMusic.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4) << "at the volume last set";
    EXPECT_TRUE(device.IsMusicPlaying(id));
    device.StopMusic(id);
    EXPECT_FALSE(Mix_PlayingMusic());

    // A track stopped before the device was ready is not started.
    device.Close();
    // The device was closed just before, so this is a fresh opening with no track left from the
    // first half.
    device.OpenInBackground();
    const std::uint64_t stopped = device.PlayMusic(*engine::AudioClip::LoadStreamed("Music/Theme"), 1.0f);
    device.StopMusic(stopped);
    device.WaitUntilOpen();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(BackgroundOpenTest, OpeningTwiceClosingEarlyAndMutingAreSafe) {
    AudioDevice& device = AudioDevice::Instance();
    struct Case {
        const char* what;
        void (*run)(AudioDevice&);
        AudioMode after;
    };
    // Each entry is one order of calls with the mode it must end in. The lambdas capture nothing,
    // so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"closed while opening", [](AudioDevice& d) { d.OpenInBackground(); d.Close(); }, AudioMode::Silent},
        {"opened twice in the background",
         [](AudioDevice& d) { d.OpenInBackground(); d.OpenInBackground(); d.WaitUntilOpen(); }, AudioMode::Dummy},
        {"opened at once while opening", [](AudioDevice& d) { d.OpenInBackground(); d.Open(); }, AudioMode::Dummy},
        {"muted", [](AudioDevice& d) { d.OpenInBackground({.mute = true}); }, AudioMode::Silent},
        {"waited for without an opening", [](AudioDevice& d) { d.WaitUntilOpen(); }, AudioMode::Silent},
    };
    for (const Case& c : cases) {
        c.run(device);
        EXPECT_EQ(device.Mode(), c.after) << c.what;
        // Update must return false on the first call, so neither the closed nor the muted case may
        // leave an opening pending.
        EXPECT_FALSE(device.Update()) << c.what << ": nothing left running";
        // All the cases share the one device, so each has to end closed for the next to start
        // afresh.
        device.Close();
        EXPECT_FALSE(device.IsOpen()) << c.what;
    }
    EXPECT_EQ(device.Open(), AudioMode::Dummy) << "opens again afterwards";
}

}  // namespace
