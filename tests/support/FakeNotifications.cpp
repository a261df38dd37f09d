/*
 * Shares one call record between the installed platform and the test, so it outlives the fake's
 * replacement.
 */
#include "support/FakeNotifications.h"

#include "services/LocalNotificationManager.h"

namespace testsupport {

std::shared_ptr<FakeNotifications::Calls> FakeNotifications::Install() {
    auto calls = std::make_shared<Calls>();
    LocalNotificationManager::Use(std::make_unique<FakeNotifications>(calls));
    return calls;
}

}  // namespace testsupport
