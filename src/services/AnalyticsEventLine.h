#pragma once
// The stored and posted form of one event, a single line of JSON:
//   {"event":"player_complete_level","params":{"game_mode":"Normal","level_num":12},"time":1718000000}
// Parameters appear in key order. Text that is not valid UTF-8 is kept with
// replacement characters rather than failing the event.
#include <cstdint>
#include <string>

#include "services/AnalyticsService.h"

std::string AnalyticsEventLine(const std::string& name, const AnalyticsParams& params, std::int64_t unixSeconds);
