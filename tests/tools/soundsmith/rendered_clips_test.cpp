// Checks every finished clip for the faults no one would hear in a quick listen: clipping,
// clicks at the ends, offsets, wrong rate or length, and a loop that jumps at its seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "tools/soundsmith/Catalogue.h"
#include "tools/soundsmith/kit/Wav.h"
#include "tools/soundsmith/music/Score.h"

namespace soundsmith {

// Shown by the test runner in place of the raw bytes of the parameter.
void PrintTo(const Clip& clip, std::ostream* out) { *out << clip.resource; }

namespace {

constexpr double kHeadroomDb = -6.0;
constexpr double kLongestEffectSeconds = 2.5;
constexpr float kEndTolerance = 1.0f / 32767.0f;

bool IsMusic(const Clip& clip) { return clip.resource.starts_with("Music/"); }

std::vector<Clip> Effects() {
    std::vector<Clip> effects;
    for (const Clip& clip : Clips())
        if (!IsMusic(clip)) effects.push_back(clip);
    return effects;
}

// Rendering the music takes a few seconds in a sanitizer build: render each clip once.
const Signal& Rendered(const Clip& clip) {
    static std::map<std::string, Signal> cache;
    auto [it, inserted] = cache.try_emplace(std::string(clip.resource));
    if (inserted) it->second = clip.render();
    return it->second;
}

const Signal& RenderedMusic() {
    const Clip* music = FindClip("Music/MainMusic");
    EXPECT_NE(music, nullptr);
    static const Signal none{};
    return music ? Rendered(*music) : none;
}

std::string NameOf(const testing::TestParamInfo<Clip>& info) {
    std::string name(info.param.resource);
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

class RenderedClip : public testing::TestWithParam<Clip> {};
class RenderedEffect : public testing::TestWithParam<Clip> {};

TEST_P(RenderedClip, StaysBelowTheHeadroomWithoutClippingAndIsNotSilent) {
    const Signal& sound = Rendered(GetParam());
    const float peak = Peak(sound);
    EXPECT_LE(ToDb(peak), kHeadroomDb + 0.01);
    EXPECT_GT(ToDb(peak), -20.0) << "too quiet to hear next to the others";
    for (float s : sound.samples) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LT(std::abs(ToPcm16(s)), 32767);
    }
}

TEST_P(RenderedClip, HasNoOffset) {
    const Signal& sound = Rendered(GetParam());
    ASSERT_FALSE(sound.samples.empty());
    const double mean = std::accumulate(sound.samples.begin(), sound.samples.end(), 0.0) / sound.samples.size();
    EXPECT_LT(std::abs(mean), 0.002);
}

TEST_P(RenderedEffect, IsShortAtTheEffectRate) {
    const Signal& sound = Rendered(GetParam());
    EXPECT_EQ(sound.sampleRate, kEffectRate);
    EXPECT_GT(sound.Seconds(), 0.02);
    EXPECT_LE(sound.Seconds(), kLongestEffectSeconds + 1e-9);
}

TEST_P(RenderedEffect, StartsAndEndsOnSilence) {
    const Signal& sound = Rendered(GetParam());
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_LE(std::abs(sound.samples.front()), kEndTolerance);
    EXPECT_LE(std::abs(sound.samples.back()), kEndTolerance);
}

TEST_P(RenderedEffect, RenderingAgainGivesTheSameSamples) {
    EXPECT_EQ(GetParam().render().samples, Rendered(GetParam()).samples);
}

INSTANTIATE_TEST_SUITE_P(AllClips, RenderedClip, testing::ValuesIn(Clips().begin(), Clips().end()), NameOf);
INSTANTIATE_TEST_SUITE_P(AllEffects, RenderedEffect, testing::ValuesIn(Effects()), NameOf);

TEST(MainMusic, IsWholeBarsBetweenHalfAndAWholeMinute) {
    const Signal& music = RenderedMusic();
    EXPECT_EQ(music.sampleRate, kMusicRate);
    EXPECT_GE(music.Seconds(), 30.0);
    EXPECT_LE(music.Seconds(), 60.0);
    // Whole bars, so the loop keeps the beat when it repeats.
    const double bars = music.Seconds() / (music::kBeatsPerBar * 60.0 / music::kBeatsPerMinute);
    EXPECT_NEAR(bars, std::round(bars), 1e-4);
}

TEST(MainMusic, LoopJoinsWithoutAJump) {
    const std::vector<float>& s = RenderedMusic().samples;
    ASSERT_GT(s.size(), 1000u);
    std::vector<float> steps(s.size() - 1);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::abs(s[i + 1] - s[i]);
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const float typicalStep = steps[steps.size() / 2];
    // Across the seam the wave moves like anywhere else; a click would be many times larger.
    EXPECT_LE(std::abs(s.front() - s.back()), 3.0f * typicalStep);
    // The start is not forced to silence: the tails of the last bar ring on into it.
    EXPECT_GT(std::abs(s.front()) + std::abs(s[1]) + std::abs(s[2]), 0.0f);
}

TEST(AllClips, TotalSizeStaysSmall) {
    std::size_t bytes = 0;
    for (const Clip& clip : Clips()) bytes += EncodeWav(Rendered(clip)).size();
    EXPECT_LT(bytes, 5u * 1024 * 1024);
}

}  // namespace
}  // namespace soundsmith
