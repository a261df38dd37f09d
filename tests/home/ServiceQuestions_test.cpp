// The three service questions in play: the reminder question at its two
// moments (with the reminder for tomorrow 10:00 scheduled only after a yes,
// against a fake notification service), the rating question at levels 5 and
// 9 until agreed, and the privacy notice until confirmed (against a fake browser).
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "events/EventManager.h"
#include "home/BackButton.h"
#include "home/PopupEventHandler.h"
#include "progress/ClassicProgress.h"
#include "prompts/NotificationShowPopupManager.h"
#include "prompts/ShowInAppReviewManager.h"
#include "services/ServiceAddresses.h"
#include "settings/PelmorUtility.h"
#include "wheel/TimeManagement.h"

namespace homescenes {
namespace {

using Keys = ConstantsPlayerPrefs;
using PelmorGames::TimeManagement;

// 2027-06-15 14:30:00 UTC, a Tuesday in the middle of the year.
constexpr std::int64_t kJune15 = 1'813'069'800;

// A scene shaped like a game scene that asks the first reminder question
// (the arcade's part), with the game scenes' routers.
void RegisterAskingScene(const char* name, bool asksFirstTime) {
    // The flag is captured by value because this lambda runs when the scene is opened, after
    // RegisterAskingScene has returned and its parameter is gone.
    engine::SceneManager::Instance().Register(name, [asksFirstTime](engine::Scene& s) {
        s.CreateObject("Canvas").AddComponent<engine::Canvas>();
        engine::GameObject& managers = s.CreateObject("Managers");
        managers.AddComponent<PopupEventHandler>();
        managers.AddComponent<BackButton>();
        // The flag is written only after AddComponent has returned, so the manager must not read
        // asksFirstTime while it is being added; at that point it would still see the default.
        managers.AddComponent<NotificationShowPopupManager>().asksFirstTime = asksFirstTime;
    });
}

bool Flag(const char* key) { return PelmorUtility::GetPlayerPrefBool(key); }

// The date is fixed to the day after the pinned 15 June, so this helper only fits a reminder
// scheduled before a test moves the clock. The checks are EXPECTs, so one run reports each field
// that differs.
void ExpectTomorrowAtTen(const LocalNotification& n) {
    EXPECT_EQ(n.title, "New words are waiting!");
    EXPECT_EQ(n.text, "Come back and keep your mind sharp.");
    EXPECT_EQ(n.fireTime.year, 2027);
    EXPECT_EQ(n.fireTime.month, 6);
    EXPECT_EQ(n.fireTime.day, 16);
    EXPECT_EQ(n.fireTime.hour, 10);
    EXPECT_EQ(n.fireTime.minute, 0);
    EXPECT_EQ(n.fireTime.second, 0);
    EXPECT_EQ(n.smallIcon, std::optional<std::string>("icon_1"));
    EXPECT_EQ(n.largeIcon, std::optional<std::string>("icon_0"));
}

// Each test starts at 14:30 on 15 June with a new home fixture and two extra scenes, and then
// moves on by opening scenes, answering and advancing the clock.
class ReminderQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is pinned before the fixture is made, so whatever reads the time while the
        // home scene is set up already gets 15 June.
        engine::Clock::Pin(kJune15);
        home = std::make_unique<HomeSceneFixture>();
        // This comes after the pin, so the day it works with is the pinned one and not the date of
        // the machine running the test.
        TimeManagement::SaveCurrentDay(false);
        // The two scenes differ only in asksFirstTime, so a difference in what they ask comes from
        // that flag.
        RegisterAskingScene("ArcadeLike", true);
        RegisterAskingScene("OtherLevel", false);
    }
    // Taps yes or no and gives the popup a second to close. A failed ASSERT here returns from this
    // helper only and the calling test runs on, so the checks after a call may fail as a
    // consequence.
    void Answer(bool yes) {
        const std::string path = yes ? ServiceConfirm("PopupPushN") : ServiceUndo("PopupPushN");
        ASSERT_TRUE(home->Tap(path));
        home->Advance(1.0);
        EXPECT_EQ(home->OpenPopups(), 0u);
    }
    // Held by pointer because the fixture has to be constructed inside SetUp, after the clock is
    // pinned, and not together with the test object.
    std::unique_ptr<HomeSceneFixture> home;
};

// The order matters: the two scenes that must stay quiet come first, while the question has not
// been asked yet. Opening the arcade first would set the flag and prove nothing about them.
TEST_F(ReminderQuestion, FirstAskedInTheArcadeOnly) {
    home->Open("OtherLevel");
    EXPECT_EQ(home->OpenPopups(), 0u);
    home->Open("GameScene");
    // Only the name on top is compared, so a classic level may show some other popup without
    // failing this.
    EXPECT_NE(home->TopPopupName(), "PopupPushN") << "not in a classic level either";
    EXPECT_FALSE(Flag(Keys::SHOWED_NOTIFICATION_POPUP_FIRST_TIME));

    home->Open("ArcadeLike");
    EXPECT_EQ(home->TopPopupName(), "PopupPushN");
    // Nothing has been tapped yet, so it is the opening of the popup that sets this flag, not the
    // answer.
    EXPECT_TRUE(Flag(Keys::SHOWED_NOTIFICATION_POPUP_FIRST_TIME));
    EXPECT_FALSE(Flag(Keys::CANT_SHOW_NOTIFICATION)) << "the first question allows nothing by itself";

    // The popup was left unanswered when the scene is loaded again, so the zero below also shows
    // that it did not survive the reload.
    home->Open("ArcadeLike");
    EXPECT_EQ(home->OpenPopups(), 0u) << "asked once the same day";
}

TEST_F(ReminderQuestion, AYesSchedulesTomorrowAtTenAndEveryHomeStartAgain) {
    home->Open("ArcadeLike");
    Answer(true);
    EXPECT_TRUE(Flag(Keys::CANT_SHOW_NOTIFICATION));
    // Kept as a reference, so the calls recorded by the later home start show up in the same
    // object without fetching it again.
    const auto& calls = *home->Reminders();
    // Fatal, because sent[0] is read on the next line and must exist.
    ASSERT_EQ(calls.sent.size(), 1u);
    ExpectTomorrowAtTen(calls.sent[0]);
    ASSERT_EQ(calls.channels.size(), 1u);
    EXPECT_EQ(calls.channels[0].id, "pelmor_games_Letterloom");
    EXPECT_EQ(calls.channels[0].name, "Reminder Channel");

    // The home screen schedules it again, replacing the pending one in place.
    home->Open();
    ASSERT_EQ(calls.sent.size(), 2u);
    // The second send reuses id 100, the number kept in the preferences and checked below. A new
    // id would leave two reminders pending instead of one.
    EXPECT_EQ(calls.updated, std::vector<int>{100});
    EXPECT_EQ(calls.channels.size(), 1u) << "the channel is registered once";
    EXPECT_EQ(home->Prefs().GetInt("pelmor_games_local_notification"), 100);
}

TEST_F(ReminderQuestion, ANoSchedulesNothingAtEitherMoment) {
    home->Open("ArcadeLike");
    Answer(false);
    home->Open();
    EXPECT_TRUE(home->Reminders()->sent.empty());

    // A later day: asked once more anywhere, and the shared flag is set as it opens...
    engine::Clock::Advance(24 * 3600);
    // OtherLevel was silent on the first day. It asks now because the first question has been
    // shown and the day has changed, 24 hours taking the clock to 16 June.
    home->Open("OtherLevel");
    ASSERT_EQ(home->TopPopupName(), "PopupPushN");
    // Read before any answer is given, so this flag alone does not mean the player agreed.
    EXPECT_TRUE(Flag(Keys::CANT_SHOW_NOTIFICATION));
    // ...but a second "no" still schedules nothing, now or at the next home start.
    Answer(false);
    // The home start is the moment that schedules again after a yes, so it would send a reminder
    // here if it relied on the shared flag alone.
    home->Open();
    EXPECT_TRUE(home->Reminders()->sent.empty());
    home->Open("OtherLevel");
    EXPECT_EQ(home->OpenPopups(), 0u) << "not asked a third time";
}

TEST_F(ReminderQuestion, AYesTheSecondTimeSchedules) {
    home->Open("ArcadeLike");
    Answer(false);
    engine::Clock::Advance(24 * 3600);
    home->Open("OtherLevel");
    ASSERT_EQ(home->TopPopupName(), "PopupPushN");
    Answer(true);
    // Exactly one, since the earlier no sent nothing and the home screen is not opened between the
    // yes and this check.
    ASSERT_EQ(home->Reminders()->sent.size(), 1u);
    // 15 June 14:30 plus 24 hours is 16 June, so tomorrow is the 17th. ExpectTomorrowAtTen cannot
    // be used here because it expects the 16th.
    EXPECT_EQ(home->Reminders()->sent[0].fireTime.day, 17) << "tomorrow of the later day";
    EXPECT_EQ(home->Reminders()->sent[0].fireTime.hour, 10);
}

// --- rating ---

struct RatingCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* name;
    int levelsCompleted;
    // When true, the preference that a yes leaves behind is written before the level opens.
    bool agreedBefore;
    // Whether the rating popup must be on top 1.5 seconds after the scene opens.
    bool asks;
};

class RatingQuestion : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingQuestion, AtLevelsFiveAndNineUntilAgreed) {
    const RatingCase& c = GetParam();
    // The callback writes the progress and preferences this case needs, which have to be in place
    // before GameScene opens below.
    HomeSceneFixture game({}, [&] {
        GameData::Shared().Classic().SetLevelsCompleted(c.levelsCompleted);
        if (c.agreedBefore) engine::Preferences::Shared().SetInt(Keys::RATING_CLCIKED, 1);
        // The ads notice is not part of this.
        engine::Preferences::Shared().SetInt(Keys::FIRST_INTERSTITIAL_SHOWED, 1);
    });
    game.Open("GameScene");
    game.Advance(1.5);  // the level's opening, then the popup's
    // Both sides are booleans, so one line serves the cases that ask and those that do not. At
    // level 4 any other name, or none, gives false == false and passes.
    EXPECT_EQ(game.TopPopupName() == "PopupRating", c.asks);
}

// Levels 4 and 6 surround 5 to show that the question belongs to exact levels and not to every
// level from 5 on. The two agreed cases repeat 5 and 9 with only the earlier yes changed.
INSTANTIATE_TEST_SUITE_P(Levels, RatingQuestion,
                         ::testing::Values(RatingCase{"Level4", 4, false, false}, RatingCase{"Level5", 5, false, true},
                                           RatingCase{"Level6", 6, false, false}, RatingCase{"Level9", 9, false, true},
                                           RatingCase{"Level5Agreed", 5, true, false},
                                           RatingCase{"Level9Agreed", 9, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RatingQuestionAgreed, OpensTheGamesPageAndNeverAsksAgain) {
    HomeSceneFixture game({}, [] {
        GameData::Shared().Classic().SetLevelsCompleted(5);
        engine::Preferences::Shared().SetInt(Keys::FIRST_INTERSTITIAL_SHOWED, 1);
    });
    game.Open("GameScene");
    game.Advance(1.5);
    ASSERT_EQ(game.TopPopupName(), "PopupRating");
    ASSERT_TRUE(game.Tap(ServiceConfirm("PopupRating")));
    game.Advance(1.0);
    EXPECT_EQ(game.OpenPopups(), 0u);
    // The whole list is compared, so opening the page twice would fail as well.
    EXPECT_EQ(game.OpenedAddresses(), std::vector<std::string>{ServiceAddresses::kStorePageUrl});
    EXPECT_TRUE(Flag(Keys::RATING_CLCIKED));

    // Level 9 does ask a player who has not agreed, as the Level9 case shows, so the silence below
    // is due to the yes.
    GameData::Shared().Classic().SetLevelsCompleted(9);
    game.Open("GameScene");
    game.Advance(1.5);
    EXPECT_NE(game.TopPopupName(), "PopupRating");
}

TEST(RatingQuestionInTheArcade, AsksOnceAtMost) {
    HomeSceneFixture game({}, [] { GameData::Shared().Classic().SetLevelsCompleted(9); });
    engine::SceneManager::Instance().Register("ArcadeRating", [](engine::Scene& s) {
        s.CreateObject("Canvas").AddComponent<engine::Canvas>();
        engine::GameObject& managers = s.CreateObject("Managers");
        managers.AddComponent<PopupEventHandler>();
        managers.AddComponent<ShowInAppReviewManager>().arcadeRules = true;
    });
    game.Open("ArcadeRating");
    // This bare scene has no level opening that could finish, so the test raises the event itself,
    // after each opening of the scene.
    EventManager::CallOpenAnimationCompleted();
    game.Advance(1.0);
    ASSERT_EQ(game.TopPopupName(), "PopupRating");
    // The answer is no on purpose: after a yes, the second start would be silent because of the
    // agreement, and the once-only rule of the arcade would go untested.
    ASSERT_TRUE(game.Tap(ServiceUndo("PopupRating")));
    game.Advance(1.0);
    EXPECT_EQ(game.OpenPopups(), 0u);

    game.Open("ArcadeRating");
    EventManager::CallOpenAnimationCompleted();
    game.Advance(1.0);
    EXPECT_EQ(game.OpenPopups(), 0u) << "a second arcade start does not ask";
    EXPECT_TRUE(game.OpenedAddresses().empty());
}

// The match's opponent does not wait for a popup: no question interrupts a match.
TEST(ServiceQuestionsInAMatch, AreNotAsked) {
    HomeSceneFixture game({}, [] {
        GameData::Shared().Classic().SetLevelsCompleted(5);
        auto& prefs = engine::Preferences::Shared();
        prefs.SetInt(Keys::SHOWED_NOTIFICATION_POPUP_FIRST_TIME, 1);  // a later day: the second reminder question
        prefs.SetInt(Keys::FIRST_INTERSTITIAL_SHOWED, 1);
    });
    game.Open("GameScene");
    game.Advance(1.5);
    // Proves that both questions are due with these preferences. Without it the match could pass
    // merely because nothing was waiting to be asked.
    ASSERT_EQ(game.OpenPopups(), 2u) << "a level asks both";
    game.Open("MultiplayerScene");
    game.Advance(1.5);
    // Goes through the whole stack and not just the top, since a question could lie under a popup
    // of the match's own.
    for (Popup* popup : PopupManager::Instance().activePopups()) {
        EXPECT_NE(popup->gameObject().Name(), "PopupRating");
        EXPECT_NE(popup->gameObject().Name(), "PopupPushN");
    }
}

// --- privacy ---

TEST(PrivacyNotice, ShownOnTheHomeScreenUntilConfirmed) {
    HomeSceneFixture home({.privacySeen = false});
    ASSERT_EQ(home.TopPopupName(), "PrivacyPopup");
    ASSERT_TRUE(home.Tap(InPopup("PrivacyPopup", "PrivacyLink")));
    // Checked before the notice is confirmed, so the address comes from the link alone.
    EXPECT_EQ(home.OpenedAddresses(), std::vector<std::string>{ServiceAddresses::kPrivacyPolicyUrl});
    EXPECT_EQ(home.TopPopupName(), "PrivacyPopup") << "the link leaves the notice open";

    // Not confirmed: asked again at the next start.
    home.Open();
    ASSERT_EQ(home.TopPopupName(), "PrivacyPopup");
    ASSERT_TRUE(home.Tap(ServiceConfirm("PrivacyPopup")));
    home.Advance(1.0);
    EXPECT_EQ(home.OpenPopups(), 0u);
    // Confirming is what stores the 1; following the link did not, or the notice would not have
    // returned at the second start.
    EXPECT_EQ(home.Prefs().GetInt(Keys::PRIVACY_POLICY_SEEN), 1);
    home.Open();
    EXPECT_EQ(home.OpenPopups(), 0u);
}

TEST(TrackingConsent, NotAskedOnTheDesktop) {
    HomeSceneFixture home({.privacySeen = false});
    // Looked up by path and not by the top popup's name, so a consent popup lying beneath the
    // privacy notice would be found too.
    EXPECT_FALSE(home.Find("Canvas/PopupPanel/PopupAppTracking"));
}

}  // namespace
}  // namespace homescenes
