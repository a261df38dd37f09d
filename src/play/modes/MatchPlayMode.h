#pragma once
// A match against the bot ("MultiplayerScene"). Until the match's own
// controller takes over its ending, a match ends like a classic level (the
// win popup, whose next button plays the classic level), and the shared
// progress keeper counts it as a classic level. What differs already: the
// generated match level never takes the place of the unfinished classic
// level in "levelData.json", and a resumed match's bars are all redrawn in
// the local player's colour.
#include "play/modes/PlayMode.h"

class MatchPlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "match"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    bool AdvancesClassicLevel() const override { return true; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    bool RestoresBarsInPlayerColour() const override { return true; }
    std::string AnalyticsGameMode() const override { return "Multiplayer"; }
    // Its events carry the number of matches played.
    int AnalyticsLevelNumber() const override { return MatchesPlayed(); }
};
