/*
 * Runs a countdown held as separate hours, minutes and seconds. StartDailyTimer fills them from
 * TimeManagement, ticks at once and schedules a repeating Tick, which borrows from the larger
 * units, hands out the text and reports expiry. The clock is read only at the start; after that
 * the count depends on the ticks alone.
 */
#include "wheel/PelmorDailyTimerBehaviour.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "wheel/TimeManagement.h"

namespace PelmorGames {
namespace {
constexpr const char* kTickName = "Tick";
}

PelmorDailyTimerBehaviour& PelmorDailyTimerBehaviour::OnTick(TickCallback callback) {
    _onTick = std::move(callback);
    return *this;
}

PelmorDailyTimerBehaviour& PelmorDailyTimerBehaviour::OnTimerExpiredAndNewDayAhead(ExpiredCallback callback) {
    _onTimerExpiredAndNewDayAhead = std::move(callback);
    return *this;
}

void PelmorDailyTimerBehaviour::StartDailyTimer() {
    // Ends a running repeat before the fields are refilled, so ticks of the old count do not eat
    // into the new one.
    StopTimer();
    const auto left = TimeManagement::TimeLeftBeforeMidnight(false).count();
    // Whole hours, not the hour of the day: at midnight itself 24 hours are left.
    _hours = static_cast<std::int32_t>(left / 3600);
    _minutes = static_cast<std::int32_t>(left / 60 % 60);
    _seconds = static_cast<std::int32_t>(left % 60);
    _once = false;
    // This tick already takes a second off: with 3661 s left the fields hold 01:01:01 and the
    // first text is 01:01:00.
    Tick();
    InvokeRepeating(kTickName, 1.0f, 1.0f, [this] { Tick(); });
}

void PelmorDailyTimerBehaviour::StopTimer() { CancelInvoke(kTickName); }

bool PelmorDailyTimerBehaviour::IsRunning() const { return IsInvoking(kTickName); }

std::string PelmorDailyTimerBehaviour::GetTimerText() const {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", _hours, _minutes, _seconds);
    return text;
}

void PelmorDailyTimerBehaviour::Tick() {
    bool expired = false;
    if (_seconds > 0) {
        --_seconds;
    } else {
        // Borrowing turns 01:00:00 into 00:59:59. At 00:00:00 there is no hour to take, so the
        // fields also wrap to 00:59:59 and this tick, the one after zero, counts as the expiry.
        _seconds = 59;
        if (_minutes > 0) {
            --_minutes;
        } else {
            _minutes = 59;
            if (_hours > 0) --_hours;
            else expired = true;
        }
    }
    if (_onTick) _onTick(GetTimerText());
    if (expired && !_once) {
        // Set before the call, so a callback that restarts the timer keeps the flag
        // StartDailyTimer cleared. Without a restart it silences the later wraps, one an hour.
        _once = true;
        if (_onTimerExpiredAndNewDayAhead) _onTimerExpiredAndNewDayAhead();
    }
}

void PelmorDailyTimerBehaviour::Describe(nlohmann::json& out) const {
    out["timer"] = GetTimerText();
    out["running"] = IsRunning();
}

}  // namespace PelmorGames
