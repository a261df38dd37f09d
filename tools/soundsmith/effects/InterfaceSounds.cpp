// Small sounds of the interface: quiet and short, heard many times a session.
#include "tools/soundsmith/effects/Effects.h"
#include "tools/soundsmith/kit/Envelope.h"
#include "tools/soundsmith/kit/Master.h"
#include "tools/soundsmith/kit/Notes.h"
#include "tools/soundsmith/kit/Oscillators.h"
#include "tools/soundsmith/kit/Reverb.h"
#include "tools/soundsmith/kit/Voices.h"

namespace soundsmith::effects {

namespace {
constexpr ReverbSettings kSmallRoom{0.55f, 0.5f, 0.12f};
}

Signal PopupOpen() {
    // A round pop rising, with a breath of air behind it.
    Signal sound = Pop(320.0, 720.0, 0.16);
    MixInto(sound, Whoosh(600.0, 2600.0, 0.18, 11), 0.0, 0.35f);
    AddReverb(sound, kSmallRoom, 0.1);
    FinishEffect(sound, 0.26, -9.0);
    return sound;
}

Signal PopupClose() {
    // The opening pop played downwards. The game plays this one at full volume (the others at
    // 0.65), so it is mastered about 3.5 dB lower to sit at the same loudness.
    Signal sound = Pop(700.0, 300.0, 0.14);
    MixInto(sound, Whoosh(2400.0, 500.0, 0.16, 12), 0.0, 0.35f);
    AddReverb(sound, kSmallRoom, 0.1);
    FinishEffect(sound, 0.24, -12.5);
    return sound;
}

Signal ButtonClick() {
    Signal sound = Click(900.0, 0.08, 21);
    MixInto(sound, Pop(1300.0, 850.0, 0.05), 0.0, 0.3f);
    FinishEffect(sound, 0.1, -10.0);
    return sound;
}

Signal ButtonClickDing() {
    // A click that answers with a small bell: "confirmed".
    Signal sound = Click(900.0, 0.07, 22);
    MixInto(sound, Chime(NoteHz("E6"), 0.16), 0.015, 0.8f);
    MixInto(sound, Chime(NoteHz("B6"), 0.12), 0.015, 0.25f);
    AddReverb(sound, kSmallRoom, 0.2);
    FinishEffect(sound, 0.5, -8.0);
    return sound;
}

Signal LetterSelect() {
    // One plays for every cell the finger crosses: a tiny wooden tick, the quietest sound.
    Signal sound = Click(1500.0, 0.04, 31);
    Signal body = Tone(Waveform::Sine, Pitch::Fixed(750.0), 0.05, kEffectRate);
    ApplyStrike(body, 0.001, 0.01);
    MixInto(sound, body, 0.0, 0.6f);
    FinishEffect(sound, 0.07, -14.0);
    return sound;
}

Signal WheelTick() {
    // The wheel's flapper slapping a peg: a dry plastic tap with a short knock under it,
    // heard a few dozen times a spin, so short and quiet.
    Signal sound = Click(2200.0, 0.03, 41);
    Signal knock = Tone(Waveform::Sine, Pitch::Fixed(520.0), 0.04, kEffectRate);
    ApplyStrike(knock, 0.001, 0.012);
    MixInto(sound, knock, 0.0, 0.5f);
    FinishEffect(sound, 0.05, -15.0);
    return sound;
}

}  // namespace soundsmith::effects
