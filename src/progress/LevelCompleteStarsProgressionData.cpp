/*
 * Holds the star target for the next gift and grows it by a share of itself. The target stays 0
 * until GetCurrentNumberOfStarsToObtainGift copies the starting point into it, so that call has to
 * come before SetNextNumberOfStars, which would turn 0 into 0. Reading JSON changes only the
 * fields it finds and brings the starting point and the share into range first.
 */
#include "progress/LevelCompleteStarsProgressionData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "progress/Constants.h"
#include "progress/SharedRecordRegistry.h"

LevelCompleteStarsProgressionData& LevelCompleteStarsProgressionData::Shared() {
    static LevelCompleteStarsProgressionData& shared = []() -> LevelCompleteStarsProgressionData& {
        static LevelCompleteStarsProgressionData record;
        // Without the asset the member defaults stand: a start of 100 and a share of 0.25.
        if (auto text = engine::Resources::LoadText(Constants::LEVEL_COMPLETE_STARS_PROGRESSION_DATA_RESOURCE))
            record.ReadJsonText(*text, Constants::LEVEL_COMPLETE_STARS_PROGRESSION_DATA_RESOURCE);
        SharedRecordRegistry::Register(record, SharedInstanceId());
        return record;
    }();
    return shared;
}

std::int32_t LevelCompleteStarsProgressionData::SharedInstanceId() {
    static const std::int32_t id =
        SharedRecordRegistry::InstanceIdFor(Constants::LEVEL_COMPLETE_STARS_PROGRESSION_DATA_RESOURCE);
    return id;
}

std::int32_t LevelCompleteStarsProgressionData::GetCurrentNumberOfStarsToObtainGift() {
    // Started here and not in the constructor, so a starting point read from JSON in the meantime
    // is the one used.
    if (_currentValue == 0) _currentValue = _startProgressioneStartingPoint;
    return _currentValue;
}

void LevelCompleteStarsProgressionData::SetNextNumberOfStars() {
    // In single precision, as the targets have always been computed.
    const float current = static_cast<float>(_currentValue);
    // With a share of 0.25, 125 gives 156.25 and so 156, and 195 gives 243.75 and so 243. The
    // fraction is lost at each step and not carried on. A target of 3 gives 3.75 and stays at 3.
    const float next = std::trunc(current * k_incrementPercentage + current);
    // The largest int32 has no exact float and rounds up to 2147483648. Comparing with >=
    // therefore catches every value too large for the cast below, which would be undefined.
    constexpr float kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    _currentValue = next >= kMax ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(next);
}

nlohmann::ordered_json LevelCompleteStarsProgressionData::ToJson() const {
    nlohmann::ordered_json out;
    out["_startProgressioneStartingPoint"] = _startProgressioneStartingPoint;
    out["k_incrementPercentage"] = engine::JsonFloat(k_incrementPercentage);
    out["_currentValue"] = _currentValue;
    return out;
}

bool LevelCompleteStarsProgressionData::ReadJsonOver(const nlohmann::json& object) {
    if (!object.is_object()) {
        engine::Log::Warning(std::string("stars progression: expected an object, found ") + object.type_name());
        return false;
    }
    engine::json::FieldReader reader(object, "stars progression");
    // Read into a local first, so the member only ever receives the corrected value: -5 is stored
    // as 1.
    std::int32_t start = _startProgressioneStartingPoint;
    if (reader.Int32("_startProgressioneStartingPoint", start)) {
        // A target of 0 stars would hand out a gift on every level.
        if (start < 1) engine::Log::Warning("stars progression: starting target " + std::to_string(start) + " raised to 1");
        _startProgressioneStartingPoint = std::max(start, 1);
    }
    float share = k_incrementPercentage;
    if (reader.Float("k_incrementPercentage", share)) {
        // A share of 1.5 becomes 1, which doubles the target each time; a negative one becomes 0,
        // which keeps it level.
        const float clamped = std::clamp(share, kMinIncrementPercentage, kMaxIncrementPercentage);
        if (clamped != share)
            engine::Log::Warning("stars progression: growth " + std::to_string(share) + " clamped to " +
                                 std::to_string(clamped));
        k_incrementPercentage = clamped;
    }
    // A value of 0 here means the progression starts at the next request for the target.
    reader.Int32("_currentValue", _currentValue);
    return true;
}

bool LevelCompleteStarsProgressionData::ReadJsonText(std::string_view text, std::string_view what) {
    std::optional<nlohmann::json> parsed = engine::json::Parse(text, what);
    // Text that does not parse ends here with false, and the record is left as it was.
    return parsed && ReadJsonOver(*parsed);
}
