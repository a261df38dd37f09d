#pragma once
#include "tools/soundsmith/kit/Signal.h"

namespace soundsmith::music {

// The calm background loop: whole bars, every tail wrapped to the start, so it repeats seamlessly.
Signal MainMusic();

}  // namespace soundsmith::music
