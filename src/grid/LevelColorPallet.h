#pragma once
// The colours the selection bars are drawn in. One record per process,
// loaded from its built-in asset; the level UI configuration refers to it.
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

class LevelColorPallet {
public:
    static constexpr const char* kResourcePath = "Level_configurations/LevelColorPallet";

    LevelColorPallet();
    LevelColorPallet(const LevelColorPallet&) = delete;
    LevelColorPallet& operator=(const LevelColorPallet&) = delete;
    ~LevelColorPallet();

    // The process-wide palette, read from its asset on first use. A missing or
    // damaged asset leaves the compiled-in colours (logged).
    static LevelColorPallet& Load();
    // Its instanceID (see SharedRecordRegistry).
    static std::int32_t SharedInstanceId();

    std::vector<engine::Color> colorsPallet;

    // {"colorsPallet": [{"r","g","b","a"}, ...]}
    nlohmann::ordered_json ToJson() const;
    // An array under "colorsPallet" replaces the list; colours are clamped to
    // 0..1, unusable entries are logged and skipped, and a list left empty is
    // refused so the bars always have a colour. False when nothing was read.
    bool ReadJsonOver(const nlohmann::json& object);
    bool ReadJsonText(std::string_view text, std::string_view what);
};
