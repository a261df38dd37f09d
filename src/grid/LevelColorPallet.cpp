/*
 * Keeps the list of bar colours and converts it to and from JSON. The constructor fills in
 * built-in colours, Load then reads the asset over them and registers the record, and a read
 * replaces the list only when it yields at least one usable colour. Reading goes from text to
 * parsed object to single channels, and a fault at one level is handled there without disturbing
 * what is already held.
 */
#include "grid/LevelColorPallet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "progress/SharedRecordRegistry.h"

namespace {

// Applies to the built-in colours only; a colour read from JSON without "a" becomes opaque.
constexpr float kBarAlpha = 0.6f;

// Okabe-Ito first, then Tol's bright and muted sets: picked so that every pair
// stays apart for protanopes, deuteranopes and tritanopes as well, and light
// enough at the bar's alpha for dark letters drawn over them.
constexpr engine::Color Hex(std::uint32_t rgb) {
    // 0xE69F00 splits into 230, 159 and 0, giving about 0.90, 0.62 and 0 with alpha 0.6.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, kBarAlpha};
}
constexpr engine::Color kFallback[] = {Hex(0xE69F00), Hex(0x56B4E9), Hex(0x009E73), Hex(0xF0E442),
                                       Hex(0x0072B2), Hex(0xD55E00), Hex(0xCC79A7), Hex(0x228833),
                                       Hex(0xAA3377), Hex(0xCC3311), Hex(0x999933), Hex(0xFFAABB),
                                       Hex(0xEE6677), Hex(0xCCBB44)};

std::optional<float> Channel(const nlohmann::json& colour, const char* key, std::optional<float> missing) {
    auto it = colour.find(key);
    if (it == colour.end()) return missing;
    if (!it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

std::optional<engine::Color> ReadColour(const nlohmann::json& colour) {
    if (!colour.is_object()) return std::nullopt;
    // Red, green and blue are required; only alpha has a default.
    auto r = Channel(colour, "r", std::nullopt), g = Channel(colour, "g", std::nullopt),
         b = Channel(colour, "b", std::nullopt), a = Channel(colour, "a", 1.0f);
    if (!r || !g || !b || !a) return std::nullopt;
    return engine::Color{*r, *g, *b, *a};
}

}  // namespace

LevelColorPallet::LevelColorPallet() : colorsPallet(std::begin(kFallback), std::end(kFallback)) {}

LevelColorPallet::~LevelColorPallet() { SharedRecordRegistry::Unregister(this); }

LevelColorPallet& LevelColorPallet::Load() {
    // The initialiser runs once, so the asset is read and the record registered a single time, and
    // registration comes after the colours are in place.
    static LevelColorPallet& shared = []() -> LevelColorPallet& {
        static LevelColorPallet record;
        if (auto text = engine::Resources::LoadText(kResourcePath)) record.ReadJsonText(*text, kResourcePath);
        SharedRecordRegistry::Register(record, SharedInstanceId());
        return record;
    }();
    return shared;
}

std::int32_t LevelColorPallet::SharedInstanceId() {
    static const std::int32_t id = SharedRecordRegistry::InstanceIdFor(kResourcePath);
    return id;
}

nlohmann::ordered_json LevelColorPallet::ToJson() const {
    nlohmann::ordered_json colours = nlohmann::ordered_json::array();
    for (const engine::Color& c : colorsPallet) colours.push_back(c);
    return nlohmann::ordered_json{{"colorsPallet", std::move(colours)}};
}

bool LevelColorPallet::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string("colour palette: expected an object, found ") + object.type_name());
        return false;
    }
    auto it = object.find("colorsPallet");
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_array()) {
        engine::Log::Warning(std::string("colour palette: \"colorsPallet\" is not an array but ") + it->type_name());
        return false;
    }
    // Collected apart from colorsPallet so that a refused list leaves the current colours whole.
    // Skipped entries close up: if the second of three is bad, the third moves to index 1.
    std::vector<engine::Color> read;
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (auto colour = ReadColour((*it)[i])) read.push_back(*colour);
        else engine::Log::Warning("colour palette: entry " + std::to_string(i) + " is not a colour, skipped");
    }
    if (read.empty()) {
        engine::Log::Error("colour palette: no usable colour, the previous colours stay");
        return false;
    }
    colorsPallet = std::move(read);
    return true;
}

bool LevelColorPallet::ReadJsonText(std::string_view text, std::string_view what) {
    auto parsed = engine::json::Parse(text, what);
    // Text that fails to parse returns false before the colours are touched.
    return parsed && ReadJsonOver(*parsed);
}
