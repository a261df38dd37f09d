// Compliments on the real "GameScene", through real drags: quick finds
// praise the second and the third word, a touch on the table clears the
// praise, and the level's later words get none.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "locale/LocalisationManager.h"

namespace scenesplay {
namespace {

constexpr const char* kCompliment = "Canvas/SafeArea/GridArea/GridPanel/Compliment/Label";

std::string Localised(const char* key) { return LocalisationManager::GetLocalisedText(key); }

TEST(Compliments, QuickFindsArePraisedAndATouchClearsThePraise) {
    GameSceneFixture game;  // level 1: RAT, PAW, CAT, DOG
    const std::vector<LevelWord> listed = game.ListedWords();
    ASSERT_EQ(listed.size(), 4u);
    const std::set<std::string> pair = {Localised("comp_combo_01"), Localised("comp_combo_02"), Localised("comp_combo_03")};

    game.Drag(listed[0]);
    EXPECT_EQ(game.Text(kCompliment), "");
    game.Drag(listed[1]);
    EXPECT_TRUE(pair.contains(game.Text(kCompliment))) << game.Text(kCompliment);
    game.Drag(listed[2]);
    EXPECT_EQ(game.Text(kCompliment), Localised("comp_combo_04"));

    // A new touch on the table clears it before its 2 s are up.
    engine::GameObject* cell = game.CellObject(listed[3].CoordinatesdInGrid.front());
    ASSERT_NE(cell, nullptr);
    engine::Input::InjectTouch(engine::TouchPhase::Began, engine::ui::ScreenCenter(*cell));
    game.Frames(1);
    EXPECT_EQ(game.Text(kCompliment), "");
    engine::Input::InjectTouch(engine::TouchPhase::Ended, engine::ui::ScreenCenter(*cell));
    game.Frames(1);

    // A fourth quick word is no combo.
    game.Drag(listed[3]);
    EXPECT_EQ(game.Text(kCompliment), "");
}

}  // namespace
}  // namespace scenesplay
