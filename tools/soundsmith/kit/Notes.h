#pragma once
// Note names ("C4", "F#5", "Bb3") to MIDI numbers and frequencies; A4 = 440 Hz.
#include <cmath>
#include <string_view>

namespace soundsmith {

constexpr int Midi(std::string_view name) {
    constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    const int octave = name[at] - '0';
    return 12 * (octave + 1) + semitone;
}

inline double MidiHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }
inline double NoteHz(std::string_view name) { return MidiHz(Midi(name)); }

static_assert(Midi("A4") == 69 && Midi("C4") == 60 && Midi("Bb3") == 58 && Midi("F#5") == 78);

}  // namespace soundsmith
