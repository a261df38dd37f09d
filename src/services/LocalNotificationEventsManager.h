#pragma once
// The answer to a notification-permission request, on platforms that ask one.
#include <functional>

#include "engine/events/Event.h"

class LocalNotificationEventsManager {
public:
    LocalNotificationEventsManager() = delete;

    using OnAuthorizationRequestCompleted = std::function<void(bool accepted)>;
    static engine::Event<bool> OnAuthorizationRequestCompletedEvent;
    static void AuthorizationRequestCompleted(bool accepted);
};
