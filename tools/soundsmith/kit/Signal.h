#pragma once
// A mono run of float samples in [-1, 1] and the small operations every recipe needs.
#include <cstddef>
#include <vector>

namespace soundsmith {

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;

struct Signal {
    int sampleRate = kEffectRate;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

std::size_t ToSamples(double seconds, int sampleRate);
Signal Silence(double seconds, int sampleRate);

// Adds src into dst starting at atSeconds, growing dst when src runs past its end.
void MixInto(Signal& dst, const Signal& src, double atSeconds, float gain = 1.0f);
// Adds src into a loop of fixed length: whatever runs past the end continues at the start.
void MixWrapped(Signal& loop, const Signal& src, double atSeconds, float gain = 1.0f);

void Scale(Signal& signal, float gain);
// Raised-cosine ramps so a sound never starts or stops on a jump.
void FadeIn(Signal& signal, double seconds);
void FadeOut(Signal& signal, double seconds);

float Peak(const Signal& signal);
double Rms(const Signal& signal);
double ToDb(double amplitude);
double FromDb(double db);
// Scales so the loudest sample sits at peakDb (dBFS); silence stays silence.
void NormalisePeak(Signal& signal, double peakDb);

}  // namespace soundsmith
