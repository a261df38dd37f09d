#pragma once
// The notes of the background loop: a 16-bar chord progression in C major with a melody
// over the last twelve bars, high above the arpeggios. Times are in beats from the start of a bar.
#include <array>
#include <span>
#include <string_view>

namespace soundsmith::music {

inline constexpr double kBeatsPerMinute = 84.0;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kBars = 16;

struct Chord {
    std::string_view bass;                     // root, played twice a bar
    std::string_view bassAnswer;               // the second bass note on beat 3
    std::array<std::string_view, 3> pad;       // held through the bar
    std::array<std::string_view, 4> arpeggio;  // broken-chord tones, low to high
};

struct MelodyNote {
    int bar;  // 0-based
    double beat;
    std::string_view note;
    double beats;  // how long it is held
};

std::span<const Chord> Progression();  // one chord per bar, kBars of them
std::span<const MelodyNote> Melody();

}  // namespace soundsmith::music
