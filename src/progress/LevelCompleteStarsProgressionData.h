#pragma once
// How many stars the next level-completion gift asks for: a starting target
// that grows by a fixed share after every gift (100, 125, 156, 195, 243 ...).
// One record per process (Shared()), loaded from its built-in asset; it is
// not saved, so the target starts again at every launch.
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class LevelCompleteStarsProgressionData {
public:
    // The range the growth share is authored in; values outside are clamped.
    static constexpr float kMinIncrementPercentage = 0.0f;
    static constexpr float kMaxIncrementPercentage = 1.0f;

    LevelCompleteStarsProgressionData() = default;
    LevelCompleteStarsProgressionData(const LevelCompleteStarsProgressionData&) = delete;
    LevelCompleteStarsProgressionData& operator=(const LevelCompleteStarsProgressionData&) = delete;

    // The process-wide record, read from its asset on first use.
    static LevelCompleteStarsProgressionData& Shared();
    // Its instanceID (see SharedRecordRegistry).
    static std::int32_t SharedInstanceId();

    // Starts the progression on first use, then gives the current target.
    std::int32_t GetCurrentNumberOfStarsToObtainGift();
    // Grows the target by the share, truncated to whole stars.
    void SetNextNumberOfStars();

    std::int32_t _startProgressioneStartingPoint = 100;
    float k_incrementPercentage = 0.25f;
    std::int32_t _currentValue = 0;  // 0: not started

    nlohmann::ordered_json ToJson() const;
    // Reads the keys present; values of the wrong type are logged and skipped.
    // False (logged) when `object` is not an object.
    bool ReadJsonOver(const nlohmann::json& object);
    bool ReadJsonText(std::string_view text, std::string_view what);
};
