#pragma once
// On the home screen: once the player said yes to reminders, every start of
// the screen schedules tomorrow's 10:00 reminder again, replacing the pending one.
#include "engine/core/Component.h"

class GameNotificationManager final : public engine::Component {
public:
    static void SendNotification();

protected:
    void Start() override;
};
