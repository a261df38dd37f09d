/*
 * Adds a decaying room or plain repeats to a signal, in place, after lengthening it. AddReverb
 * builds a fresh Room per call and sends the samples through it in order: the combs run in
 * parallel and build the decay, then the allpasses run in series and smear their sum. The delay
 * lines start silent, so no tail leaks from one sound into the next. AddEcho keeps no such state,
 * since it reads back its own output.
 */
#include "tools/soundsmith/kit/Reverb.h"

#include <array>
#include <vector>

namespace soundsmith {

namespace {
// Delay lengths tuned at 44.1 kHz (mutually prime, so the echoes do not stack up).
constexpr std::array<int, 6> kCombDelays{1116, 1277, 1356, 1422, 1557, 1617};
constexpr std::array<int, 3> kAllpassDelays{556, 441, 341};
constexpr float kAllpassFeedback = 0.5f;
// The six combs add up, so each gets a small share: at feedback 0.72 a constant input settles at 6
// * 0.05 / (1 - 0.72), about 1.07 times itself.
constexpr float kInputGain = 0.05f;

class Comb {
public:
    Comb(std::size_t length, float feedback, float damping)
        : buffer_(length, 0.0f), feedback_(feedback), damping_(damping) {}
    float Process(float input) {
        const float out = buffer_[pos_];
        // A one-pole low-pass inside the feedback path, so the highs lose more on each trip round
        // the buffer. Feedback has to stay below 1 for the tail to die away.
        store_ = out * (1.0f - damping_) + store_ * damping_;
        buffer_[pos_] = input + store_ * feedback_;
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    float feedback_;
    float damping_;
    float store_ = 0.0f;
    std::size_t pos_ = 0;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : buffer_(length, 0.0f) {}
    float Process(float input) {
        const float delayed = buffer_[pos_];
        buffer_[pos_] = input + delayed * kAllpassFeedback;
        pos_ = (pos_ + 1) % buffer_.size();
        // A single pulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer
        // length apart.
        return delayed - input;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

class Room {
public:
    Room(const ReverbSettings& settings, int sampleRate) {
        const double scale = static_cast<double>(sampleRate) / 44100.0;
        // Scaling keeps the delay times the same at other rates: 1116 samples become 558 at 22050
        // Hz.
        for (int d : kCombDelays)
            combs_.emplace_back(static_cast<std::size_t>(d * scale), settings.roomSize, settings.damping);
        for (int d : kAllpassDelays) allpasses_.emplace_back(static_cast<std::size_t>(d * scale));
    }
    float Process(float input) {
        float sum = 0.0f;
        for (Comb& comb : combs_) sum += comb.Process(input * kInputGain);
        for (Allpass& allpass : allpasses_) sum = allpass.Process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};
}  // namespace

void AddReverb(Signal& signal, const ReverbSettings& settings, double tailSeconds) {
    signal.samples.resize(signal.samples.size() + ToSamples(tailSeconds, signal.sampleRate), 0.0f);
    Room room(settings, signal.sampleRate);
    for (float& s : signal.samples) s += settings.wet * room.Process(s);
}

void AddEcho(Signal& signal, double delaySeconds, float feedback, int repeats) {
    const std::size_t delay = ToSamples(delaySeconds, signal.sampleRate);
    if (delay == 0 || repeats <= 0) return;
    signal.samples.resize(signal.samples.size() + delay * static_cast<std::size_t>(repeats), 0.0f);
    // Feedback echo: every slot repeats the (already echoed) slot one delay earlier.
    for (std::size_t i = delay; i < signal.samples.size(); ++i) signal.samples[i] += feedback * signal.samples[i - delay];
}

}  // namespace soundsmith
