#pragma once
// Whether a real sound output can be there at all, told from files and the
// environment without starting SDL audio. On a machine with no sound card
// and no sound server SDL's drivers each fail in turn, and quitting after the
// failed ALSA open waits about a tenth of a second for a thread: that wait
// would sit on the path to the first frame, so such machines go straight to
// the dummy driver.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::audio {

struct ProbeInputs {
    std::optional<std::string> sdlAudioDriver;  // SDL_AUDIODRIVER
    std::optional<std::string> pulseServer;     // PULSE_SERVER
    std::optional<std::filesystem::path> runtimeDir;  // XDG_RUNTIME_DIR
    std::filesystem::path alsaCards = "/proc/asound/cards";
    std::filesystem::path soundDevices = "/dev/snd";
};

// The inputs of this process.
ProbeInputs CurrentProbeInputs();

// False only when nothing names a driver, no sound server's socket exists and
// ALSA has no card: its card list says so, or (no list, as in containers
// without sound) there are no sound device nodes either.
bool MayHaveSoundOutput(const ProbeInputs& inputs);

}  // namespace engine::audio
