// The back key (Escape) on each screen and over each kind of popup.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/ui/Button.h"
#include "home/BackButton.h"
#include "ui/popups/GamePopups.h"
#include "wheelpopup/WheelOfLuckPopup.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"

namespace homescenes {
namespace {

// Drives a running game through simulated back presses, taps and advanced time, then checks which
// popups are open, which scene is active and whether quitting was requested. Back is pressed
// first, and time is advanced before closings and scene changes are checked, while a new question
// is expected at once. The two empty popup types serve the parameterised popup test, which builds
// prefabs from them by name.
class PlainTestPopup final : public Popup {};

// A popup busy with something (a spinning wheel) refuses the back key itself.
class BusyTestPopup final : public Popup {
public:
    bool ClosesOnBackKey() const override { return false; }
};

// Null both when nothing is open and when the top popup is of another type, so the tests assert on
// it before reading its fields. It looks the popup up again on each call, which matters after a
// press has closed the earlier question.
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
    // Half a second lets the question close before the count is read. The quit flag must still be
    // false then: a second press means no, not yes.
    home.Advance(0.5);
    EXPECT_EQ(home.OpenPopups(), 0u);
    EXPECT_FALSE(engine::Application::Instance().QuitRequested());

    home.Back();
    ASSERT_NE(Question(), nullptr);
    // Only the confirm button may raise the quit flag, so the question is opened a third time and
    // answered with yes.
    Question()->buttonConfirm->Press();
    home.Frames(1);
    EXPECT_TRUE(engine::Application::Instance().QuitRequested());
}

class BackKeyInALevel : public ::testing::TestWithParam<const char*> {};

TEST_P(BackKeyInALevel, AsksOnceAndItsYesLeavesHome) {
    HomeSceneFixture game({}, [] {
        // The questions a first visit asks are not part of this.
        auto& prefs = engine::Preferences::Shared();
        // With these flags set the level opens without popups, which the assertion on zero below
        // relies on; an extra popup would upset every later count.
        prefs.SetInt(ConstantsPlayerPrefs::SHOWED_NOTIFICATION_POPUP_FIRST_TIME, 1);
        prefs.SetInt(ConstantsPlayerPrefs::CANT_SHOW_NOTIFICATION, 1);
        prefs.SetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED, 1);
    });
    game.Open(GetParam());
    game.Advance(1.0);
    ASSERT_EQ(game.OpenPopups(), 0u);
    game.Back();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->TagGeneric(), "PopupBackHome");
    // Here the yes sits on the undo button, unlike the quit question, where the confirm button
    // leaves. The tap further down therefore goes to buttonUndo.
    EXPECT_EQ(Question()->TextButtonUndo(), "Yes");
    EXPECT_EQ(game.OpenPopups(), 1u) << "the level's own button does not ask a second time";

    // A second press closes the open question, the player stays.
    game.Back();
    game.Advance(0.5);
    EXPECT_EQ(game.OpenPopups(), 0u);
    EXPECT_EQ(game.ActiveScene(), GetParam());

    game.Back();
    ASSERT_NE(Question(), nullptr);
    ASSERT_TRUE(game.Tap(Question()->buttonUndo->gameObject().Path()));
    // Long enough for the scene change and its fade, so a TransitionCanvas still found afterwards
    // means a fade was left behind.
    game.Advance(1.5);
    EXPECT_EQ(game.ActiveScene(), "HomeScene");
    EXPECT_EQ(engine::GameObject::Find("TransitionCanvas"), nullptr) << "one fade, over";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackKeyInALevel, ::testing::Values("GameScene", "GameArcadeScene", "TutorialScene"));

TEST(BackKeyOnAList, GoesStraightHome) {
    HomeSceneFixture home;
    // A minimal scene with just a canvas and a BackButton set to GoHome, so the result depends on
    // that action and not on any particular list screen.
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
    // Stacks a second popup on the settings. The first press must bring the count from 2 to 1 with
    // PopupSettings left, the second from 1 to 0.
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
    // The busy popup is always registered here, while the other names get a plain popup only if no
    // prefab exists under that name. The builder takes busy by copy, as it is stored and run
    // later, when the popup is opened.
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
    // Opens the one entry equal to the parameter. A name added to the suite's values but not to
    // kNames opens nothing and fails at the top popup check below.
    for (PopupName n : kNames)
        if (n == name) PopupManager::Instance().OpenPopup(n);
    game.Frames(1);
    ASSERT_EQ(game.TopPopupName(), name);
    game.Back();
    game.Advance(1.0);
    EXPECT_EQ(game.TopPopupName(), name);
    // A count of 1 rules out a question hidden beneath the popup, which the name of the top one
    // alone would not show.
    EXPECT_EQ(game.OpenPopups(), 1u) << "and no question either";
}

INSTANTIATE_TEST_SUITE_P(Popups, BackKeyLeavesAlone,
                         ::testing::Values("PopupVictory", "PopupUnlockCategory", "PopupMultiplayerVictory",
                                           "PopupMatchMaking", "BusyPopup"));

TEST(BackKeyOverTheWheel, WaitsForTheSpinToEnd) {
    HomeSceneFixture home;
    auto* wheel = dynamic_cast<PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup*>(
        PopupManager::Instance().OpenPopup(GamePopups::POPUP_WHEEL_OF_LUCK));
    ASSERT_NE(wheel, nullptr);
    wheel->Configure(3, 3);
    home.Frames(2);
    wheel->Spin();
    home.Frames(2);
    // Makes sure the spin is really under way; otherwise the press below would test an idle wheel.
    ASSERT_FALSE(wheel->ClosesOnBackKey()) << "spinning";
    home.Back();
    home.Advance(0.5);
    EXPECT_EQ(home.TopPopupName(), "WheelOfLuckPopup") << "a spin is not cut short";
    // Must outlast the whole spin, since the next check expects the wheel to accept the back key
    // again.
    home.Advance(15.0);
    ASSERT_TRUE(wheel->ClosesOnBackKey()) << "the spin is over";
    home.Back();
    home.Advance(1.0);
    EXPECT_EQ(home.OpenPopups(), 0u);
}

}  // namespace
}  // namespace homescenes
