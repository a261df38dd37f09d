#pragma once
// Whether the device looks connected, for services that only make sense online.
//
// Reachable when at least one network interface other than loopback is up,
// or, failing that, when the configured probe endpoint (the analytics
// collector) accepts a connection. The probe's answer is kept for a few
// seconds so callers on the main thread can ask every frame. Tests pin the
// answer with SetOverride.
#include <optional>
#include <string>

namespace engine::Network {

bool IsReachable();

// The endpoint (an http:// or https:// URL) whose answer counts as being
// online; empty for none. Changing it forgets the cached answer.
void SetProbeUrl(std::string url);
std::string ProbeUrl();

// Forces IsReachable's answer (true or false); nullopt asks the system again.
void SetOverride(std::optional<bool> reachable);

// The two checks IsReachable combines, uncached.
bool HasActiveInterface();
bool EndpointAnswers(const std::string& url);

}  // namespace engine::Network
