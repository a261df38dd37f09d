#pragma once
// The advertising network the game talks to: one per process. The desktop
// build installs our test network (UseTestNetwork); tests install theirs.
#include <memory>
#include <optional>
#include <string>

#include "ads/network/AdNetwork.h"
#include "ads/network/TestAdMode.h"

class TestAdNetwork;

class AdNetworkService {
public:
    AdNetworkService() = delete;

    // The preference that chooses the test network's mode when no option does.
    static constexpr const char* kModePreference = "ADS_TEST_MODE";

    // The network in use; a fill-mode test network attached to the frames
    // when none was installed.
    static AdNetwork& Network();
    static void Use(std::shared_ptr<AdNetwork> network);
    // Installs a test network in `mode`, attached to the frames, and returns it.
    static std::shared_ptr<TestAdNetwork> UseTestNetwork(TestAdMode mode);
    // The mode the option text names, else the preference's, else fill; an
    // unknown name gives nullopt (the caller reports it).
    static std::optional<TestAdMode> ChooseMode(const std::optional<std::string>& option);
};
