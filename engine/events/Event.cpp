/*
 * Numbers subscriptions from one atomic counter shared by all events, starting at 1.
 */
#include "engine/events/Event.h"

#include <atomic>

namespace engine::detail {

HandlerId NextHandlerId() {
    static std::atomic<HandlerId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::detail
