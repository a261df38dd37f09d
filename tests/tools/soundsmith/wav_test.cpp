/*
 * Checks a WAV encoder and the writer built on it. The encoding tests turn small signals into a
 * byte vector and read fields back at fixed offsets with little-endian helpers, so layout, sizes
 * and sample values are each pinned down. The sample conversion is also tested on its own with a
 * table of edge values. The writing tests use the temp folder: one compares the file on disk with
 * the encoder's output, the other makes folder creation fail and looks at the error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "tools/soundsmith/kit/Wav.h"

namespace soundsmith {
namespace {

// The top byte is widened to unsigned before the shift: as a promoted int, a byte of 128 or more
// shifted by 24 would run into the sign bit. Nothing checks the bounds, so callers need at least
// at + 4 bytes.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string TagAt(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(WavEncoding, HeaderDescribesMono16BitPcmAndItsSizes) {
    const Signal signal{22050, {0.0f, 0.5f, -0.5f}};
    const auto bytes = EncodeWav(signal);

    // Three samples of two bytes give 6 data bytes. The assertion ends the test on a short buffer,
    // before the unchecked reads below.
    ASSERT_EQ(bytes.size(), kWavHeaderBytes + 6);
    EXPECT_EQ(TagAt(bytes, 0), "RIFF");
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);  // RIFF size counts everything after itself
    EXPECT_EQ(TagAt(bytes, 8), "WAVE");
    EXPECT_EQ(TagAt(bytes, 12), "fmt ");
    EXPECT_EQ(U32At(bytes, 16), 16u);
    EXPECT_EQ(U16At(bytes, 20), 1);  // PCM
    EXPECT_EQ(U16At(bytes, 22), 1);  // mono
    EXPECT_EQ(U32At(bytes, 24), 22050u);
    EXPECT_EQ(U32At(bytes, 28), 22050u * 2);  // byte rate
    EXPECT_EQ(U16At(bytes, 32), 2);           // block align
    EXPECT_EQ(U16At(bytes, 34), 16);
    EXPECT_EQ(TagAt(bytes, 36), "data");
    EXPECT_EQ(U32At(bytes, 40), 6u);
}

TEST(WavEncoding, SamplesAreLittleEndianTwosComplement) {
    const auto bytes = EncodeWav(Signal{44100, {0.5f, -0.5f}});
    // 0.5 * 32767 is 16383.5, and halves go away from zero, which is why the negative sample gives
    // -16384 and not -16383.
    EXPECT_EQ(static_cast<std::int16_t>(U16At(bytes, 44)), 16384);  // 0.5 * 32767 rounds up
    EXPECT_EQ(static_cast<std::int16_t>(U16At(bytes, 46)), -16384);
}

TEST(WavEncoding, EmptySignalIsAValidEmptyFile) {
    const auto bytes = EncodeWav(Signal{44100, {}});
    ASSERT_EQ(bytes.size(), kWavHeaderBytes);
    // 44 header bytes less the 8 for the tag and the size field itself.
    EXPECT_EQ(U32At(bytes, 4), 36u);
    EXPECT_EQ(U32At(bytes, 40), 0u);
}

TEST(WavEncoding, QuantisationRoundsAndHoldsOutOfRangeAtFullScale) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The range is symmetric: -1 maps to -32767, so -32768 is not produced even for -7. The two
    // tiny inputs scale to 0.4 and 0.6 of a step and tell rounding from truncation.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {1.5f, 32767},  // would wrap to a negative value without the clamp
        {-7.0f, -32767},
        {0.4f / 32767.0f, 0},
        {0.6f / 32767.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 32767},
    };
    for (const Case& c : cases) EXPECT_EQ(ToPcm16(c.in), c.out) << "input " << c.in;
}

TEST(WavWriting, CreatesMissingFoldersAndWritesTheEncodedBytes) {
    const auto dir = std::filesystem::temp_directory_path() / "soundsmith_wav_test";
    // A folder left by an earlier run would hide a failure to create it.
    std::filesystem::remove_all(dir);
    const auto path = dir / "SFX" / "Tone.wav";
    const Signal signal{44100, {0.25f, -0.25f, 0.0f}};

    std::string error;
    ASSERT_TRUE(WriteWav(path, signal, error)) << error;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, EncodeWav(signal));
    std::filesystem::remove_all(dir);
}

TEST(WavWriting, ReportsAFolderThatCannotBeMade) {
    const auto blocker = std::filesystem::temp_directory_path() / "soundsmith_wav_blocker";
    // The temporary stream closes at the end of this statement, so the file exists before WriteWav
    // tries to use its path as a folder.
    std::ofstream(blocker) << "a file where a folder is wanted";

    std::string error;
    EXPECT_FALSE(WriteWav(blocker / "SFX" / "Tone.wav", Signal{44100, {0.0f}}, error));
    EXPECT_NE(error.find("soundsmith_wav_blocker"), std::string::npos) << error;
    std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace soundsmith
