/*
 * Answers the current time from the system clock, or from a pinned value held in two process-wide
 * atomics. UtcNow and LocalNow both go through NowUnix, so a pin moves them together.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {
std::atomic<bool> g_pinned{false};
std::atomic<std::int64_t> g_pinnedSeconds{0};

// std::tm counts years from 1900 and months and days of the year from 0: 1 January 2024 arrives
// with tm_year 124, tm_mon 0 and tm_yday 0.
DateTime FromTm(const std::tm& tm) {
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfYear = tm.tm_yday + 1;
    d.dayOfWeek = tm.tm_wday;
    return d;
}
}  // namespace

std::int64_t Clock::NowUnix() {
    if (g_pinned) return g_pinnedSeconds;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Clock::ToUtc(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FromTm(tm);
}

// Ignores dayOfYear and dayOfWeek. timegm carries out-of-range fields over, so month 13 becomes
// January of the next year.
std::int64_t Clock::FromUtc(const DateTime& utc) {
    std::tm tm{};
    tm.tm_year = utc.year - 1900;
    tm.tm_mon = utc.month - 1;
    tm.tm_mday = utc.day;
    tm.tm_hour = utc.hour;
    tm.tm_min = utc.minute;
    tm.tm_sec = utc.second;
    return static_cast<std::int64_t>(timegm(&tm));
}

DateTime Clock::UtcNow() { return ToUtc(NowUnix()); }

DateTime Clock::LocalNow() {
    std::time_t t = static_cast<std::time_t>(NowUnix());
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm);
}

void Clock::Pin(std::int64_t unixSeconds) {
    // Seconds first, flag second: a thread that sees the flag must not read the old value.
    g_pinnedSeconds = unixSeconds;
    g_pinned = true;
}
void Clock::Advance(std::int64_t seconds) {
    // A running clock is first frozen at the present, so time stands still between later calls.
    if (!g_pinned) Pin(NowUnix());
    g_pinnedSeconds += seconds;
}
void Clock::Unpin() { g_pinned = false; }
bool Clock::IsPinned() { return g_pinned; }

}  // namespace engine
