#pragma once
// A countdown to the next midnight (UTC) that ticks once a second and hands
// its text ("07:05:09") to whoever shows it. When it reaches zero it reports
// the new day once and goes on counting down from 00:59:59.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace PelmorGames {

class PelmorDailyTimerBehaviour : public engine::Component {
public:
    using TickCallback = std::function<void(const std::string&)>;
    using ExpiredCallback = std::function<void()>;

    // Each sets the single callback of its kind; chainable.
    PelmorDailyTimerBehaviour& OnTick(TickCallback callback);
    PelmorDailyTimerBehaviour& OnTimerExpiredAndNewDayAhead(ExpiredCallback callback);

    // Counts down from the time left before midnight: one tick now, then one a second.
    // Starting again restarts the count (and the expiry report).
    void StartDailyTimer();
    // Stops the ticks; destroying the component stops them too.
    void StopTimer();
    bool IsRunning() const;

    // Hours, minutes and seconds, at least two digits each, joined by ":".
    std::string GetTimerText() const;

    std::int32_t Hours() const { return _hours; }
    std::int32_t Minutes() const { return _minutes; }
    std::int32_t Seconds() const { return _seconds; }

    // One step of the countdown (run by the timer; public for the automation).
    void Tick();

    void Describe(nlohmann::json& out) const override;

private:
    std::int32_t _hours = 0;
    std::int32_t _minutes = 0;
    std::int32_t _seconds = 0;
    bool _once = false;
    TickCallback _onTick;
    ExpiredCallback _onTimerExpiredAndNewDayAhead;
};

}  // namespace PelmorGames
