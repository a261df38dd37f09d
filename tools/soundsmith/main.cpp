// soundsmith: renders every sound effect and the music of the game into an assets folder.
//   soundsmith --out DIR   writes DIR/SFX/<name>.wav and DIR/Music/MainMusic.wav
// Renders are deterministic, so the committed files can be checked against a fresh run.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/soundsmith/Catalogue.h"
#include "tools/soundsmith/kit/Wav.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: soundsmith --out DIR\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) outDir = argv[++i];
        else return Usage();
    }
    if (outDir.empty()) return Usage();

    for (const soundsmith::Clip& clip : soundsmith::Clips()) {
        const soundsmith::Signal sound = clip.render();
        const std::filesystem::path path = soundsmith::ClipPath(outDir, clip);
        std::string error;
        if (!soundsmith::WriteWav(path, sound, error)) {
            std::fprintf(stderr, "soundsmith: %s\n", error.c_str());
            return 1;
        }
        std::printf("%-20s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS\n", std::string(clip.resource).c_str(),
                    sound.Seconds(), soundsmith::ToDb(soundsmith::Peak(sound)), soundsmith::ToDb(soundsmith::Rms(sound)));
    }
    return 0;
}
