#pragma once
// How the letter grid looks: the letter size for each column count, the
// palette of the selection bars and the grid's background colour. One record
// per process, loaded from "Level_configurations/LevelUIConfiguration".
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

class LevelColorPallet;

class LevelUIConfiguration {
public:
    struct FontSize {
        std::int32_t gridColoums = 0;
        std::int32_t fontSize = 0;
        bool operator==(const FontSize&) const = default;
    };

    LevelUIConfiguration();
    LevelUIConfiguration(const LevelUIConfiguration&) = delete;
    LevelUIConfiguration& operator=(const LevelUIConfiguration&) = delete;
    ~LevelUIConfiguration();

    // The process-wide record, read from its asset on first use; a missing or
    // damaged asset leaves the compiled-in values (logged).
    static LevelUIConfiguration& Load();
    static std::int32_t SharedInstanceId();

    // The size of the first entry for this column count; the last entry's
    // size when none matches.
    std::int32_t GetFontSize(std::int32_t numberOfColoums) const;

    std::vector<FontSize> fontSizes;             // never empty
    LevelColorPallet* levelColorPallet = nullptr;  // the shared palette; never null
    engine::Color gridBackgroundColor;

    // {"fontSizes": [{"gridColoums","fontSize"}...], "levelColorPallet": {"instanceID"}, "gridBackgroundColor": {...}}
    nlohmann::ordered_json ToJson() const;
    // Reads the keys present. Entries without a positive column count and size
    // are skipped and an empty list is refused (the old sizes stay); a palette
    // reference that names no loaded palette keeps the shared one. All logged.
    bool ReadJsonOver(const nlohmann::json& object);
    bool ReadJsonText(std::string_view text, std::string_view what);
};
