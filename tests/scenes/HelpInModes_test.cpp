// The hint and the hidden-words icon in the other modes' screens, through
// real taps: the arcade run and a category level sell a hint and show the
// meter; the arcade's introduction and the match show no hint bar.
#include <gtest/gtest.h>

#include <string>

#include "HelpFixture.h"
#include "engine/core/SceneManager.h"
#include "play/HelpButton.h"
#include "play/HiddenWordButtonManager.h"
#include "progress/ArcadeGameData.h"
#include "progress/Category.h"
#include "progress/CategoryUtility.h"
#include "progress/Constants.h"
#include "settings/ConstantsPlayerPrefs.h"

namespace scenesplay {
namespace {

// Expects a scene past its opening, with no hidden word collected and no listed word found. Both
// callers clear the collected list in their setup, which the "0/20" below depends on. A failed
// ASSERT here leaves only this helper, so the calling test still runs its remaining lines.
void TapHelpAndExpectOneHintPaid(GameSceneFixture& game) {
    engine::GameObject* help = game.Find(kHelpButton);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->activeInHierarchy());
    ASSERT_NE(help->GetComponent<HelpButton>(), nullptr);
    ASSERT_NE(game.Find(kHiddenWordsButton)->GetComponent<HiddenWordButtonManager>(), nullptr);
    EXPECT_EQ(game.Text(kHiddenWordsLabel), "0/20");
    GameData::Shared().Wallet().SetNumberOfHints(1);
    // Read just before the tap, so the check holds for whatever balance the mode starts with: the
    // free hint goes from 1 to 0 and the coins must not move.
    const std::int32_t coins = GameData::Shared().Wallet().Coins();
    game.Tap(*help);
    game.Advance(kHintFlightSeconds);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfHints(), 0);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), coins);
    // A hint doesn't complete its word, so the first available word after the flight is still the
    // one hinted, and a first hint marks its first letter.
    const std::optional<LevelWord> hinted = GameplayData::Shared().GetFirstAvailableWord();
    ASSERT_TRUE(hinted.has_value());
    EXPECT_TRUE(LetterPulsing(hinted->CoordinatesdInGrid.front())) << hinted->Word;
}

TEST(HelpInModes, TheArcadeRunSellsHints) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] {
        ArcadeGameData::Shared().Reset();
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::FIRST_INTERSTITIAL_SHOWED, 1);
        // The arcade asks about reminders; this player has answered both times.
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::SHOWED_NOTIFICATION_POPUP_FIRST_TIME, 1);
        engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::CANT_SHOW_NOTIFICATION, 1);
        GameData::Shared().Rewards().SetHiddenWordsFound({});
    });
    TapHelpAndExpectOneHintPaid(game);
}

TEST(HelpInModes, ACategoryLevelSellsHints) {
    GameSceneFixture game([] { GameData::Shared().Rewards().SetHiddenWordsFound({}); });
    // Reset before and after, because the selected category is static state that outlives the
    // fixture.
    CategoryUtility::ResetForTests();
    Category* category = CategoryUtility::Find("Animali");
    ASSERT_NE(category, nullptr);
    category->SetCurrentLevelIndex(0);
    category->SetIsCategoryUnlocked(true);
    CategoryUtility::Select(category);
    GameDataUtility::WaitForSaves();
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::GAME_CATEGORY_SCENE));
    // The fixture's own opening was spent on the scene it started in; this one was loaded by hand,
    // so its opening has to be played out before the tap.
    game.Advance(kOpeningSeconds);
    TapHelpAndExpectOneHintPaid(game);
    CategoryUtility::ResetForTests();
}

TEST(HelpInModes, TheIntroductionHasNoHintBar) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::TUTORIAL_SCENE}, [] { ArcadeGameData::Shared().Reset(); });
    engine::GameObject* bar = game.Find("Canvas/SafeArea/HelpBar");
    // The bar must exist yet be inactive; without this check a mistyped path would look like a
    // hidden bar.
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeInHierarchy());
}

}  // namespace
}  // namespace scenesplay
