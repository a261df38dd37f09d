/*
 * Holds the chords and the melody as compile-time tables and hands them out as spans. The tables
 * last as long as the program and their note names are string literals, so callers may keep the
 * views. Chords are placed by their position in the table, one a bar, while a melody note carries
 * its own bar and beat.
 */
#include "tools/soundsmith/music/Score.h"

#include <array>

namespace soundsmith::music {

namespace {
// In these chords the answering bass note is the fifth: below the root for C, A and D, above it
// for E, F and G. That keeps the bass between E2 and D3.
constexpr Chord kCmaj7{"C3", "G2", {"E4", "G4", "B4"}, {"C4", "E4", "G4", "B4"}};
constexpr Chord kAm7{"A2", "E2", {"E4", "G4", "C5"}, {"A3", "C4", "E4", "G4"}};
constexpr Chord kDm7{"D3", "A2", {"F4", "A4", "C5"}, {"D4", "F4", "A4", "C5"}};
constexpr Chord kG7sus{"G2", "D3", {"F4", "G4", "C5"}, {"G3", "C4", "D4", "F4"}};
constexpr Chord kEm7{"E2", "B2", {"G4", "B4", "D5"}, {"E4", "G4", "B4", "D5"}};
constexpr Chord kFmaj7{"F2", "C3", {"A4", "C5", "E5"}, {"F4", "A4", "C5", "E5"}};
constexpr Chord kG6{"G2", "D3", {"G4", "B4", "E5"}, {"G3", "B3", "D4", "E4"}};

// The last bar's suspended G leans back into the first bar's C, so the loop resolves on itself.
constexpr std::array<Chord, kBars> kProgression{
    kCmaj7, kAm7, kDm7, kG7sus,   //
    kCmaj7, kEm7, kFmaj7, kG6,    //
    kAm7, kEm7, kFmaj7, kCmaj7,   //
    kDm7, kEm7, kFmaj7, kG7sus};

// The lengths in each bar add up to four beats, so notes neither overlap nor leave gaps: bar 4 is
// 1.5 + 0.5 + 1 + 1.
constexpr auto kMelody = std::to_array<MelodyNote>({
    {4, 0.0, "E6", 1.5}, {4, 1.5, "D6", 0.5}, {4, 2.0, "C6", 1.0}, {4, 3.0, "G6", 1.0},
    {5, 0.0, "B5", 2.0}, {5, 2.0, "D6", 1.0}, {5, 3.0, "E6", 1.0},
    {6, 0.0, "A5", 1.0}, {6, 1.0, "C6", 1.0}, {6, 2.0, "E6", 1.5}, {6, 3.5, "F6", 0.5},
    {7, 0.0, "D6", 1.5}, {7, 1.5, "B5", 0.5}, {7, 2.0, "G5", 2.0},
    {8, 0.0, "E6", 1.0}, {8, 1.0, "G6", 1.0}, {8, 2.0, "A6", 2.0},
    {9, 0.0, "G6", 1.0}, {9, 1.0, "E6", 1.0}, {9, 2.0, "D6", 1.0}, {9, 3.0, "B5", 1.0},
    {10, 0.0, "C6", 1.5}, {10, 1.5, "E6", 0.5}, {10, 2.0, "A6", 2.0},
    {11, 0.0, "G6", 2.0}, {11, 2.0, "E6", 2.0},
    {12, 0.0, "F6", 1.0}, {12, 1.0, "E6", 1.0}, {12, 2.0, "D6", 1.0}, {12, 3.0, "A5", 1.0},
    {13, 0.0, "G5", 1.0}, {13, 1.0, "B5", 1.0}, {13, 2.0, "E6", 2.0},
    {14, 0.0, "C6", 1.0}, {14, 1.0, "A5", 1.0}, {14, 2.0, "F6", 1.0}, {14, 3.0, "E6", 1.0},
    // Ends on the suspended fourth; the first bar's chord answers it.
    {15, 0.0, "D6", 2.0}, {15, 2.0, "C6", 2.0},
});
}  // namespace

std::span<const Chord> Progression() { return kProgression; }
std::span<const MelodyNote> Melody() { return kMelody; }

}  // namespace soundsmith::music
