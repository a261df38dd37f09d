// The home screen: which modes are open for which player, the new-mode
// badges, the labels, and where each button leads, driven by real taps.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/HomeNavigation.h"
#include "progress/ArcadeGameData.h"
#include "progress/ClassicProgress.h"
#include "progress/ModesProgress.h"
#include "progress/PlayerWallet.h"
#include "settings/PelmorUtility.h"
#include "support/LogCapture.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupGeneric.h"

namespace homescenes {
namespace {

using Keys = ConstantsPlayerPrefs;

// Sets up a player's records, opens the real home screen and checks what that player sees and
// where each button leads. A Player describes the saved state, and Prepare writes it inside the
// fixture's preparation step, before the scene loads. The tables of cases then drive one test body
// each for locks, button presses and badges. Single tests cover a scene that does not exist, the
// settings, the labels, and the reset of an arcade run.
struct Player {
    bool playedArcade = false;
    int levelsCompleted = 1;  // the record's counter: the next level to play
};

// The arcade preference is written only when it is true, so a new player has no such key at all,
// as on a first start.
void Prepare(const Player& p) {
    if (p.playedArcade) engine::Preferences::Shared().SetInt(Keys::PLAYED_ARCADE_MODE, 1);
    GameData::Shared().Classic().SetLevelsCompleted(p.levelsCompleted);
}

// --- what is open ---

struct UnlockCase {
    const char* name;
    LangCode language;
    Player player;
    bool classicLocked, matchLocked;
    // Presence and lock are separate because an English player has no categories button, which
    // differs from having a locked one.
    bool categoriesThere, categoriesLocked;
};

class HomeUnlockOrder : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(HomeUnlockOrder, LocksFollowTheRecords) {
    const UnlockCase& c = GetParam();
    // The records must be in place before the scene opens, so they are written in the preparation
    // callback and not after construction.
    HomeSceneFixture home({.language = c.language}, [&] { Prepare(c.player); });
    EXPECT_FALSE(home.Find(std::string(kArcade) + "/Lock")) << "arcade is never locked";
    EXPECT_EQ(home.Find(std::string(kClassic) + "/Lock") != nullptr, c.classicLocked);
    EXPECT_EQ(home.Find(std::string(kMatch) + "/Lock") != nullptr, c.matchLocked);
    // Without the button, the lookup of its lock would also find nothing and pass for "unlocked",
    // so presence is settled first.
    ASSERT_EQ(home.Find(kCategories) != nullptr, c.categoriesThere);
    if (c.categoriesThere) {
        EXPECT_EQ(home.Find(std::string(kCategories) + "/Lock") != nullptr, c.categoriesLocked);
    }
}

// The categories lock turns on the counter: an Italian player at 3 still sees it and at 4 does
// not. An English player at 4 has no categories button. Classic and match open together after one
// arcade game, even with the counter at 1.
INSTANTIATE_TEST_SUITE_P(
    Players, HomeUnlockOrder,
    ::testing::Values(UnlockCase{"NewPlayer", LangCode::EN, {}, true, true, false, false},
                      UnlockCase{"NewPlayerItalian", LangCode::IT, {}, true, true, true, true},
                      UnlockCase{"AfterArcade", LangCode::EN, {true, 1}, false, false, false, false},
                      UnlockCase{"LevelThreeItalian", LangCode::IT, {true, 3}, false, false, true, true},
                      UnlockCase{"LevelFourItalian", LangCode::IT, {true, 4}, false, false, true, false},
                      UnlockCase{"LevelFourEnglish", LangCode::EN, {true, 4}, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- where the buttons lead ---

struct PressCase {
    const char* name;
    const char* button;
    LangCode language;
    Player player;
    // Zero leaves the preference unset; other values are stored as given, so 2 can show that the
    // flag is not compared with 1.
    int tutorialCompleted;
    const char* scene;  // the scene after the fade; empty: the locked-mode message instead
    const char* message;  // the message's text when locked
};

class HomeButtons : public ::testing::TestWithParam<PressCase> {};

TEST_P(HomeButtons, LeadWhereTheirModeIsOrExplainTheLock) {
    const PressCase& c = GetParam();
    HomeSceneFixture home({.language = c.language}, [&] {
        Prepare(c.player);
        if (c.tutorialCompleted) engine::Preferences::Shared().SetInt(Keys::TUTORIAL_COMPLETED, c.tutorialCompleted);
    });
    ASSERT_TRUE(home.Tap(c.button));
    // Long enough for either outcome, the fade into another scene or the opening of the message.
    home.Advance(2.5);
    // An empty scene name starts with the terminating zero, which marks the case as locked.
    if (*c.scene) {
        EXPECT_EQ(home.ActiveScene(), c.scene);
        return;
    }
    EXPECT_EQ(home.ActiveScene(), "HomeScene");
    // The cast gives null both when no popup is open and when another kind is on top, so the
    // assert covers both.
    auto* message = dynamic_cast<GenericSingleButton*>(home.TopPopup());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject().Name(), "PopupGenericSingleButton");
    EXPECT_EQ(message->TagGeneric(), "HomeCatInfo");
    EXPECT_EQ(message->textDescription->text(), c.message);
    EXPECT_TRUE(message->buttonClose->gameObject().activeInHierarchy());

    // Its confirm closes it (the home router).
    message->buttonConfirm->Press();
    home.Advance(1.0);
    EXPECT_EQ(home.OpenPopups(), 0u);
}

// Classic and match share this text, since the same arcade game unlocks them both.
constexpr const char* kClassicLocked = "Play an Arcade game first to unlock this mode.";

// Arcade goes to the tutorial while the flag is unset and to the game with 1 or 2. Categories show
// the two sides of their limit: a counter of 3 explains the lock, a counter of 4 opens the list.
INSTANTIATE_TEST_SUITE_P(
    Presses, HomeButtons,
    ::testing::Values(
        PressCase{"ArcadeFirstTimeIsTheTutorial", kArcade, LangCode::EN, {}, 0, "TutorialScene", ""},
        PressCase{"ArcadeAfterTheTutorial", kArcade, LangCode::EN, {}, 1, "GameArcadeScene", ""},
        PressCase{"ArcadeTutorialFlagReadAsAnInteger", kArcade, LangCode::EN, {}, 2, "GameArcadeScene", ""},
        PressCase{"ClassicLocked", kClassic, LangCode::EN, {}, 0, "", kClassicLocked},
        PressCase{"ClassicOpen", kClassic, LangCode::EN, {true, 1}, 0, "GameScene", ""},
        PressCase{"MatchLocked", kMatch, LangCode::EN, {}, 0, "", kClassicLocked},
        PressCase{"CategoriesLockedSaysFour", kCategories, LangCode::IT, {true, 3}, 0, "",
                  "Completa 4 livelli per sbloccare le categorie."},
        PressCase{"CategoriesOpen", kCategories, LangCode::IT, {true, 4}, 0, "CategoryScene", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HomeButtonsWithoutTheirScene, StayHomeAndSaySo) {
    HomeSceneFixture home;
    // Has to exist before GoTo is called, or the logged line would be missed.
    testsupport::LogCapture log;
    // GoTo reports the failure through its result and starts no transition, so the player is not
    // left behind a fade that leads nowhere.
    EXPECT_FALSE(HomeNavigation::GoTo("SceneOfAnotherBuild", 1.0f));
    home.Advance(1.5);
    EXPECT_EQ(home.ActiveScene(), "HomeScene");
    EXPECT_FALSE(engine::GameObject::Find("TransitionCanvas")) << "no fade to nothing";
    EXPECT_TRUE(log.Has("\"SceneOfAnotherBuild\" is not in this build"));
}

TEST(HomeGear, OpensTheSettings) {
    HomeSceneFixture home;
    ASSERT_TRUE(home.Tap(kGear));
    home.Advance(1.0);
    EXPECT_EQ(home.TopPopupName(), "PopupSettings");
    // Exactly one popup, because the fixture's default options keep the privacy notice and the
    // wheel offer from opening too.
    EXPECT_EQ(home.OpenPopups(), 1u);
}

// --- badges: each until its mode was first opened ---

struct BadgeCase {
    const char* name;
    LangCode language;
    Player player;
    // An empty string means no extra preference; it is tested by its first character before being
    // used as a key.
    const char* flag;  // a preference set before the start, if any
    bool classic, match, categories;
};

class HomeBadges : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(HomeBadges, ShowWhileTheModeIsNew) {
    const BadgeCase& c = GetParam();
    HomeSceneFixture home({.language = c.language}, [&] {
        Prepare(c.player);
        if (*c.flag) engine::Preferences::Shared().SetInt(c.flag, 1);
    });
    EXPECT_EQ(home.Find(std::string(kClassic) + "/NewBadge") != nullptr, c.classic);
    EXPECT_EQ(home.Find(std::string(kMatch) + "/NewBadge") != nullptr, c.match);
    EXPECT_EQ(home.Find(std::string(kCategories) + "/NewBadge") != nullptr, c.categories);
}

// A new player sees no badges, since everything is locked. After an arcade game the classic badge
// shows at counters 1 and 2 and is gone at 3, while the match badge stays until its own flag is
// set. The categories badge first appears at 4, and its flag removes that badge alone.
INSTANTIATE_TEST_SUITE_P(
    Players, HomeBadges,
    ::testing::Values(BadgeCase{"NewPlayer", LangCode::IT, {}, "", false, false, false},
                      BadgeCase{"JustPlayedArcade", LangCode::IT, {true, 1}, "", true, true, false},
                      BadgeCase{"ClassicLevelTwo", LangCode::IT, {true, 2}, "", true, true, false},
                      BadgeCase{"ClassicLevelThree", LangCode::IT, {true, 3}, "", false, true, false},
                      BadgeCase{"MatchOpenedOnce", LangCode::IT, {true, 1}, Keys::MULTIPLAYER_GAME_MODE_OPEN, true,
                                false, false},
                      BadgeCase{"CategoriesJustOpen", LangCode::IT, {true, 4}, "", false, true, true},
                      BadgeCase{"CategoriesSeen", LangCode::IT, {true, 4}, Keys::CATEGORY_SCENE_OPENE, false, true,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HomeBadgesGoForGood, OnceTheCategoryListWasOpened) {
    HomeSceneFixture home({.language = LangCode::IT}, [] { Prepare({true, 4}); });
    ASSERT_TRUE(home.Find(std::string(kCategories) + "/NewBadge"));
    ASSERT_TRUE(home.Tap(kCategories));
    home.Advance(1.5);
    ASSERT_EQ(home.ActiveScene(), "CategoryScene");
    // Reloads the home screen within the same fixture, so the preference stored by the visit to
    // the list is still there; a new fixture would start from fresh data.
    home.Open();
    EXPECT_FALSE(home.Find(std::string(kCategories) + "/NewBadge"));
    EXPECT_TRUE(PelmorUtility::GetPlayerPrefBool(Keys::CATEGORY_SCENE_OPENE));
}

// --- labels ---

TEST(HomeLabels, ShowLevelBestAndCoins) {
    HomeSceneFixture home({.language = LangCode::IT}, [] {
        Prepare({true, 1});
        GameData::Shared().Modes().SetMaxLevelReachedInArcadeMode(7);
        GameData::Shared().Wallet().SetCoins(345);
    });
    // The record counts the next level to play, so the label shows one less: a counter of 1 reads
    // as level 0.
    EXPECT_EQ(home.Text(std::string(kClassic) + "/Face/Detail"), "Livello 0") << "a new player has completed none";
    EXPECT_EQ(home.Text(std::string(kArcade) + "/Face/Detail"), "Record 7");
    EXPECT_EQ(home.Text(std::string(kCategories) + "/Lock/Label"), "Livello 4");
    EXPECT_EQ(home.Text(kCoins), "345");
    // The scene is not reloaded: 345 plus 5 must show as 350 after a single frame.
    GameData::Shared().Wallet().AddCoins(5);
    home.Frames(1);
    EXPECT_EQ(home.Text(kCoins), "350") << "the coins follow the wallet";
}

}  // namespace
}  // namespace homescenes

namespace homescenes {
namespace {

TEST(HomeArcade, StartsANewRunAtLevelOne) {
    // Without this flag the arcade button would lead to the tutorial instead of a run.
    HomeSceneFixture home({}, [] { engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::TUTORIAL_COMPLETED, 1); });
    ArcadeGameData::Shared().currentLevelNumber = 7;  // where the last run ended
    ASSERT_TRUE(home.Tap(kArcade));
    // Checked straight after the tap, so the level must be reset by the button press and not by
    // the game scene when it loads.
    EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, 1);
    home.Advance(2.5);
    EXPECT_EQ(home.ActiveScene(), "GameArcadeScene");
}

}  // namespace
}  // namespace homescenes
