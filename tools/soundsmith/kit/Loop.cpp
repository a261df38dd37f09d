/*
 * Runs an effect over two copies of a loop laid end to end and writes the second one back, at the
 * loop's old length.
 */
#include "tools/soundsmith/kit/Loop.h"

namespace soundsmith {

void ProcessAsLoop(Signal& loop, const std::function<void(Signal&)>& process) {
    const std::size_t length = loop.samples.size();
    Signal twice{loop.sampleRate, loop.samples};
    twice.samples.insert(twice.samples.end(), loop.samples.begin(), loop.samples.end());
    process(twice);
    // Padding a shortened result keeps the copy below in range; anything past twice the length is
    // dropped.
    if (twice.samples.size() < 2 * length) twice.samples.resize(2 * length, 0.0f);
    loop.samples.assign(twice.samples.begin() + static_cast<std::ptrdiff_t>(length),
                        twice.samples.begin() + static_cast<std::ptrdiff_t>(2 * length));
}

}  // namespace soundsmith
