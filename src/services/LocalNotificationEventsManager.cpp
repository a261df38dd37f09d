/*
 * Passes the answer to a permission request on to the static event's subscribers.
 */
#include "services/LocalNotificationEventsManager.h"

engine::Event<bool> LocalNotificationEventsManager::OnAuthorizationRequestCompletedEvent;

void LocalNotificationEventsManager::AuthorizationRequestCompleted(bool accepted) {
    OnAuthorizationRequestCompletedEvent.Raise(accepted);
}
