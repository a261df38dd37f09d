/*
 * Collects environment variables and judges from them and a few file paths whether a real audio
 * driver is worth trying. The checks go from explicit settings to server sockets to the ALSA card
 * list, and the first positive one decides.
 */
#include "engine/audio/AudioProbe.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::audio {

namespace {

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

bool Exists(const std::filesystem::path& path) {
    // With an error code, a path that cannot be examined reads as absent instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

ProbeInputs CurrentProbeInputs() {
    ProbeInputs inputs;
    inputs.sdlAudioDriver = Env("SDL_AUDIODRIVER");
    inputs.pulseServer = Env("PULSE_SERVER");
    if (auto dir = Env("XDG_RUNTIME_DIR")) inputs.runtimeDir = std::filesystem::path(*dir);
    return inputs;
}

bool MayHaveSoundOutput(const ProbeInputs& inputs) {
    if (inputs.sdlAudioDriver || inputs.pulseServer) return true;  // somebody chose: let SDL try it
    if (inputs.runtimeDir && (Exists(*inputs.runtimeDir / "pulse" / "native") || Exists(*inputs.runtimeDir / "pipewire-0")))
        return true;
    std::ifstream cards(inputs.alsaCards);
    if (!cards) return Exists(inputs.soundDevices);
    std::stringstream text;
    text << cards.rdbuf();
    // An empty or blank list counts as no card.
    const std::string list = text.str();
    // The kernel writes "--- no soundcards ---" when there is none.
    return list.find("no soundcards") == std::string::npos && list.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace engine::audio
