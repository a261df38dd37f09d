#pragma once
// The arcade run ("GameArcadeScene"): generated levels of growing size. A
// completed level reloads the arcade scene, which generates the next one;
// the run's end opens the win popup (the controller's time-out handling),
// whose next button goes home after the very first run and straight into a
// new run afterwards. The generated level is no classic level: it neither
// advances the classic sequence nor takes the place of the unfinished
// classic level in "levelData.json". The title shows the arcade level.
#include "play/modes/PlayMode.h"

class ArcadePlayMode final : public PlayMode {
public:
    // Seconds of the fade back into the arcade scene after a level.
    static constexpr float kReloadSeconds = 0.3f;

    std::string_view Name() const override { return "arcade"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    bool AdvancesClassicLevel() const override { return false; }
    void AfterCompletionAnimation() const override;
    // Home the first time ("CompletedArcadeForTheFirstTime" is then set),
    // a new arcade run every time after.
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    bool TitleShowsArcadeLevel() const override { return true; }
    // The first reminder question and a single rating question belong to the arcade.
    bool AsksAboutRemindersFirst() const override { return true; }
    bool AsksForRatingOnce() const override { return true; }
    // Arcade levels are short: an ad every third.
    int LevelsBeforeInterstitial() const override { return 3; }
    std::string AnalyticsGameMode() const override { return "Arcade"; }
    // Its events carry the run's level.
    int AnalyticsLevelNumber() const override;
};
