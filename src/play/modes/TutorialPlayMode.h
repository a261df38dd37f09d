#pragma once
// The arcade's introduction ("TutorialScene"): one scripted level. Its end
// marks the tutorial done ("TutorialCompleted" = 1) and goes on into the
// arcade; the win popup's next button leads there too. The tutorial level
// never takes the place of the unfinished classic level in "levelData.json";
// a progress keeper in the scene still counts its completion as a classic
// level, as it always has.
#include "play/modes/PlayMode.h"

class TutorialPlayMode final : public PlayMode {
public:
    // Seconds of the fade from the finished tutorial into the arcade.
    static constexpr float kToArcadeSeconds = 1.0f;

    std::string_view Name() const override { return "tutorial"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    bool AdvancesClassicLevel() const override { return true; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    // Reported as its scene always was: a "Normal" level numbered by the matches
    // played (neither the classic nor the arcade count is the tutorial's).
    int AnalyticsLevelNumber() const override { return MatchesPlayed(); }
};
