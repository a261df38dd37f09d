#pragma once
// The wheel-of-luck spins left today. The first read on a later day than the
// one the day clock saved refills them to six, once per day however often
// it is read; they are held for the process only.
#include <cstdint>
#include <optional>

#include "engine/events/Event.h"

class WheelSpins {
public:
    static constexpr std::int32_t kSpinsPerDay = 6;

    WheelSpins() = default;
    WheelSpins(const WheelSpins&) = delete;
    WheelSpins& operator=(const WheelSpins&) = delete;

    // Raised with the new count after every change, a refill included.
    engine::Event<std::int32_t> OnWheelAvailableValueChanged;

    std::int32_t WheelNumberOfIterationLeft();
    void SetWheelNumberOfIterationLeft(std::int32_t value);

private:
    std::int32_t _wheelNumberOfIterationLeft = kSpinsPerDay;
    std::optional<std::int64_t> refilledOnDay_;  // the day the spins were last refilled
};
