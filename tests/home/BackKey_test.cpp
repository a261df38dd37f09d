// The back key (Escape) on each screen and over each kind of popup.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/ui/Button.h"
#include "home/BackButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"

namespace homescenes {
namespace {

class PlainTestPopup final : public Popup {};

// A popup busy with something (a spinning wheel) refuses the back key itself.
class BusyTestPopup final : public Popup {
public:
    bool ClosesOnBackKey() const override { return false; }
};

PopupGeneric* Question() { return dynamic_cast<PopupGeneric*>(HomeSceneFixture::TopPopup()); }

TEST(BackKeyOnTheHomeScreen, AsksBeforeQuittingAndASecondPressCloses) {
    HomeSceneFixture home;
    home.Back();
    PopupGeneric* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->TagGeneric(), "PopupQuit");
    EXPECT_EQ(question->textTitle->text(), "Quit the game?");
    EXPECT_EQ(question->textDescription->text(), "Come back soon: new words are waiting for you!");
    EXPECT_FALSE(question->tween) << "no opening animation";
    EXPECT_EQ(home.OpenPopups(), 1u) << "one question per press";

    home.Back();
    home.Advance(0.5);
    EXPECT_EQ(home.OpenPopups(), 0u);
    EXPECT_FALSE(engine::Application::Instance().QuitRequested());

    home.Back();
    ASSERT_NE(Question(), nullptr);
    Question()->buttonConfirm->Press();
    home.Frames(1);
    EXPECT_TRUE(engine::Application::Instance().QuitRequested());
}

TEST(BackKeyInALevel, AsksOnceAndItsYesLeavesHome) {
    HomeSceneFixture game;
    game.Open("GameScene");
    game.Back();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->TagGeneric(), "PopupBackHome");
    EXPECT_EQ(Question()->TextButtonUndo(), "Yes");
    EXPECT_EQ(game.OpenPopups(), 1u) << "the level's own button does not ask a second time";

    // A second press closes the open question, the player stays.
    game.Back();
    game.Advance(0.5);
    EXPECT_EQ(game.OpenPopups(), 0u);
    EXPECT_EQ(game.ActiveScene(), "GameScene");

    game.Back();
    ASSERT_NE(Question(), nullptr);
    ASSERT_TRUE(game.Tap(Question()->buttonUndo->gameObject().Path()));
    game.Advance(1.5);
    EXPECT_EQ(game.ActiveScene(), "HomeScene");
}

TEST(BackKeyOnAList, GoesStraightHome) {
    HomeSceneFixture home;
    engine::SceneManager::Instance().Register("BackToHomeList", [](engine::Scene& s) {
        s.CreateObject("Canvas");
        s.CreateObject("Managers").AddComponent<BackButton>().action = BackButton::Action::GoHome;
    });
    home.Open("BackToHomeList");
    home.Back();
    EXPECT_EQ(home.OpenPopups(), 0u) << "no question";
    home.Advance(1.5);
    EXPECT_EQ(home.ActiveScene(), "HomeScene");
}

TEST(BackKeyOverPopups, ClosesTheTopOneOnly) {
    HomeSceneFixture home;
    ASSERT_TRUE(home.Tap(kGear));
    home.Advance(1.0);
    PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC);
    home.Frames(1);
    ASSERT_EQ(home.OpenPopups(), 2u);
    home.Back();
    home.Advance(1.0);
    EXPECT_EQ(home.OpenPopups(), 1u);
    EXPECT_EQ(home.TopPopupName(), "PopupSettings");
    home.Back();
    home.Advance(1.0);
    EXPECT_EQ(home.OpenPopups(), 0u);
}

class BackKeyLeavesAlone : public ::testing::TestWithParam<const char*> {};

TEST_P(BackKeyLeavesAlone, PopupsThatMustNotBeCutShort) {
    HomeSceneFixture game;
    const std::string name = GetParam();
    const bool busy = name == "BusyPopup";
    if (busy || !engine::Prefabs::Has("Popup/" + name))
        engine::Prefabs::Register("Popup/" + name, [busy](engine::GameObject& root) {
            if (busy) root.AddComponent<BusyTestPopup>();
            else root.AddComponent<PlainTestPopup>();
        });
    game.Open("GameScene");
    // The names are known only at run time here; the manager opens what the test registered.
    static constexpr PopupName kNames[] = {PopupName{"PopupVictory"}, PopupName{"PopupUnlockCategory"},
                                           PopupName{"PopupMultiplayerVictory"}, PopupName{"PopupMatchMaking"},
                                           PopupName{"BusyPopup"}};
    for (PopupName n : kNames)
        if (n == name) PopupManager::Instance().OpenPopup(n);
    game.Frames(1);
    ASSERT_EQ(game.TopPopupName(), name);
    game.Back();
    game.Advance(1.0);
    EXPECT_EQ(game.TopPopupName(), name);
    EXPECT_EQ(game.OpenPopups(), 1u) << "and no question either";
}

INSTANTIATE_TEST_SUITE_P(Popups, BackKeyLeavesAlone,
                         ::testing::Values("PopupVictory", "PopupUnlockCategory", "PopupMultiplayerVictory",
                                           "PopupMatchMaking", "BusyPopup"));

}  // namespace
}  // namespace homescenes
