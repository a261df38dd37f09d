#pragma once
// What the game needs from an analytics event service. The desktop build uses
// AnalyticsClient; a phone build can put its SDK behind the same calls.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

using AnalyticsValue = std::variant<std::int64_t, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct AnalyticsOptions {
    std::optional<std::string> environmentName;  // none: the service's default environment
};

// The outcome of a start-up step; `reason` names what went wrong.
struct AnalyticsResult {
    bool ok = true;
    std::string reason;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Both steps answer through `done`, possibly on another thread and
    // possibly before returning; callers hop back to the main thread.
    virtual void Initialise(const AnalyticsOptions& options, std::function<void(AnalyticsResult)> done) = 0;
    virtual void CheckConsent(std::function<void(AnalyticsResult)> done) = 0;

    // Records one event; ignored until start-up and the consent check succeeded.
    virtual void RecordEvent(const std::string& name, const AnalyticsParams& params) = 0;
    // Sends whatever is queued without waiting for the next batch.
    virtual void Flush() = 0;
};
