#pragma once
// The daily puzzle ("DailyPuzzleScene"): the generated puzzle of a calendar
// day. It keeps its own resume file (named from its date) and leaves the
// classic level in "levelData.json" and the classic sequence alone; the win
// popup's next button and the back question both lead to the calendar.
#include "play/modes/PlayMode.h"

class DailyPlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "daily"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    bool AdvancesClassicLevel() const override { return false; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    bool WinSubtitleShowsLevelTitle() const override { return true; }
    // Its completions are told apart from the classic levels'.
    std::string AnalyticsGameMode() const override { return "Daily"; }
    // Its events carry the day played as the number yyyymmdd.
    int AnalyticsLevelNumber() const override;
};
