#pragma once
// The one call that hands an event to the analytics service, and the choice
// of that service for the process (the desktop AnalyticsClient unless the
// start-up code or a test puts another in place).
#include <memory>
#include <string>

#include "services/AnalyticsService.h"

class AnalyticsSupport {
public:
    // Records the event; with sendImmediately the service also sends its queue now.
    static void FireEvent(const std::string& eventName, const AnalyticsParams& body, bool sendImmediately);

    static AnalyticsService& Service();
    // Replaces the service (the old one is destroyed first); null restores a
    // default AnalyticsClient.
    static void UseService(std::unique_ptr<AnalyticsService> service);
};
