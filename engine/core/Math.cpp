#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

namespace engine {

// Missing components read as 0 rather than failing the whole record.
void to_json(nlohmann::json& j, const Vec2& v) { j = nlohmann::json{{"x", v.x}, {"y", v.y}}; }
void to_json(nlohmann::ordered_json& j, const Vec2& v) { j = nlohmann::ordered_json{{"x", v.x}, {"y", v.y}}; }
void from_json(const nlohmann::json& j, Vec2& v) {
    v.x = j.value("x", 0.0f);
    v.y = j.value("y", 0.0f);
}

void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void to_json(nlohmann::ordered_json& j, const Color& c) {
    j = nlohmann::ordered_json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
void from_json(const nlohmann::json& j, Color& c) {
    c.r = j.value("r", 0.0f);
    c.g = j.value("g", 0.0f);
    c.b = j.value("b", 0.0f);
    c.a = j.value("a", 0.0f);
}

}  // namespace engine
