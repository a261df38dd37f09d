/*
 * Mixes the score into one buffer exactly as long as its bars and returns it as a loop. Chord bars
 * and melody notes are rendered by the voices, scaled by a level and added at their start times,
 * with tails past the end carried round to the start. Reverb, low-pass and peak level come after
 * the mix, so they act on the sum.
 */
#include "tools/soundsmith/music/MainMusic.h"

#include <array>

#include "tools/soundsmith/kit/Filter.h"
#include "tools/soundsmith/kit/Loop.h"
#include "tools/soundsmith/kit/Notes.h"
#include "tools/soundsmith/kit/Reverb.h"
#include "tools/soundsmith/kit/Voices.h"
#include "tools/soundsmith/music/Score.h"

namespace soundsmith::music {

namespace {
constexpr int kRate = kMusicRate;
// At 84 beats a minute a beat lasts about 0.714 s and a bar about 2.857 s, so sixteen bars run for
// about 45.7 s.
constexpr double kBeat = 60.0 / kBeatsPerMinute;
constexpr double kBar = kBeat * kBeatsPerBar;

// Eighth notes over the chord's four tones: up, then gently back.
constexpr std::array<int, 8> kArpeggioOrder{0, 1, 2, 3, 2, 1, 2, 3};
constexpr std::array<float, 8> kArpeggioTouch{0.7f, 0.45f, 0.55f, 0.45f, 0.6f, 0.45f, 0.55f, 0.4f};

constexpr float kPadLevel = 0.07f;
constexpr float kBassLevel = 0.24f;
constexpr float kBassAnswerLevel = 0.18f;
constexpr float kArpeggioLevel = 0.16f;
constexpr float kMelodyPianoLevel = 0.13f;
constexpr float kMelodyMalletLevel = 0.12f;
constexpr ReverbSettings kRoom{0.82f, 0.5f, 0.28f};
constexpr double kTopCutHz = 7000.0;
constexpr double kPeakDb = -6.0;

void AddChordBar(Signal& loop, const Chord& chord, double barStart) {
    for (std::string_view note : chord.pad) MixWrapped(loop, Pad(NoteHz(note), kBar * 0.92, kRate), barStart, kPadLevel);
    MixWrapped(loop, Bass(NoteHz(chord.bass), kBeat * 1.8, kRate), barStart, kBassLevel);
    MixWrapped(loop, Bass(NoteHz(chord.bassAnswer), kBeat * 0.9, kRate), barStart + 2.0 * kBeat, kBassAnswerLevel);
    for (std::size_t k = 0; k < kArpeggioOrder.size(); ++k) {
        const std::string_view note = chord.arpeggio[static_cast<std::size_t>(kArpeggioOrder[k])];
        // Steps are half a beat apart: the last, k = 7, starts 3.5 beats into the bar. A hold of
        // 0.45 beats lets go just before the next step.
        MixWrapped(loop, EPiano(NoteHz(note), kBeat * 0.45, kArpeggioTouch[k], kRate), barStart + 0.5 * kBeat * k,
                   kArpeggioLevel);
    }
}

void AddMelodyNote(Signal& loop, const MelodyNote& m) {
    // Bar 4, beat 1.5 is 17.5 beats in, which is 12.5 s.
    const double at = m.bar * kBar + m.beat * kBeat;
    const double hz = NoteHz(m.note);
    MixWrapped(loop, EPiano(hz, m.beats * kBeat * 0.9, 0.5f, kRate), at, kMelodyPianoLevel);
    MixWrapped(loop, Marimba(hz, 1.0f, kRate), at, kMelodyMalletLevel);
}
}  // namespace

Signal MainMusic() {
    Signal loop = Silence(kBar * kBars, kRate);
    const auto progression = Progression();
    for (std::size_t bar = 0; bar < progression.size(); ++bar) AddChordBar(loop, progression[bar], kBar * bar);
    for (const MelodyNote& m : Melody()) AddMelodyNote(loop, m);
    ProcessAsLoop(loop, [](Signal& s) {
        AddReverb(s, kRoom, 0.0);
        LowPass(s, kTopCutHz);
    });
    // Comes last because the reverb and the filter both change the peak.
    NormalisePeak(loop, kPeakDb);
    return loop;
}

}  // namespace soundsmith::music
