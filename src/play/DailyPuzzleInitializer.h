#pragma once
// Prepares the daily puzzle of "DailyPuzzleScene" when created (the scene's
// first component, so the level is in place before anything else wakes):
// the day chosen in the calendar, or today; its half-done puzzle resumed
// from the day's own file, or generated afresh from the date. When no puzzle
// can be made (no dictionary), nothing is prepared and the scene goes back.
#include <memory>

#include "calendar/CalendarDate.h"
#include "engine/core/Component.h"
#include "play/DailyPuzzleFile.h"

struct PlayContext;

class DailyPuzzleInitializer : public engine::Component {
public:
    std::shared_ptr<const PlayContext> playContext;

    const CalendarDate& date() const { return date_; }
    const DailyPuzzleProgress& progress() const { return progress_; }
    bool resumed() const { return resumed_; }
    // A puzzle is in place (resumed or generated); false when none could be made.
    bool prepared() const { return prepared_; }

    void PrepareDailyPuzzle();

protected:
    void Awake() override;

private:
    CalendarDate date_;
    DailyPuzzleProgress progress_;
    bool resumed_ = false;
    bool prepared_ = false;
};
