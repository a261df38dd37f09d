#pragma once
// Running effects over a loop so that what rings past the end is heard at the start.
#include <functional>

#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith {

// Feeds `process` the loop twice in a row and keeps the second pass: filter state and reverb
// tails left by the end carry over into the start, so the loop joins without a seam.
// `process` must not change the length.
void ProcessAsLoop(Signal& loop, const std::function<void(Signal&)>& process);

}  // namespace soundsmith
