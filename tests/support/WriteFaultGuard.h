#pragma once
// Plans a write fault for the scope of a test and clears it afterwards, even
// when the test fails half-way.
#include <optional>

#include "engine/storage/FileIO.h"

namespace testsupport {

struct FaultGuard {
    explicit FaultGuard(engine::WriteFaultPlan plan) { engine::SetWriteFaultForTesting(plan); }
    ~FaultGuard() { engine::SetWriteFaultForTesting(std::nullopt); }
    FaultGuard(const FaultGuard&) = delete;
    FaultGuard& operator=(const FaultGuard&) = delete;
};

}  // namespace testsupport
