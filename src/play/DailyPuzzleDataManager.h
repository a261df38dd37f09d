#pragma once
// Keeps the daily puzzle's progress: the seconds played (while no popup is
// open and the level is not done) and the letter hints asked for.
//
// The day's resume file is written after every word found (off the main
// thread) and when the game is paused, loses focus or the scene is left
// (waited for). On completion the day's calendar stars are recorded at once
// (DailyPuzzleStars: time and hints), the play record is set for the
// calendar, and the resume file is removed. With no puzzle prepared it keeps
// and records nothing and leads back to the calendar.
#include <cstdint>
#include <memory>

#include "calendar/CalendarDate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "play/DailyPuzzleFile.h"

class DailyPuzzleInitializer;
struct PlayContext;

class DailyPuzzleDataManager : public engine::Component {
public:
    static constexpr float kLeaveSeconds = 0.6f;

    std::shared_ptr<const PlayContext> playContext;
    engine::Ref<DailyPuzzleInitializer> initializer;

    const DailyPuzzleProgress& progress() const { return progress_; }
    // The calendar stars of the completed puzzle; 0 before.
    std::int32_t starsEarned() const { return starsEarned_; }

    void Save();
    void UsedDidCompleteLevel();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    const PlayContext& Play();

    CalendarDate date_;
    DailyPuzzleProgress progress_;
    std::int32_t words_ = 0;
    std::int32_t starsEarned_ = 0;
    bool completed_ = false;
    bool ready_ = false;
    engine::Subscriptions subscriptions_;
};
