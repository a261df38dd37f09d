#pragma once
// A match against the bot ("MultiplayerScene"). The match's own controller
// decides what follows its completion (the result popup or a new offer), so
// the answers below about the win popup only serve a scene without it. The
// generated match level never takes the place of the unfinished classic
// level in "levelData.json", and a finished match is no step of the classic
// sequence: the scene's saving writes "gamedata.json" alone.
#include "play/modes/PlayMode.h"

class MatchPlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "match"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    bool AdvancesClassicLevel() const override { return false; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    bool RestoresBarsInPlayerColour() const override { return true; }
    bool PlaysMatch() const override { return true; }
    std::string AnalyticsGameMode() const override { return "Multiplayer"; }
    // Its events carry the number of matches played.
    int AnalyticsLevelNumber() const override { return MatchesPlayed(); }
};
