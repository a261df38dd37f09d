#pragma once
// A themed category's levels ("GameCategoryScene"): the win popup follows
// the completion animation, its next button plays the category's next
// level (or, once every level of the category has been completed, shows the
// "CategoryCompleted" message with the category's icon), leaving goes back
// to the category list and the level number is the category's own. A category level never takes the place of the unfinished
// classic level in "levelData.json".
//
// The shared progress keeper still counts a completed category level as a
// classic one, as it always has; the category's own keeper replaces it (it
// advances the category and writes the category's file).
#include "play/modes/PlayMode.h"

class CategoryPlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "category"; }
    bool KeepsLevelInPlayFile() const override { return false; }
    bool AdvancesClassicLevel() const override { return true; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    bool NumberShowsCategoryLevel() const override { return true; }
    // Its events carry the category's level position.
    int AnalyticsLevelNumber() const override;
};
