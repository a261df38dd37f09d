#include "engine/core/Math.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace engine {

double JsonFloat(float value) {
    // The shortest text that reads back as this float, so 0.8f is saved as
    // 0.8 and not as 0.800000011920929.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return static_cast<double>(value);
    double shortest = static_cast<double>(value);
    std::from_chars(buffer, end, shortest);
    return shortest;
}

// Missing components read as 0 rather than failing the whole record.
void to_json(nlohmann::json& j, const Vec2& v) { j = nlohmann::json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}}; }
void to_json(nlohmann::ordered_json& j, const Vec2& v) { j = nlohmann::ordered_json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}}; }
void from_json(const nlohmann::json& j, Vec2& v) {
    v.x = j.value("x", 0.0f);
    v.y = j.value("y", 0.0f);
}

void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json{{"r", JsonFloat(c.r)}, {"g", JsonFloat(c.g)}, {"b", JsonFloat(c.b)}, {"a", JsonFloat(c.a)}}; }
void to_json(nlohmann::ordered_json& j, const Color& c) {
    j = nlohmann::ordered_json{{"r", JsonFloat(c.r)}, {"g", JsonFloat(c.g)}, {"b", JsonFloat(c.b)}, {"a", JsonFloat(c.a)}};
}
void from_json(const nlohmann::json& j, Color& c) {
    c.r = j.value("r", 0.0f);
    c.g = j.value("g", 0.0f);
    c.b = j.value("b", 0.0f);
    c.a = j.value("a", 0.0f);
}

}  // namespace engine
