#pragma once
// The classic levels ("GameScene"): a fixed sequence resumed where the
// player left it. The unfinished level lives in "levelData.json", a
// completed level moves the sequence on, the win popup follows the
// completion animation and its next button plays the next level.
#include "play/modes/PlayMode.h"

class ClassicPlayMode final : public PlayMode {
public:
    std::string_view Name() const override { return "classic"; }
    bool KeepsLevelInPlayFile() const override { return true; }
    bool AdvancesClassicLevel() const override { return true; }
    void AfterCompletionAnimation() const override;
    void NextAfterWin() const override;
    std::string LeaveDestination() const override;
};
