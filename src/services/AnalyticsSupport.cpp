/*
 * Holds the process's one analytics service, creating an AnalyticsClient on first use unless
 * UseService has installed another, and passes events to it.
 */
#include "services/AnalyticsSupport.h"

#include "services/AnalyticsClient.h"

namespace {
std::unique_ptr<AnalyticsService>& Current() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}
}  // namespace

void AnalyticsSupport::FireEvent(const std::string& eventName, const AnalyticsParams& body, bool sendImmediately) {
    AnalyticsService& service = Service();
    service.RecordEvent(eventName, body);
    if (sendImmediately) service.Flush();
}

AnalyticsService& AnalyticsSupport::Service() {
    auto& service = Current();
    if (!service) service = std::make_unique<AnalyticsClient>();
    return *service;
}

void AnalyticsSupport::UseService(std::unique_ptr<AnalyticsService> service) {
    // References obtained earlier from Service() become invalid here, so callers should fetch the
    // service anew.
    Current().reset();
    Current() = std::move(service);
}
