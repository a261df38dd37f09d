/*
 * Holds the look of a level's grid: letter sizes by column count, the bar palette and the
 * background colour. Construction sets defaults and loads the shared palette, then Load reads the
 * asset over them and registers the record. JSON fields are applied one by one, so a missing or
 * unusable one keeps its current value. The palette is not owned; it is written as an instance id
 * and resolved through SharedRecordRegistry when read back.
 */
#include "grid/LevelUIConfiguration.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "grid/LevelColorPallet.h"
#include "progress/Constants.h"
#include "progress/SharedRecordRegistry.h"

namespace {

// About 60% of a square cell of a 1000-unit grid (16 padding, 8 spacing), so a
// wide letter such as W keeps clear of its cell's edges.
constexpr LevelUIConfiguration::FontSize kDefaultSizes[] = {{5, 104}, {6, 90}, {7, 78}, {8, 68},
                                                            {9, 62},  {10, 56}, {11, 50}, {12, 46}};
constexpr engine::Color kDefaultBackground{1, 1, 1, 1};

// Keeps the order of the usable entries, which matters because GetFontSize falls back on the last
// one. An entry needs both numbers above zero, so a size of 0 for 6 columns is skipped.
std::vector<LevelUIConfiguration::FontSize> ReadSizes(const nlohmann::json& list) {
    std::vector<LevelUIConfiguration::FontSize> sizes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        LevelUIConfiguration::FontSize size;
        engine::json::FieldReader reader(entry, "level UI configuration");
        // The object check comes first so that no field is read from an entry that is a plain
        // number or text.
        const bool read = entry.is_object() && reader.Int32("gridColoums", size.gridColoums) &&
                          reader.Int32("fontSize", size.fontSize);
        if (read && size.gridColoums > 0 && size.fontSize > 0) sizes.push_back(size);
        else engine::Log::Warning("level UI configuration: font size entry " + std::to_string(i) + " skipped");
    }
    return sizes;
}

}  // namespace

// Loading the palette here completes its construction before this record's, so at exit the shared
// palette is destroyed after the shared configuration that points to it.
LevelUIConfiguration::LevelUIConfiguration()
    : fontSizes(std::begin(kDefaultSizes), std::end(kDefaultSizes)),
      levelColorPallet(&LevelColorPallet::Load()),
      gridBackgroundColor(kDefaultBackground) {}

LevelUIConfiguration::~LevelUIConfiguration() { SharedRecordRegistry::Unregister(this); }

LevelUIConfiguration& LevelUIConfiguration::Load() {
    static LevelUIConfiguration& shared = []() -> LevelUIConfiguration& {
        // The defaults are already in place at this point, so a missing asset still leaves a
        // complete record.
        static LevelUIConfiguration record;
        if (auto text = engine::Resources::LoadText(Constants::LEVEL_UI_CONFIGURATION_RESOURCE))
            record.ReadJsonText(*text, Constants::LEVEL_UI_CONFIGURATION_RESOURCE);
        SharedRecordRegistry::Register(record, SharedInstanceId());
        return record;
    }();
    return shared;
}

std::int32_t LevelUIConfiguration::SharedInstanceId() {
    static const std::int32_t id = SharedRecordRegistry::InstanceIdFor(Constants::LEVEL_UI_CONFIGURATION_RESOURCE);
    return id;
}

std::int32_t LevelUIConfiguration::GetFontSize(std::int32_t numberOfColoums) const {
    // The first entry with the exact count wins, so a later duplicate has no effect. With the
    // default sizes, 8 columns give 68, while 14 match nothing and take the last entry's 46.
    auto match = std::ranges::find(fontSizes, numberOfColoums, &FontSize::gridColoums);
    if (match != fontSizes.end()) return match->fontSize;
    // The list is never empty once built; the guard only keeps a hand-emptied record safe.
    return fontSizes.empty() ? kDefaultSizes[std::size(kDefaultSizes) - 1].fontSize : fontSizes.back().fontSize;
}

nlohmann::ordered_json LevelUIConfiguration::ToJson() const {
    nlohmann::ordered_json sizes = nlohmann::ordered_json::array();
    for (const FontSize& s : fontSizes) sizes.push_back({{"gridColoums", s.gridColoums}, {"fontSize", s.fontSize}});
    nlohmann::ordered_json out;
    out["fontSizes"] = std::move(sizes);
    // Stores a reference rather than the colours, so the palette's own contents have to be saved
    // separately through its ToJson.
    out["levelColorPallet"] = {{"instanceID", SharedRecordRegistry::IdOf(levelColorPallet)}};
    out["gridBackgroundColor"] = gridBackgroundColor;
    return out;
}

// Returns true for any JSON object, even if none of its fields could be used; false means the
// input was not an object.
bool LevelUIConfiguration::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string("level UI configuration: expected an object, found ") + object.type_name());
        return false;
    }
    if (auto it = object.find("fontSizes"); it != object.end() && !it->is_null()) {
        // A value that is not an array is treated like an empty list, so both end in the same
        // error and keep the old sizes.
        std::vector<FontSize> sizes = it->is_array() ? ReadSizes(*it) : std::vector<FontSize>{};
        if (sizes.empty()) engine::Log::Error("level UI configuration: no usable font size, the previous sizes stay");
        else fontSizes = std::move(sizes);
    }
    engine::json::FieldReader reader(object, "level UI configuration");
    std::int32_t id = SharedRecordRegistry::kNone;
    // Without a readable id the current palette stays. With one, the pointer ends up at the
    // matching record or the shared palette, never at null.
    if (reader.InstanceId("levelColorPallet", id)) {
        // Make sure the one palette is registered before the reference is resolved.
        LevelColorPallet& shared = LevelColorPallet::Load();
        LevelColorPallet* found = SharedRecordRegistry::Find<LevelColorPallet>(id);
        if (!found)
            engine::Log::Warning("level UI configuration: palette " + std::to_string(id) +
                                 " is not loaded, the shared palette is used");
        levelColorPallet = found ? found : &shared;
    }
    if (auto it = object.find("gridBackgroundColor"); it != object.end() && it->is_object()) {
        // Starts from the current colour, so channels that are absent or not numbers keep their
        // value: {"a": 0.5} read over opaque white gives (1, 1, 1, 0.5).
        engine::Color c = gridBackgroundColor;
        for (auto [key, channel] : {std::pair{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}})
            if (auto v = it->find(key); v != it->end() && v->is_number())
                *channel = std::clamp(v->get<float>(), 0.0f, 1.0f);
        gridBackgroundColor = c;
    }
    return true;
}

bool LevelUIConfiguration::ReadJsonText(std::string_view text, std::string_view what) {
    auto parsed = engine::json::Parse(text, what);
    return parsed && ReadJsonOver(*parsed);
}
