/*
 * Tests the sound kit on short synthetic signals whose results can be worked out by hand: mixing,
 * fades, levels, oscillators, filters, reverb, loops and echo. Times are written as a sample count
 * over kRate, so offsets land on known samples. Exact comparisons are kept for simple arithmetic,
 * while filters and reverb are judged by level or energy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/soundsmith/kit/Filter.h"
#include "tools/soundsmith/kit/Loop.h"
#include "tools/soundsmith/kit/Master.h"
#include "tools/soundsmith/kit/Oscillators.h"
#include "tools/soundsmith/kit/Reverb.h"
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {
namespace {

constexpr int kRate = 8000;  // small buffers keep these fast

Signal Constant(std::size_t n, float value) { return Signal{kRate, std::vector<float>(n, value)}; }

// Sums the squares over from up to but not including to; to must not exceed the sample count.
double EnergyOf(const Signal& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s.samples[i]) * s.samples[i];
    return sum;
}

TEST(Mixing, MixIntoGrowsTheTargetToFitALateSound) {
    Signal dst = Constant(4, 0.0f);
    // Starts at sample 3 and lasts 3 samples, so the target grows from 4 to 6. The gain of 0.5
    // scales the added sound.
    MixInto(dst, Constant(3, 1.0f), 3.0 / kRate, 0.5f);
    EXPECT_EQ(dst.samples, (std::vector<float>{0, 0, 0, 0.5f, 0.5f, 0.5f}));
}

TEST(Mixing, MixWrappedCarriesTheOverhangToTheStartWithoutGrowing) {
    Signal loop = Constant(5, 0.0f);
    // Four samples from index 3 in a loop of 5 land on 3, 4, 0 and 1, leaving index 2 empty.
    MixWrapped(loop, Constant(4, 1.0f), 3.0 / kRate);
    EXPECT_EQ(loop.samples, (std::vector<float>{1, 1, 0, 1, 1}));
    // Start 7 wraps to 7 - 5 = 2, the one gap left by the first mix.
    MixWrapped(loop, Constant(1, 1.0f), 7.0 / kRate);  // a start past the end wraps too
    EXPECT_EQ(loop.samples, (std::vector<float>{1, 1, 1, 1, 1}));
}

TEST(Fades, EndsLandOnZeroAndTheMiddleIsUntouched) {
    Signal s = Constant(100, 1.0f);
    // Each fade covers 10 of the 100 samples, so sample 50 lies outside both.
    FadeIn(s, 10.0 / kRate);
    FadeOut(s, 10.0 / kRate);
    EXPECT_EQ(s.samples.front(), 0.0f);
    EXPECT_EQ(s.samples.back(), 0.0f);
    EXPECT_EQ(s.samples[50], 1.0f);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GT(s.samples[i], s.samples[i - 1]);
}

TEST(Fades, LongerThanTheSoundDoesNotOverrun) {
    Signal s = Constant(3, 1.0f);
    // One second is 8000 samples at this rate, far more than the 3 available.
    FadeOut(s, 1.0);
    FadeIn(s, 1.0);
    EXPECT_EQ(s.samples.size(), 3u);
    EXPECT_EQ(s.samples.back(), 0.0f);
}

TEST(Levels, NormaliseSetsThePeakAndLeavesSilenceAlone) {
    Signal s{kRate, {0.1f, -0.4f, 0.2f}};
    NormalisePeak(s, -6.0);
    EXPECT_NEAR(ToDb(Peak(s)), -6.0, 1e-4);
    EXPECT_NEAR(s.samples[0] / s.samples[2], 0.5f, 1e-6);  // shape kept

    Signal silent = Constant(4, 0.0f);
    // Silence has a peak of 0, from which no finite gain could reach -6 dB, so the samples must
    // stay as they are.
    NormalisePeak(silent, -6.0);
    for (float v : silent.samples) EXPECT_EQ(v, 0.0f);
}

TEST(Levels, FinishingNeverGoesLouderThanTheHeadroom) {
    Signal s = Tone(Waveform::Sine, Pitch::Fixed(440.0), 0.2, kEffectRate);
    // The 0.2 second tone is also cut to 0.1 seconds, which the sample count below confirms.
    FinishEffect(s, 0.1, 0.0);  // asks for full scale
    EXPECT_NEAR(ToDb(Peak(s)), kLoudestPeakDb, 1e-3);
    EXPECT_EQ(s.samples.size(), ToSamples(0.1, kEffectRate));
}

TEST(Oscillators, GlideReachesItsTargetAndHolds) {
    const Pitch glide{200.0, 800.0, 0.1};
    EXPECT_DOUBLE_EQ(glide.At(0.0), 200.0);
    // 200 * sqrt(800 / 200) = 400, where a linear glide would give 500.
    EXPECT_NEAR(glide.At(0.05), 400.0, 1e-9);  // exponential: halfway in time is the geometric middle
    EXPECT_DOUBLE_EQ(glide.At(0.5), 800.0);
    EXPECT_DOUBLE_EQ(Pitch::Fixed(330.0).At(1.0), 330.0);
}

TEST(Oscillators, EveryWaveformStaysInRange) {
    for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Square}) {
        const Signal s = Tone(w, Pitch{100.0, 3000.0, 0.05}, 0.1, kEffectRate);
        // The band-limited square overshoots a little at its edges (Gibbs), never wildly.
        EXPECT_LE(Peak(s), 1.2f) << static_cast<int>(w);
        // The lower bound catches a waveform that comes out silent or too weak, which the upper
        // bound alone would let through.
        EXPECT_GT(Peak(s), 0.9f) << static_cast<int>(w);
    }
}

TEST(Oscillators, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
    const Signal a = Noise(0.01, kRate, 7);
    // The same seed must give identical samples, so a sound built on noise can be rendered again
    // unchanged.
    EXPECT_EQ(a.samples, Noise(0.01, kRate, 7).samples);
    EXPECT_NE(a.samples, Noise(0.01, kRate, 8).samples);
    for (float v : a.samples) {
        EXPECT_GE(v, -1.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST(Filters, PassTheirBandAndDampTheOther) {
    struct Case {
        FilterKind kind;
        double cutoffHz;
        double toneHz;
        bool passes;
    };
    const Case cases[] = {
        {FilterKind::LowPass, 500.0, 100.0, true},   {FilterKind::LowPass, 500.0, 3000.0, false},
        {FilterKind::HighPass, 500.0, 3000.0, true}, {FilterKind::HighPass, 500.0, 60.0, false},
        {FilterKind::BandPass, 1000.0, 1000.0, true}, {FilterKind::BandPass, 1000.0, 8000.0, false},
    };
    for (const Case& c : cases) {
        Signal s = Tone(Waveform::Sine, Pitch::Fixed(c.toneHz), 0.5, kEffectRate);
        ApplyFilter(s, FilterSettings{c.kind, c.cutoffHz, c.cutoffHz, 0.707});
        // Judge the settled second half; a sine's RMS is 0.707.
        Signal settled{kEffectRate, std::vector<float>(s.samples.begin() + s.samples.size() / 2, s.samples.end())};
        // Dividing by the RMS of a full-scale sine makes an unchanged tone read 0 dB. The limits
        // of -4 and -12 dB leave a gap between them, so the test separates passing from damping
        // without fixing the exact response.
        const double gainDb = ToDb(Rms(settled) / std::sqrt(0.5));
        if (c.passes) EXPECT_GT(gainDb, -4.0) << c.toneHz << " Hz through " << static_cast<int>(c.kind);
        else EXPECT_LT(gainDb, -12.0) << c.toneHz << " Hz through " << static_cast<int>(c.kind);
    }
}

TEST(Reverb, TailRingsOnAfterTheSound) {
    Signal s = Constant(1, 1.0f);
    // Constant uses the small test rate, so the rate is replaced before the reverb reads it.
    s.sampleRate = kEffectRate;
    AddReverb(s, ReverbSettings{}, 0.5);
    EXPECT_EQ(s.samples.size(), 1 + ToSamples(0.5, kEffectRate));
    // The input is a single sample at index 0, so energy from sample 2000 on can only come from
    // the reverb.
    EXPECT_GT(EnergyOf(s, 2000, s.samples.size()), 0.0);
}

TEST(Loops, ProcessAsLoopRingsTheEndIntoTheStart) {
    // A single click near the end of the loop: its echo must be heard at the start.
    Signal loop{kEffectRate, std::vector<float>(ToSamples(1.0, kEffectRate), 0.0f)};
    loop.samples[loop.samples.size() - 10] = 1.0f;
    // The reverb is asked for no extra tail, and the loop must keep its length. Its first 4000
    // samples began as zeros, so energy found there has wrapped round from the click near the end.
    ProcessAsLoop(loop, [](Signal& s) { AddReverb(s, ReverbSettings{}, 0.0); });
    EXPECT_EQ(loop.samples.size(), ToSamples(1.0, kEffectRate));
    EXPECT_GT(EnergyOf(loop, 0, 4000), 1e-6);
}

TEST(Echo, RepeatsDieAwayByTheFeedback) {
    Signal s = Constant(1, 1.0f);
    // A delay of 2 samples and 3 repeats put echoes at 2, 4 and 6, each half the one before: 0.5,
    // 0.25, 0.125. The signal grows from 1 to 1 + 3 * 2 = 7 samples.
    AddEcho(s, 2.0 / kRate, 0.5f, 3);
    EXPECT_EQ(s.samples, (std::vector<float>{1, 0, 0.5f, 0, 0.25f, 0, 0.125f}));
}

}  // namespace
}  // namespace soundsmith
