/*
 * Checks how clips are found, cached, refused and measured. The fixture writes small files into a
 * temporary resource root and opens the audio in the mode given by the test parameter, so the same
 * lookups run with and without a mixer. Lengths must be known in each mode, while decoded data
 * exists only when the mixer is open.
 */
#include "AudioTestSupport.h"

namespace {

using engine::AudioClip;
using namespace audiotest;

class AudioClipTest : public AudioFixture {};

TEST_P(AudioClipTest, FoundByResourcePathWithOrWithoutExtension) {
    assets_.Write("SFX/Click.wav", Wav(0.25));
    auto bare = AudioClip::Load("SFX/Click");
    auto named = AudioClip::Load("SFX/Click.wav");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare, named) << "one clip per file";
    EXPECT_EQ(bare, AudioClip::Load("SFX/Click")) << "cached";
    EXPECT_EQ(bare->path(), "SFX/Click");
    EXPECT_NEAR(bare->length(), 0.25, 1e-3);
    // Equality of two conditions covers all modes in one line: a chunk in Dummy mode, none in the
    // two silent ones.
    EXPECT_EQ(bare->chunk() != nullptr, engine::AudioDevice::Instance().MixerOpen());
}

TEST_P(AudioClipTest, StreamedClipIsSeparateFromTheDecodedOne) {
    auto music = AudioClip::LoadStreamed("Music/Theme");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->streamed());
    // The same path gives two objects, one per way of loading, so the cache must not hand a
    // decoded clip to a caller who wants a stream.
    EXPECT_NE(music, AudioClip::Load("Music/Theme"));
    EXPECT_NEAR(music->length(), 0.1, 1e-3);
    EXPECT_EQ(music->music() != nullptr, engine::AudioDevice::Instance().MixerOpen());
}

TEST_P(AudioClipTest, MissingClipIsNullAndLoggedOnce) {
    LogRecorder log(engine::LogLevel::Warning);
    EXPECT_EQ(AudioClip::Load("SFX/Nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load("SFX/Nothing"), nullptr);
    EXPECT_EQ(log.Count("no clip \"SFX/Nothing\""), 1);
}

TEST_P(AudioClipTest, UnsafePathsAreRefused) {
    assets_.Write("SFX/Short.wav", Wav(0.1));
    const std::string outside = (assets_.Path() / "SFX/Short").string();  // exists, but absolute
    // The explicit length of 11 keeps the zero byte: nine characters of "SFX/Short", the zero and
    // the "x". Without it the string would end at the zero and become a path that loads.
    for (const std::string& path : {outside, std::string("../SFX/Short"), std::string("SFX/../../etc/passwd"),
                                    std::string("SFX\\Short"), std::string("SFX/Short\0x", 11), std::string()}) {
        // A new recorder for each path, so a line logged for one cannot satisfy the check for the
        // next.
        LogRecorder log(engine::LogLevel::Warning);
        EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
        EXPECT_TRUE(log.Contains("unsafe")) << path;
    }
}

TEST_P(AudioClipTest, UndecodableFileIsNullAndLoggedOnce) {
    assets_.Write("SFX/Broken.wav", "RIFF but not really");
    LogRecorder log(engine::LogLevel::Warning);
    EXPECT_EQ(AudioClip::Load("SFX/Broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("SFX/Broken"), nullptr);
    // Counts all lines rather than one text, so the second load must not log anything at all.
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioClipTest, ::testing::ValuesIn(kHeadlessModes), ModeName);

// Without a mixer the length of an Ogg Vorbis clip comes from its headers.
class SilentOggTest : public AudioFixture {};

TEST_P(SilentOggTest, OggClipLengthFromItsHeaders) {
    assets_.Write("Music/Night.ogg", OggVorbisHeaders(2.5));
    auto clip = AudioClip::Load("Music/Night");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 2.5, 1e-6);
    EXPECT_EQ(AudioClip::Load("Music/Night.ogg"), clip);
}

TEST_P(SilentOggTest, WavIsPreferredOverOgg) {
    // The two files differ in length, 2.5 s against 0.1 s, so the length alone tells which one was
    // loaded.
    assets_.Write("SFX/Both.ogg", OggVorbisHeaders(2.5));
    assets_.Write("SFX/Both.wav", Wav(0.1));
    auto clip = AudioClip::Load("SFX/Both");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.1, 1e-3);
}

// Only the modes without a mixer, Muted and NeverOpened: the Ogg files here are bare headers with
// no sound that a mixer could decode.
INSTANTIATE_TEST_SUITE_P(Modes, SilentOggTest,
                         ::testing::Values(kHeadlessModes[1], kHeadlessModes[2]), ModeName);

}  // namespace
