// Coins, stars and wins: bright and warm, the fanfares rising to a held chord.
#include <array>
#include <span>
#include <string_view>

#include "tools/soundsmith/effects/Effects.h"
#include "tools/soundsmith/kit/Envelope.h"
#include "tools/soundsmith/kit/Filter.h"
#include "tools/soundsmith/kit/Master.h"
#include "tools/soundsmith/kit/Notes.h"
#include "tools/soundsmith/kit/Oscillators.h"
#include "tools/soundsmith/kit/Reverb.h"
#include "tools/soundsmith/kit/Voices.h"

namespace soundsmith::effects {

namespace {
constexpr ReverbSettings kSmallRoom{0.55f, 0.45f, 0.12f};
constexpr ReverbSettings kHall{0.8f, 0.4f, 0.22f};

// A fanfare note: electric piano doubled an octave up by a chime for sparkle.
void AddBrightNote(Signal& into, std::string_view note, double at, double hold, float level) {
    MixInto(into, EPiano(NoteHz(note), hold, 0.8f, kEffectRate), at, level);
    MixInto(into, Chime(2.0 * NoteHz(note), 0.2), at, 0.25f * level);
}

// A round, low-passed square for a horn-like swell under the fanfare chords.
Signal SoftHorn(std::string_view note, double hold) {
    Signal horn = Tone(Waveform::Square, Pitch::Fixed(NoteHz(note)), hold + 0.25, kEffectRate);
    LowPass(horn, 1100.0);
    LowPass(horn, 1400.0);
    ApplyAdsr(horn, Adsr{0.04, 0.2, 0.7f, 0.25}, hold);
    return horn;
}

void AddChord(Signal& into, std::span<const std::string_view> notes, double at, double hold, float level) {
    for (std::string_view note : notes) AddBrightNote(into, note, at, hold, level);
}

// Quick rising sparkle of small chimes, one note every `step` seconds.
void AddSparkle(Signal& into, std::span<const std::string_view> notes, double at, double step, float level) {
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixInto(into, Chime(NoteHz(notes[i]), 0.14), at + step * static_cast<double>(i),
                level * (0.6f + 0.4f * static_cast<float>(i) / static_cast<float>(notes.size())));
}
}  // namespace

Signal Ding() {
    // Played once per star or coin that lands, often in quick runs: short and clear.
    Signal sound = Bell(NoteHz("A6"), 0.16);
    MixInto(sound, Chime(NoteHz("E7"), 0.08), 0.0, 0.15f);
    AddReverb(sound, kSmallRoom, 0.1);
    FinishEffect(sound, 0.5, -9.0);
    return sound;
}

Signal CoinCollect() {
    constexpr std::array<double, 3> hz{1976.0, 2349.0, 2093.0};
    constexpr std::array<double, 3> at{0.0, 0.06, 0.13};
    constexpr std::array<float, 3> level{1.0f, 0.8f, 0.7f};
    Signal sound = Silence(0.1, kEffectRate);
    for (std::size_t i = 0; i < hz.size(); ++i) MixInto(sound, Coin(hz[i], 0.09), at[i], level[i]);
    AddReverb(sound, kSmallRoom, 0.2);
    FinishEffect(sound, 0.6, -8.0);
    return sound;
}

Signal SpendMoney() {
    // Two coins handed over, then they slide away.
    Signal sound = Coin(2349.0, 0.07);
    MixInto(sound, Coin(1760.0, 0.08), 0.07, 0.85f);
    MixInto(sound, Whoosh(2500.0, 600.0, 0.25, 61), 0.05, 0.22f);
    AddReverb(sound, kSmallRoom, 0.15);
    FinishEffect(sound, 0.5, -8.0);
    return sound;
}

Signal GameReward() {
    // The prize is collected: a pentatonic sparkle climbing over a rising breath.
    constexpr std::array<std::string_view, 6> run{"C6", "D6", "E6", "G6", "A6", "C7"};
    Signal sound = Whoosh(800.0, 5000.0, 0.35, 71);
    Scale(sound, 0.2f);
    AddSparkle(sound, run, 0.02, 0.045, 1.0f);
    MixInto(sound, Bell(NoteHz("C6"), 0.35), 0.3, 0.5f);
    AddReverb(sound, kHall, 0.4);
    FinishEffect(sound, 1.1, -6.0);
    return sound;
}

Signal WinGame() {
    // Level complete: C-E-G climbing to a held C major chord.
    constexpr std::array<std::string_view, 3> climb{"C5", "E5", "G5"};
    constexpr std::array<std::string_view, 4> chord{"C5", "E5", "G5", "C6"};
    Signal sound = Silence(0.1, kEffectRate);
    for (std::size_t i = 0; i < climb.size(); ++i) AddBrightNote(sound, climb[i], 0.1 * static_cast<double>(i), 0.1, 0.6f);
    AddChord(sound, chord, 0.32, 0.5, 0.45f);
    MixInto(sound, Bass(NoteHz("C3"), 0.5, kEffectRate), 0.32, 0.4f);
    AddReverb(sound, kHall, 0.5);
    FinishEffect(sound, 1.5, -6.0);
    return sound;
}

Signal WinGameLong() {
    // The win screen: a longer climb, a held chord with a soft pad, sparkles on top.
    constexpr std::array<std::string_view, 5> climb{"C5", "E5", "G5", "C6", "E6"};
    constexpr std::array<std::string_view, 4> chord{"C5", "E5", "G5", "C6"};
    constexpr std::array<std::string_view, 4> sparkle{"G6", "C7", "E7", "G7"};
    Signal sound = Silence(0.1, kEffectRate);
    for (std::size_t i = 0; i < climb.size(); ++i) AddBrightNote(sound, climb[i], 0.1 * static_cast<double>(i), 0.1, 0.55f);
    AddChord(sound, chord, 0.55, 1.1, 0.42f);
    MixInto(sound, Pad(NoteHz("C4"), 0.9, kEffectRate), 0.5, 0.3f);
    MixInto(sound, Pad(NoteHz("G4"), 0.9, kEffectRate), 0.5, 0.25f);
    MixInto(sound, Bass(NoteHz("C3"), 1.1, kEffectRate), 0.55, 0.4f);
    AddSparkle(sound, sparkle, 0.75, 0.09, 0.3f);
    AddReverb(sound, kHall, 0.6);
    FinishEffect(sound, 2.4, -6.0);
    return sound;
}

Signal BigWinFanfare() {
    // The wheel's prize: a triple pickup, the home chord, a step to the fourth and home again.
    constexpr std::array<std::string_view, 4> home{"C5", "E5", "G5", "C6"};
    constexpr std::array<std::string_view, 3> fourth{"C5", "F5", "A5"};
    constexpr std::array<std::string_view, 4> sparkle{"C6", "E6", "G6", "C7"};
    Signal sound = Silence(0.1, kEffectRate);
    for (int i = 0; i < 3; ++i) AddBrightNote(sound, "G4", 0.12 * i, 0.06, 0.55f);
    AddChord(sound, home, 0.38, 0.4, 0.4f);
    MixInto(sound, SoftHorn("C4", 0.4), 0.38, 0.25f);
    MixInto(sound, Bass(NoteHz("C3"), 0.4, kEffectRate), 0.38, 0.4f);
    AddChord(sound, fourth, 0.88, 0.22, 0.35f);
    MixInto(sound, SoftHorn("F3", 0.22), 0.88, 0.22f);
    MixInto(sound, Bass(NoteHz("F2"), 0.22, kEffectRate), 0.88, 0.4f);
    AddChord(sound, home, 1.18, 0.8, 0.42f);
    MixInto(sound, SoftHorn("C4", 0.8), 1.18, 0.25f);
    MixInto(sound, Bass(NoteHz("C3"), 0.8, kEffectRate), 1.18, 0.42f);
    AddSparkle(sound, sparkle, 1.3, 0.07, 0.35f);
    AddReverb(sound, kHall, 0.6);
    FinishEffect(sound, 2.5, -6.0);
    return sound;
}

Signal WinFireworks() {
    // Three soft rockets: a rising hiss, a low muffled thump and a fizz of crackles with a glint.
    constexpr std::array<double, 3> launches{0.0, 0.45, 0.9};
    constexpr std::array<std::string_view, 3> glints{"E7", "C7", "G7"};
    Signal sound = Silence(0.1, kEffectRate);
    NoiseSource scatter(81);
    for (std::size_t r = 0; r < launches.size(); ++r) {
        const double launch = launches[r];
        MixInto(sound, Whoosh(300.0, 2200.0, 0.32, 82 + static_cast<std::uint32_t>(r)), launch, 0.3f);
        const double burst = launch + 0.3;
        MixInto(sound, Pop(220.0, 110.0, 0.2), burst, 0.3f);
        for (int c = 0; c < 14; ++c) {
            // Crackles scatter over about half a second and thin out as they go.
            const double spread = 0.5 * (0.5 + 0.5 * scatter.Next());
            const double when = burst + 0.02 + spread * spread * 1.6;
            Signal crackle = Noise(0.012, kEffectRate, 100 + static_cast<std::uint32_t>(10 * r + c));
            ApplyFilter(crackle, FilterSettings{FilterKind::BandPass, 2500.0, 4000.0, 1.0});
            ApplyStrike(crackle, 0.0005, 0.003);
            MixInto(sound, crackle, when, 0.35f * (0.6f + 0.4f * scatter.Next()));
        }
        MixInto(sound, Chime(NoteHz(glints[r]), 0.18), burst + 0.03, 0.2f);
    }
    LowPass(sound, 6000.0);
    AddReverb(sound, kHall, 0.5);
    FinishEffect(sound, 2.0, -7.0);
    return sound;
}

}  // namespace soundsmith::effects
