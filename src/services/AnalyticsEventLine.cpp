/*
 * Turns an event into JSON text, using an ordered object so that name, parameters and time keep
 * the order of insertion.
 */
#include "services/AnalyticsEventLine.h"

#include <nlohmann/json.hpp>

std::string AnalyticsEventLine(const std::string& name, const AnalyticsParams& params, std::int64_t unixSeconds) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    nlohmann::ordered_json event;
    event["event"] = name;
    event["params"] = std::move(values);
    event["time"] = unixSeconds;
    // Indent -1 adds no line breaks, and dump escapes those inside strings.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
