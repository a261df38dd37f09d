/*
 * Holds the process-wide advertising network behind a mutex and installs a filling test network on
 * first use if there is none. The lock covers only the pointer, not the calls made on the network.
 */
#include "ads/network/AdNetworkService.h"

#include <mutex>

#include "ads/network/TestAdNetwork.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace {
std::mutex g_mutex;
std::shared_ptr<AdNetwork> g_network;
}  // namespace

AdNetwork& AdNetworkService::Network() {
    {
        std::lock_guard lock(g_mutex);
        if (g_network) return *g_network;
    }
    // Called with the lock released, because Use takes the same non-recursive mutex and would
    // otherwise deadlock.
    UseTestNetwork(TestAdMode::Fill);
    std::lock_guard lock(g_mutex);
    return *g_network;
}

void AdNetworkService::Use(std::shared_ptr<AdNetwork> network) {
    std::shared_ptr<AdNetwork> previous;
    {
        std::lock_guard lock(g_mutex);
        previous = std::move(g_network);
        g_network = std::move(network);
    }
    previous.reset();  // outside the lock: its worker joins here
}

std::shared_ptr<TestAdNetwork> AdNetworkService::UseTestNetwork(TestAdMode mode) {
    auto network = std::make_shared<TestAdNetwork>(mode);
    network->Attach();
    Use(network);
    return network;
}

// An unknown option comes back as nullopt, while an unknown saved preference only logs a warning
// and falls back to Fill.
std::optional<TestAdMode> AdNetworkService::ChooseMode(const std::optional<std::string>& option) {
    if (option) return ParseTestAdMode(*option);
    const std::string saved = engine::Preferences::Shared().GetString(kModePreference);
    if (saved.empty()) return TestAdMode::Fill;
    if (auto mode = ParseTestAdMode(saved)) return mode;
    engine::Log::Warning("PELMOR_GAMES: unknown " + std::string(kModePreference) + " \"" + saved + "\"; ads fill");
    return TestAdMode::Fill;
}
