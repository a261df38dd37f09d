#pragma once
// The wheel-of-luck spins left today. The first read on a later day than the
// one the day clock saved refills them to six, once per day however often
// it is read. Held in memory; the shared record also keeps them in the
// preferences (KeepInPreferences), so relaunching the game the same day
// does not hand out a fresh day of spins, a free one among them.
#include <cstdint>
#include <optional>

#include "engine/events/Event.h"

class WheelSpins {
public:
    static constexpr std::int32_t kSpinsPerDay = 6;
    // Days are counted since 1970 (UTC).
    static constexpr const char* K_SPINS_LEFT = "WheelSpinsLeft";
    static constexpr const char* K_SPINS_DAY = "WheelSpinsDay";         // the day the count was written
    static constexpr const char* K_REFILL_DAY = "WheelSpinsRefillDay";  // the day of the last refill

    WheelSpins() = default;
    WheelSpins(const WheelSpins&) = delete;
    WheelSpins& operator=(const WheelSpins&) = delete;

    // Raised with the new count after every change, a refill included.
    engine::Event<std::int32_t> OnWheelAvailableValueChanged;

    std::int32_t WheelNumberOfIterationLeft();
    void SetWheelNumberOfIterationLeft(std::int32_t value);

    // Reads back what an earlier run of the same day left (a count written on
    // another day is no longer today's) and writes every change from now on.
    void KeepInPreferences();

private:
    void Store() const;

    bool kept_ = false;
    std::int32_t _wheelNumberOfIterationLeft = kSpinsPerDay;
    std::optional<std::int64_t> refilledOnDay_;  // the day the spins were last refilled
};
