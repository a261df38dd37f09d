#pragma once
// A themed category's levels ("GameCategoryScene"): the win popup follows
// the completion animation, its next button plays the category's next
// level, leaving goes back to the category list and the level number is the
// category's own.
//
// The records are answered as the shared progress keeper has always treated
// this scene: a completed level also counts as a classic one and the level
// is written to "levelData.json". The category's own keeper replaces both
// (it advances the category and writes the category's file).
#include "play/modes/PlayMode.h"

class CategoryPlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "category"; }
    bool KeepsLevelInPlayFile() const override { return true; }
    bool AdvancesClassicLevel() const override { return true; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
    bool NumberShowsCategoryLevel() const override { return true; }
};
