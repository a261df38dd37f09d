// Answers to the player's words and to the opponent of a match.
#include <array>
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
constexpr ReverbSettings kBrightRoom{0.72f, 0.35f, 0.18f};
constexpr ReverbSettings kSoftRoom{0.6f, 0.55f, 0.14f};
}  // namespace

Signal WordFound() {
    // A quick rising major triad of glass chimes; the top note lands a little stronger.
    constexpr std::array<std::string_view, 3> notes{"C6", "E6", "G6"};
    constexpr std::array<float, 3> levels{0.7f, 0.8f, 1.0f};
    Signal sound = Silence(0.1, kEffectRate);
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixInto(sound, Chime(NoteHz(notes[i]), 0.26), 0.07 * static_cast<double>(i), levels[i]);
    MixInto(sound, Bell(NoteHz("C5"), 0.3), 0.14, 0.15f);  // a warm floor under the glass
    AddReverb(sound, kBrightRoom, 0.3);
    FinishEffect(sound, 0.85, -6.0);
    return sound;
}

Signal WrongWord() {
    // Two low tones a few hertz apart beat against each other: a dull, muffled "nope".
    Signal sound = Tone(Waveform::Square, Pitch{147.0, 133.0, 0.3}, 0.34, kEffectRate);
    MixInto(sound, Tone(Waveform::Square, Pitch{155.0, 140.0, 0.3}, 0.34, kEffectRate), 0.0, 0.8f);
    LowPass(sound, 750.0);
    LowPass(sound, 1000.0);
    ApplyAdsr(sound, Adsr{0.018, 0.08, 0.7f, 0.12}, 0.2);
    FinishEffect(sound, 0.36, -11.0);
    return sound;
}

Signal Wrong() {
    // The opponent scored: a soft marimba falling a major third.
    Signal sound = Marimba(NoteHz("E5"), 1.0f, kEffectRate);
    MixInto(sound, Marimba(NoteHz("C5"), 0.9f, kEffectRate), 0.12);
    AddReverb(sound, kSoftRoom, 0.2);
    FinishEffect(sound, 0.5, -10.0);
    return sound;
}

Signal BubbleBurst() {
    // A bubble's pitch rises as it closes; a smaller one follows.
    Signal sound = Pop(450.0, 1300.0, 0.09);
    MixInto(sound, Pop(700.0, 1900.0, 0.06), 0.07, 0.5f);
    Signal spray = Noise(0.02, kEffectRate, 41);
    HighPass(spray, 3000.0);
    LowPass(spray, 8000.0);
    ApplyStrike(spray, 0.001, 0.004);
    MixInto(sound, spray, 0.0, 0.06f);
    AddReverb(sound, kSoftRoom, 0.15);
    FinishEffect(sound, 0.3, -7.0);
    return sound;
}

Signal BubbleBurst2() {
    // The opponent's star: a lower, rounder double bubble, so the two can be told apart.
    Signal sound = Pop(300.0, 850.0, 0.1);
    MixInto(sound, Pop(380.0, 1000.0, 0.08), 0.06, 0.6f);
    AddReverb(sound, kSoftRoom, 0.15);
    FinishEffect(sound, 0.3, -8.0);
    return sound;
}

Signal MatchFound() {
    // An opponent has arrived: a swell of air and a bright rising fifth over a soft chord.
    Signal sound = Whoosh(400.0, 3000.0, 0.3, 51);
    Scale(sound, 0.25f);
    MixInto(sound, Chime(NoteHz("G5"), 0.22), 0.18, 0.8f);
    MixInto(sound, Chime(NoteHz("D6"), 0.35), 0.3, 1.0f);
    MixInto(sound, EPiano(NoteHz("G4"), 0.35, 0.6f, kEffectRate), 0.3, 0.35f);
    MixInto(sound, EPiano(NoteHz("D5"), 0.35, 0.6f, kEffectRate), 0.3, 0.3f);
    AddReverb(sound, kBrightRoom, 0.3);
    FinishEffect(sound, 0.95, -7.0);
    return sound;
}

Signal GameOver() {
    // The match is lost: a gentle falling minor triad that settles on a low, soft chord.
    Signal sound = EPiano(NoteHz("G4"), 0.25, 0.7f, kEffectRate);
    MixInto(sound, EPiano(NoteHz("Eb4"), 0.25, 0.65f, kEffectRate), 0.3);
    MixInto(sound, EPiano(NoteHz("C4"), 0.8, 0.6f, kEffectRate), 0.6);
    MixInto(sound, EPiano(NoteHz("G3"), 0.8, 0.4f, kEffectRate), 0.6, 0.6f);
    MixInto(sound, Pad(NoteHz("C3"), 0.5, kEffectRate), 0.45, 0.35f);
    AddReverb(sound, kSoftRoom, 0.4);
    FinishEffect(sound, 1.8, -9.0);
    return sound;
}

}  // namespace soundsmith::effects
