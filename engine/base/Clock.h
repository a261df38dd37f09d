#pragma once
// Wall-clock time in universal and local time. Tests and the automation
// protocol can pin it to a fixed instant or move it forward.
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;                    // 1..366
    int dayOfWeek = 4;                    // 0 = Sunday
};

class Clock {
public:
    // Seconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t NowUnix();
    static DateTime UtcNow();
    static DateTime LocalNow();
    static DateTime ToUtc(std::int64_t unixSeconds);
    static std::int64_t FromUtc(const DateTime& utc);

    // Pins "now" (tests, automation); Unpin returns to the system clock.
    static void Pin(std::int64_t unixSeconds);
    static void Advance(std::int64_t seconds);
    static void Unpin();
    static bool IsPinned();
};

}  // namespace engine
