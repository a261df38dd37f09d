/*
 * Checks the decision whether it is worth trying to open a sound device, using made-up machines
 * instead of the real one. Build turns a Machine description into files under a temporary folder
 * and returns the paths as ProbeInputs, which MayHaveSoundOutput then judges. Each case gets a
 * folder of its own, so no file of one machine is seen by another.
 */
#include "engine/audio/AudioProbe.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;

// A fake machine in a temporary folder: its card list, device nodes and sockets.
struct Machine {
    // Missing and None are different cases: with device nodes present, a missing card list still
    // allows a try, while a list that names no card rules it out.
    enum class Cards { Missing, None, One };
    Cards cards = Cards::Missing;
    bool deviceNodes = false;
    bool pulseSocket = false;
    bool pipewireSocket = false;
    bool driverNamed = false;
};

ProbeInputs Build(const Machine& m, const fs::path& root) {
    ProbeInputs in;
    in.alsaCards = root / "cards";
    in.soundDevices = root / "snd";
    in.runtimeDir = root / "run";
    fs::create_directories(root / "run");
    // For Missing the path is still set but nothing is written there.
    if (m.cards != Machine::Cards::Missing)
        std::ofstream(in.alsaCards) << (m.cards == Machine::Cards::None ? "--- no soundcards ---\n"
                                                                        : " 0 [PCH ]: HDA-Intel - HDA Intel PCH\n");
    if (m.deviceNodes) fs::create_directories(in.soundDevices);
    if (m.pulseSocket) {
        fs::create_directories(root / "run" / "pulse");
        // A plain empty file takes the place of the socket, so the probe can't depend on
        // connecting to it.
        std::ofstream(root / "run" / "pulse" / "native") << "";
    }
    if (m.pipewireSocket) std::ofstream(root / "run" / "pipewire-0") << "";
    if (m.driverNamed) in.sdlAudioDriver = "dummy";
    return in;
}

TEST(AudioProbe, TriesTheDeviceOnlyWhereSomethingCouldPlay) {
    using Cards = Machine::Cards;
    struct Case {
        const char* what;
        Machine machine;
        bool mayPlay;
    } const cases[] = {
        {"a container without sound", {Cards::Missing, false, false, false, false}, false},
        {"the kernel lists no card", {Cards::None, true, false, false, false}, false},
        {"a sound card", {Cards::One, true, false, false, false}, true},
        {"no card list but device nodes", {Cards::Missing, true, false, false, false}, true},
        {"a PulseAudio server", {Cards::None, false, true, false, false}, true},
        {"a PipeWire server", {Cards::Missing, false, false, true, false}, true},
        {"SDL_AUDIODRIVER chosen by the user", {Cards::Missing, false, false, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder temp;
        EXPECT_EQ(MayHaveSoundOutput(Build(c.machine, temp.Path())), c.mayPlay);
    }
}

TEST(AudioProbe, AnEmptyCardListCountsAsNoCard) {
    testsupport::TempFolder temp;
    ProbeInputs in = Build({}, temp.Path());
    // The default machine has no card list, so this line creates it, holding just a line break:
    // the list exists but names no card.
    std::ofstream(in.alsaCards) << "\n";
    EXPECT_FALSE(MayHaveSoundOutput(in));
}

}  // namespace
}  // namespace engine::audio
