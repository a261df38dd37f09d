#pragma once
// Plays a pressed day: today, or an earlier day with fewer than three stars,
// opens that day's puzzle. A day with three stars is only selected. One
// press starts one puzzle: later presses while the screen fades are ignored.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class CalendarDataLoader;
class Day;
class Month;

class CalendarDayPlayer : public engine::Component {
public:
    static constexpr float kTransitionSeconds = 0.6f;

    engine::Ref<CalendarDataLoader> loader;
    // The scene of the daily puzzle.
    std::string puzzleScene;

    // Whether the day of the month shown can be played now.
    bool CanPlay(const Day& day) const;
    void UserDidSelectDay(const Day& day);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Month* _month = nullptr;
    bool starting_ = false;
    engine::Subscription onSelect_;
};
