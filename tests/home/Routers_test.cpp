// The popup routers: every tag's confirm and undo leads to its action, in the
// game scene and on the home screen, with real taps on the popup's buttons.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "ads/AdMobInitialization.h"
#include "engine/ui/Button.h"
#include "services/ServiceAddresses.h"
#include "settings/PelmorUtility.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupGeneric.h"

namespace homescenes {
namespace {

using Keys = ConstantsPlayerPrefs;

// Asks a question under a given tag, answers it with a real tap, and checks the scene, the top
// popup and any side effect that follow. Each RouteCase row names the scene to start in, the tag,
// the answer and the expected result, and PopupRoutes runs them all through AskAndAnswer. This
// empty popup fills in for the hidden-words reward when no prefab of that name is registered, so
// that route still has something to open. The last test puts a second popup under the question to
// see that one answer closes one popup.
class HiddenWordsStandIn final : public Popup {};

enum class Answer { Confirm, Undo };

// A question with this tag on top of the scene, answered by a tap.
void AskAndAnswer(HomeSceneFixture& game, const char* tag, Answer answer) {
    // A failed assert in here leaves only this helper; the calling test carries on to its own
    // checks.
    auto* question = dynamic_cast<PopupGeneric*>(PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC));
    ASSERT_NE(question, nullptr);
    question->Configure({.tag = tag, .title = "?", .description = "?", .confirmationPopup = true});
    // The tap aims at the button's screen centre, so the popup gets two frames to be laid out
    // first.
    game.Frames(2);
    engine::Button* button = answer == Answer::Confirm ? question->buttonConfirm.Get() : question->buttonUndo.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(game.Tap(button->gameObject().Path()));
    // Covers both the closing of the question and a fade to another scene, so callers can check
    // the result at once.
    game.Advance(2.5);
}

struct RouteCase {
    const char* name;
    const char* scene;  // where the question is asked
    const char* tag;
    Answer answer;
    const char* sceneAfter;
    // The object name of the popup left on top; "PopupGeneric" here means that the question itself
    // is still open.
    const char* topPopupAfter;  // "" for none
    // Optional extra check of side effects, run after the scene and popup checks; left empty, it
    // is skipped.
    std::function<void(const HomeSceneFixture&)> check = {};
};

class PopupRoutes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(PopupRoutes, LeadToTheirAction) {
    const RouteCase& c = GetParam();
    HomeSceneFixture game;
    // Registered only when the name is free, so an existing prefab is used as it is and not
    // replaced.
    if (!engine::Prefabs::Has("Popup/PopupHiddenWords"))
        engine::Prefabs::Register("Popup/PopupHiddenWords",
                                  [](engine::GameObject& root) { root.AddComponent<HiddenWordsStandIn>(); });
    // The fixture has already opened HomeScene while being built; this loads the scene the case
    // asks for, which for the home rows is the same one again.
    game.Open(c.scene);
    game.Advance(1.0);
    // Starting with no popup open means that whatever is on top afterwards comes from the question
    // or its answer.
    ASSERT_EQ(game.OpenPopups(), 0u);

    AskAndAnswer(game, c.tag, c.answer);
    EXPECT_EQ(game.ActiveScene(), c.sceneAfter);
    EXPECT_EQ(game.TopPopupName(), c.topPopupAfter);
    if (c.check) c.check(game);
}

// Shows that an answer had no outside effect: no address was opened and no reminder was sent.
void NothingElse(const HomeSceneFixture& game) {
    EXPECT_TRUE(game.OpenedAddresses().empty());
    EXPECT_TRUE(game.Reminders()->sent.empty());
}

// The leave question is the wrong way round at first sight: confirm stays in the level and undo
// goes home. Undo on another tag, such as PopupNoMoneyForHint, must therefore only close. An
// unknown tag leaves the question open, and so does confirming PopupQuit, where only the quit
// request is expected.
INSTANTIATE_TEST_SUITE_P(
    Tags, PopupRoutes,
    ::testing::Values(
        // The game scene's router.
        RouteCase{"BackHomeConfirmStays", "GameScene", "PopupBackHome", Answer::Confirm, "GameScene", ""},
        RouteCase{"BackHomeUndoLeaves", "GameScene", "PopupBackHome", Answer::Undo, "HomeScene", ""},
        RouteCase{"HiddenWordsInfoCloses", "GameScene", "InfoIddenWords", Answer::Confirm, "GameScene", ""},
        RouteCase{"FirstHiddenWordOpensTheReward", "GameScene", "InfoIddenWordsFirstTime", Answer::Confirm, "GameScene",
                  "PopupHiddenWords"},
        RouteCase{"CategoryCompletedGoesToTheList", "GameScene", "CategoryCompleted", Answer::Confirm, "CategoryScene", ""},
        RouteCase{"AdsNoticeCloses", "GameScene", "PopupInfoAds", Answer::Confirm, "GameScene", ""},
        RouteCase{"RatingConfirmStartsTheReview", "GameScene", "PopupRating", Answer::Confirm, "GameScene", "",
                  [](const HomeSceneFixture& game) {
                      EXPECT_TRUE(PelmorUtility::GetPlayerPrefBool(Keys::RATING_CLCIKED));
                      // Comparing the whole list means the page was opened exactly once and
                      // nothing else was.
                      EXPECT_EQ(game.OpenedAddresses(), std::vector<std::string>{ServiceAddresses::kStorePageUrl});
                  }},
        RouteCase{"RatingUndoOnlyCloses", "GameScene", "PopupRating", Answer::Undo, "GameScene", "",
                  [](const HomeSceneFixture& game) {
                      NothingElse(game);
                      // The flag must stay unset, since only a confirm counts as having gone to
                      // rate.
                      EXPECT_FALSE(PelmorUtility::GetPlayerPrefBool(Keys::RATING_CLCIKED));
                  }},
        RouteCase{"RemindersUndoOnlyCloses", "GameScene", "PopupPushN", Answer::Undo, "GameScene", "", NothingElse},
        // A "no" to another question is not a request to leave the level.
        RouteCase{"OtherUndoStaysInTheLevel", "GameScene", "PopupNoMoneyForHint", Answer::Undo, "GameScene", ""},
        RouteCase{"UnknownConfirmDoesNothing", "GameScene", "SomethingElse", Answer::Confirm, "GameScene",
                  "PopupGeneric"},
        // The home screen's router.
        RouteCase{"CategoryInfoCloses", "HomeScene", "HomeCatInfo", Answer::Confirm, "HomeScene", ""},
        RouteCase{"PrivacyConfirmIsRemembered", "HomeScene", "PrivacyPopup", Answer::Confirm, "HomeScene", "",
                  [](const HomeSceneFixture& game) {
                      EXPECT_EQ(game.Prefs().GetInt(Keys::PRIVACY_POLICY_SEEN), 1);
                  }},
        RouteCase{"TrackingConfirmStartsAdvertising", "HomeScene", "PopupAppTracking", Answer::Confirm, "HomeScene", "",
                  [](const HomeSceneFixture&) { EXPECT_TRUE(AdMobInitialization::HasStarted()); }},
        RouteCase{"HomeUndoCloses", "HomeScene", "HomeCatInfo", Answer::Undo, "HomeScene", ""},
        RouteCase{"QuitUndoStays", "HomeScene", "PopupQuit", Answer::Undo, "HomeScene", "",
                  [](const HomeSceneFixture&) { EXPECT_FALSE(engine::Application::Instance().QuitRequested()); }},
        RouteCase{"QuitConfirmQuits", "HomeScene", "PopupQuit", Answer::Confirm, "HomeScene", "PopupGeneric",
                  [](const HomeSceneFixture&) { EXPECT_TRUE(engine::Application::Instance().QuitRequested()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two routers answer one tap; the popup under the question must survive it.
TEST(PopupRoutesCloseOnce, TheQuestionOnlyNotThePopupBeneath) {
    HomeSceneFixture home;
    // The settings are opened first so that a popup lies under the question. If both routers
    // closed the top popup for the same tap, the second close would take the settings and the
    // count below would be 0 instead of 1.
    ASSERT_TRUE(home.Tap(kGear));
    home.Advance(1.0);
    ASSERT_EQ(home.TopPopupName(), "PopupSettings");
    AskAndAnswer(home, "HomeCatInfo", Answer::Undo);
    EXPECT_EQ(home.TopPopupName(), "PopupSettings");
    EXPECT_EQ(home.OpenPopups(), 1u);
}

}  // namespace
}  // namespace homescenes
