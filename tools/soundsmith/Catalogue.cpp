/*
 * Holds the fixed table that ties each audio resource name to the function that makes its sound,
 * and gives callers the whole list, a lookup by name and the output path of a clip. No sound is
 * made here: an entry carries only a function pointer, and the work happens when a caller invokes
 * render. The table is constant, so the spans and pointers handed out stay valid for the whole
 * run.
 */
#include "tools/soundsmith/Catalogue.h"

#include <algorithm>
#include <array>

#include "tools/soundsmith/effects/Effects.h"
#include "tools/soundsmith/music/MainMusic.h"

namespace soundsmith {

namespace {
using namespace effects;

// The array takes its size from the list, so a new clip needs just one more entry. Clips() hands
// them out in this order.
constexpr auto kClips = std::to_array<Clip>({
    {"SFX/PopupOpen", "soft rising pop with a breath of air (popup opens, switch toggled)", PopupOpen},
    {"SFX/PopupClose", "the opening pop played downwards, mastered lower (popup closes)", PopupClose},
    {"SFX/ButtonClick", "short soft wooden click (buttons)", ButtonClick},
    {"SFX/ButtonClickDing", "click answered by a small glass bell (confirm)", ButtonClickDing},
    {"SFX/LetterSelect", "tiny quiet tick, one per letter cell touched", LetterSelect},
    {"SFX/WheelTick", "dry plastic tap with a short knock, one per wheel piece passing the pointer", WheelTick},
    {"SFX/WordFound", "bright rising C-E-G chime (word found)", WordFound},
    {"SFX/WrongWord", "dull, muffled low buzz (not a word)", WrongWord},
    {"SFX/Wrong", "soft marimba falling a third (the opponent found a word)", Wrong},
    {"SFX/BubbleBurst", "bubble pop with a smaller one after (hint letter revealed)", BubbleBurst},
    {"SFX/BubbleBurst2", "lower, rounder double bubble (opponent's star lands)", BubbleBurst2},
    {"SFX/MatchFound", "swell of air and a bright rising fifth (opponent found)", MatchFound},
    {"SFX/GameOver", "gentle falling minor triad settling low (match lost)", GameOver},
    {"SFX/Ding", "short clear bell (a star or coin lands)", Ding},
    {"SFX/CoinCollect", "three small coin clinks", CoinCollect},
    {"SFX/SpendMoney", "two coins handed over, then sliding away (hint, freeze bought)", SpendMoney},
    {"SFX/GameReward", "pentatonic sparkle climbing over a rising breath (prize collected)", GameReward},
    {"SFX/WinGame", "C-E-G climb to a held C major chord (level complete)", WinGame},
    {"SFX/WinGameLong", "longer climb, held chord with pad, sparkles on top (win screen)", WinGameLong},
    {"SFX/BigWinFanfare", "triple pickup, home chord, fourth and home with sparkles (wheel prize)", BigWinFanfare},
    {"SFX/WinFireworks", "three soft rockets: hiss, muffled thump, fizz of crackles (reward popup)", WinFireworks},
    {"Music/MainMusic", "calm 16-bar loop at 84 bpm: electric-piano arpeggios, marimba melody, pad, bass",
     music::MainMusic},
});
}  // namespace

std::span<const Clip> Clips() { return kClips; }

// Compares the full name exactly: "SFX/Ding" is found, while "Ding" and "SFX/Ding.wav" give null,
// which callers must check for.
const Clip* FindClip(std::string_view resource) {
    const auto it = std::ranges::find(kClips, resource, &Clip::resource);
    return it == kClips.end() ? nullptr : &*it;
}

// With outDir "out", the clip "SFX/Ding" becomes out/SFX/Ding.wav. Resource names must stay
// relative, since a leading slash would make the join drop outDir. Only the path is built; no
// folder is created.
std::filesystem::path ClipPath(const std::filesystem::path& outDir, const Clip& clip) {
    return outDir / (std::string(clip.resource) + ".wav");
}

}  // namespace soundsmith
