#pragma once
// Keeps the day clock's reference day current: today is saved as the day of
// the last save (TimeManagement::SaveCurrentDay) whenever the game goes to
// the background, loses focus or quits, and whenever UpdateTime() is called.
// So "a day has passed" means a day after the one on which the game was last
// left, not after the day of installation; the wheel's daily refill and the
// notification prompt count from it.
//
// One instance per process, on its own persistent object (Instance()); the
// launch sequence creates it.
#include "engine/events/Event.h"
#include "engine/core/Singleton.h"

class CurrentDaySaver : public engine::Singleton<CurrentDaySaver> {
public:
    // Saves today now.
    void UpdateTime();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Subscription onQuit_;
};
