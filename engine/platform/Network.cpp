/*
 * Decides whether the process counts as online, trying the cheapest evidence first: a forced
 * answer, then the system's interface list, then a timed connection to the probe URL. The settings
 * and the last probe answer share one mutex, which is released while the interfaces are listed and
 * while the probe runs. The probe therefore works on a copy of the URL, and its answer is stored
 * only if that URL is still the configured one.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/CurlLibrary.h"

namespace engine::Network {
namespace {

// Long enough that asking every frame costs nothing, short enough to notice
// the connection coming back within a level.
constexpr auto kProbeCacheFor = std::chrono::seconds(10);
// The probe runs on the caller's thread: it must give up quickly.
constexpr long kProbeTimeoutMs = 800;

struct State {
    std::mutex mutex;
    std::optional<bool> forced;
    std::string probeUrl;
    // Empty until a probe has finished, and again after the URL changes; cachedAt means something
    // only while this holds a value.
    std::optional<bool> cachedAnswer;
    std::chrono::steady_clock::time_point cachedAt;
};

State& S() {
    // Never destroyed: services torn down at exit may still ask.
    static State& state = *new State;
    return state;
}

}  // namespace

bool HasActiveInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning("Network: cannot list the network interfaces");
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // getifaddrs also lists interfaces that have no address, with a null pointer here.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

bool EndpointAnswers(const std::string& url) {
    if (url.empty()) return false;
    const CurlLibrary* api = CurlLibrary::Get();  // loaded at the first probe
    if (!api) return false;
    CURL* curl = api->easy_init();
    if (!curl) return false;
    api->easy_setopt(curl, CURLOPT_URL, url.c_str());
    api->easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);  // a connection is answer enough
    api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kProbeTimeoutMs);
    api->easy_setopt(curl, CURLOPT_TIMEOUT_MS, kProbeTimeoutMs);
    // Without this libcurl may use signals for its timeouts, which does not suit a process with
    // several threads.
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode result = api->easy_perform(curl);
    api->easy_cleanup(curl);
    return result == CURLE_OK;
}

bool IsReachable() {
    State& s = S();
    std::string url;
    {
        std::lock_guard lock(s.mutex);
        if (s.forced) return *s.forced;
        url = s.probeUrl;
    }
    if (HasActiveInterface()) return true;
    if (url.empty()) return false;
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(s.mutex);
        // The URL is compared again because SetProbeUrl may have run since the copy was taken.
        if (s.cachedAnswer && s.probeUrl == url && now - s.cachedAt < kProbeCacheFor) return *s.cachedAnswer;
    }
    const bool answer = EndpointAnswers(url);
    std::lock_guard lock(s.mutex);
    // If the URL changed during the probe, this caller still gets its answer but nothing is
    // cached. The age counts from before the probe: one that took 0.8 s is reused for another 9.2
    // s.
    if (s.probeUrl == url) {
        s.cachedAnswer = answer;
        s.cachedAt = now;
    }
    return answer;
}

void SetProbeUrl(std::string url) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (url == s.probeUrl) return;
    s.probeUrl = std::move(url);
    s.cachedAnswer.reset();
}

std::string ProbeUrl() {
    std::lock_guard lock(S().mutex);
    return S().probeUrl;
}

void SetOverride(std::optional<bool> reachable) {
    std::lock_guard lock(S().mutex);
    S().forced = reachable;
}

}  // namespace engine::Network
