// The arcade run on the real "GameArcadeScene", through real touches: levels
// growing from 7 x 7, one target word at a time, the countdown refilled by
// every find and the run's stars carried from level to level.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ads/network/TestAdCard.h"
#include "ads/PelmorInterstitialPoolEvents.h"
#include "engine/ui/Image.h"
#include "events/EventManager.h"
#include "progress/GameDataUtility.h"
#include "play/arcade/ArcadeWordDisplayer.h"
#include "play/arcade/ButtonTimerBehaviour.h"
#include "play/arcade/FreezeButton.h"
#include "settings/PelmorUtility.h"
#include "progress/ArcadeGameData.h"
#include "progress/Constants.h"
#include "settings/ConstantsPlayerPrefs.h"

namespace scenesplay {
namespace {

inline constexpr const char* kCountdown = "Canvas/SafeArea/WordListPanel/Countdown";

// Looked up afresh on each call, because the component belongs to the scene and each new level
// reloads it. A pointer kept from one level must not be used in the next.
ButtonTimerBehaviour* Countdown() {
    engine::GameObject* bar = GameSceneFixture::Find(kCountdown);
    return bar ? bar->GetComponent<ButtonTimerBehaviour>() : nullptr;
}
ArcadeWordDisplayer* Target() {
    engine::GameObject* list = GameSceneFixture::Find("Canvas/SafeArea/WordListPanel/WordList");
    return list ? list->GetComponent<ArcadeWordDisplayer>() : nullptr;
}
// A missing bar or image gives -1, which lies outside the 0 to 1 of a real fill amount.
float Fill() {
    engine::GameObject* fill = GameSceneFixture::Find(std::string(kCountdown) + "/Fill");
    engine::Image* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
    return image ? image->fillAmount() : -1;
}
// The run earns one star per letter found, so this sum is also the stars a finished level adds:
// words of 4 and 6 letters make 10.
int LetterCount(const std::vector<LevelWord>& words) {
    return std::accumulate(words.begin(), words.end(), 0,
                           [](int n, const LevelWord& w) { return n + static_cast<int>(w.LetterCount()); });
}

// A fresh run, the ads notice and the reminders question answered already
// (either would pause the countdown).
void StartRun() {
    // The arcade record is shared and outlives the scene, which is how a run carries its level and
    // stars across reloads. Without the reset a test would go on with the run of the one before.
    ArcadeGameData::Shared().Reset();
    AnswerOpeningQuestions();
}

// What a level should open with: the board's size and the full time of its countdown, which every
// find restores.
struct ArcadeLevelCase {
    int rows, columns, seconds;
};

TEST(ArcadeRun, ThreeLevelsGrowOneTargetAtATimeWithTheStarsCarried) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] { StartRun(); });
    const ArcadeLevelCase levels[] = {{7, 7, 30}, {8, 8, 28}, {9, 9, 25}};
    int stars = 0;
    // Each pass plays the level that the pass before it loaded, so the levels depend on their
    // order and a fatal failure in one stops the test.
    for (std::size_t n = 0; n < std::size(levels); ++n) {
        SCOPED_TRACE("arcade level " + std::to_string(n + 1));
        ASSERT_EQ(game.ActiveScene(), Constants::ARCADE_SCENE);
        const GameplayData& level = GameplayData::Shared();
        ASSERT_TRUE(level.Table.has_value());
        EXPECT_EQ(level.Table->Rows(), levels[n].rows);
        EXPECT_EQ(level.Table->Columns(), levels[n].columns);
        EXPECT_EQ(level.levelName, "Random Level");
        // On level 1 this is 0; later it is the letter count of all the words found in the levels
        // before.
        EXPECT_EQ(level.StarsGained, stars) << "the run's stars start the level";
        EXPECT_EQ(game.Text(kStarLabel), std::to_string(stars));
        EXPECT_EQ(game.Text(kTitle), "Level " + std::to_string(n + 1));
        // Fetched again in every pass, as the level before took its timer along with its scene.
        ButtonTimerBehaviour* timer = Countdown();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->maxTimer, levels[n].seconds);
        EXPECT_TRUE(timer->running) << "started when the opening ended";

        // The list is taken once, at the start of the level, because its order is the order in
        // which the targets must appear.
        const std::vector<LevelWord> words = game.ListedWords();
        ASSERT_GE(words.size(), 4u);
        for (std::size_t i = 0; i < words.size(); ++i) {
            SCOPED_TRACE(words[i].Word);
            ASSERT_NE(Target(), nullptr);
            EXPECT_EQ(Target()->shownWord(), words[i].Word) << "the next word of the list is the target";
            ASSERT_NE(game.Entries().size(), 0u);
            // The entries shrink as words are found, so the front one has to be the current target
            // at every step.
            EXPECT_EQ(game.Entries().front()->word(), words[i].Word);
            // Three seconds leave about 27 of level 1's 30, below the 27.5 asked for. Spending
            // time before each drag is what makes the refill visible afterwards.
            game.Advance(3.0);
            EXPECT_LT(timer->deltaTime, static_cast<float>(levels[n].seconds) - 2.5f);
            EXPECT_LT(Fill(), 1.0f);
            game.Drag(words[i]);
            // Every find but the last refills the countdown and keeps it running. The last one
            // stops it, since no target is left to race for.
            if (i + 1 < words.size()) {
                EXPECT_NEAR(timer->deltaTime, static_cast<float>(levels[n].seconds), 0.05f) << "refilled";
                EXPECT_TRUE(timer->running);
            } else {
                EXPECT_FALSE(timer->running) << "stopped with the level complete";
                // A freeze now would stop nothing: none is taken.
                GameData::Shared().Wallet().SetNumberOfFreezeHints(1);
                auto* freeze = game.Find(std::string(kCountdown) + "/FreezeButton")->GetComponent<FreezeButton>();
                // The press is refused and the hint stays in the wallet. The hint is then taken
                // away again, so the next level starts without one.
                EXPECT_FALSE(freeze->HelpButtonPressed());
                EXPECT_EQ(GameData::Shared().Wallet().NumberOfFreezeHints(), 1);
                GameData::Shared().Wallet().SetNumberOfFreezeHints(0);
            }
        }
        stars += LetterCount(words);
        EXPECT_EQ(ArcadeGameData::Shared().currentStars, stars);
        // The record moves on with the last find, before the scene reloads: finishing level 1,
        // where n is 0, already leaves level 2 here.
        EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, static_cast<int>(n) + 2);
        // No win popup between arcade levels: the scene reloads with the next one.
        game.Advance(6.0);
        EXPECT_EQ(game.TopPopupName(), "");
        // The first wait covers the end of the level and the reload, this one the opening of the
        // new level, so that its countdown is running when the next pass checks it.
        game.Advance(kOpeningSeconds);
    }
    // The board is still a square one row larger than the last: 7, 8, 9, then 10.
    EXPECT_EQ(GameplayData::Shared().Table->Rows(), 10) << "level 4";
}

// Plays every listed word of the level in play and waits for the next level.
void CompleteLevel(GameSceneFixture& game) {
    // Words are found in list order, so each one is the target when it is dragged. Afterwards a
    // new scene is in play with its countdown started, and component pointers fetched before the
    // call no longer hold.
    for (const LevelWord& word : game.ListedWords()) game.Drag(word);
    game.Advance(6.0 + kOpeningSeconds);
}

TEST(ArcadeRun, FindingAnotherWordThanTheTargetNeverShowsAFoundWord) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] { StartRun(); });
    const std::vector<LevelWord> words = game.ListedWords();
    // The test needs the target, a word found out of turn and a third word to move on to.
    ASSERT_GE(words.size(), 3u);
    ASSERT_EQ(Target()->shownWord(), words[0].Word);
    game.Drag(words[1]);
    EXPECT_EQ(Target()->shownWord(), words[0].Word) << "the first word left is still the one to find";
    // The drag takes hardly any time, so the countdown stands at level 1's full 30 s within 0.05.
    EXPECT_NEAR(Countdown()->deltaTime, 30.0f, 0.05f) << "any find refills the countdown";
    game.Drag(words[0]);
    EXPECT_EQ(Target()->shownWord(), words[2].Word) << "the found second word is skipped";
}

TEST(ArcadeRun, ATimeOutOffersOneContinueByAdAndTheSecondEndsTheRunWithItsBestSaved) {
    // Declared before the game so that it is destroyed after it; the setup step fills it in.
    std::shared_ptr<TestAdNetwork> network;
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [&] {
        StartRun();
        network = NetworkWithARewardedAd();
    });
    // Counted before the level is completed, as the list then belongs to level 2.
    const int levelOneStars = LetterCount(game.ListedWords());
    CompleteLevel(game);
    ASSERT_EQ(ArcadeGameData::Shared().currentLevelNumber, 2);
    const std::vector<LevelWord> words = game.ListedWords();
    game.Drag(words[0]);  // found words stay found through the continue
    // The stars expected at the very end: all of level 1 and the one word found on level 2. The
    // continue must neither lose them nor count them twice.
    const int runStars = levelOneStars + static_cast<int>(words[0].LetterCount());

    // The first time-out: 28 s on level 2.
    game.Advance(29.0);
    // The find had refilled the 28 s, so 29 s run past zero by one second.
    ASSERT_EQ(game.TopPopupName(), Constants::POPUP_ARCADE_MODE_GAME_OVER);
    ButtonTimerBehaviour* timer = Countdown();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->timedOut());
    game.Advance(5.0);
    // The popup has no timeout of its own here; it stays until the player chooses.
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_ARCADE_MODE_GAME_OVER) << "waits for the player";

    engine::GameObject* more = InTopPopup("ButtonContinue");
    ASSERT_NE(more, nullptr);
    int continues = 0;
    // Counts the event raised by a watched ad, to show that one ad gives one continue. The
    // subscription ends with the test, before the game is torn down.
    engine::Subscription counting(EventManager::UserdDidWatchAdToContinue, [&] { ++continues; });
    WatchAdFrom(game, *network, *more);
    game.Advance(1.5);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(game.TopPopupName(), "") << "the reward closes the popup";
    // The continue goes on in the same scene, so the timer fetched before the ad is still the one
    // in play.
    EXPECT_FALSE(timer->timedOut());
    EXPECT_TRUE(timer->running);
    // The refill gives 28 s, and up to 2 s may have run off during the wait for the popup to
    // close.
    EXPECT_GT(timer->deltaTime, 26.0f) << "refilled to the level's full time";
    EXPECT_EQ(GameplayData::Shared().WordsFound.size(), 1u);

    // The second time-out ends the run: the win popup with the run's stars.
    game.Advance(29.0);
    // The continue is used up, so this time-out goes straight to the win popup instead of asking
    // again.
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_WIN);
    EXPECT_EQ(GameplayData::Shared().StarsGained, runStars);
    // The end of the run puts the record back to level 1 with no stars. What the popup shows is
    // therefore kept apart: the level reached in this field and the stars in GameplayData.
    EXPECT_EQ(ArcadeGameData::Shared().numbersOfLevelsToShowOnGameoverPopup, 2);
    EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, 1);
    EXPECT_EQ(ArcadeGameData::Shared().currentStars, 0);
    game.Advance(40.0);
    // Forty seconds are longer than a whole level, so a countdown still running would have put
    // another popup on top.
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_WIN) << "no time-out after the run's end";

    // The best level is in the saved player record: a relaunch reads it back.
    const nlohmann::json saved = ReadJson(game.DataFolder() / "gamedata.json");
    // Reading a value by key throws on anything but an object, so a missing or broken file has to
    // stop the test here.
    ASSERT_TRUE(saved.is_object());
    // The key is the exact text used in the save file. A missing key reads as 0 and fails the
    // check.
    EXPECT_EQ(saved.value("<MaxLevelReachedInArcadeMode>k__BackingField", 0), 2);
    // A separate object is loaded from the file, so the value cannot come from the shared one
    // still in memory.
    GameData relaunched;
    GameDataUtility::LoadGameDataFromJSON(relaunched);
    EXPECT_EQ(relaunched.Modes().MaxLevelReachedInArcadeMode(), 2);
}

TEST(ArcadeRun, GivingUpEndsTheRunAndTheNextRunOffersItsContinueAgain) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] { StartRun(); });
    // One second more than the 30 s of level 1.
    game.Advance(31.0);
    ASSERT_EQ(game.TopPopupName(), Constants::POPUP_ARCADE_MODE_GAME_OVER);
    engine::GameObject* giveUp = InTopPopup("ButtonClose");
    ASSERT_NE(giveUp, nullptr);
    game.Tap(*giveUp);
    game.Advance(1.5);
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_WIN);
    // The first-time flag is off once a run has ended.
    EXPECT_FALSE(PelmorUtility::GetPlayerPrefBool(ConstantsPlayerPrefs::IS_FIRST_TIME_ARCADE_MODE));
    game.Advance(40.0);
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_WIN) << "the run is over: no time-out under the win popup";

    // A run abandoned after its first time-out leaves the next run its continue.
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::ARCADE_SCENE));
    // The new scene plays its opening first, and only then do the 30 s start to run.
    game.Advance(kOpeningSeconds + 31.0);
    ASSERT_EQ(game.TopPopupName(), Constants::POPUP_ARCADE_MODE_GAME_OVER);
    // The run is left with the question still open, neither continued nor given up.
    game.Leave("HomeScene");
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::ARCADE_SCENE));
    game.Advance(kOpeningSeconds + 31.0);
    // The game over popup is itself the proof: with the continue spent, a time-out leads to the
    // win popup instead.
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_ARCADE_MODE_GAME_OVER);
}

TEST(ArcadeRun, AFreezeStopsTheCountdownUntilTheNextFindAndIsTakenOnlyWhileItRuns) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] {
        StartRun();
        // Granted in the setup step, so the button's label can be checked as soon as the test
        // begins.
        GameData::Shared().Wallet().SetNumberOfFreezeHints(2);
    });
    ButtonTimerBehaviour* timer = Countdown();
    engine::GameObject* freeze = game.Find(std::string(kCountdown) + "/FreezeButton");
    ASSERT_TRUE(timer && freeze);
    EXPECT_EQ(game.Text(std::string(kCountdown) + "/FreezeButton/Count/Label"), "X 2");
    game.Advance(4.0);
    game.Tap(*freeze);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfFreezeHints(), 1);
    EXPECT_EQ(game.Text(std::string(kCountdown) + "/FreezeButton/Count/Label"), "X 1");
    // Read after the tap, so the frames the tap itself took do not count against the hold.
    const float frozenAt = timer->deltaTime;
    // Twice the 30 s of the level: a countdown that still ran would have timed out long before.
    game.Advance(60.0);
    EXPECT_FLOAT_EQ(timer->deltaTime, frozenAt) << "the countdown holds";
    EXPECT_EQ(game.TopPopupName(), "");

    // Frozen already: another tap takes nothing.
    game.Tap(*freeze);
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfFreezeHints(), 1);

    // A find refills and restarts it.
    game.Drag(game.ListedWords()[0]);
    // The find lifts the freeze as well as refilling the time, so a freeze lasts until the next
    // word and not for the whole level.
    EXPECT_TRUE(timer->running);
    EXPECT_NEAR(timer->deltaTime, 30.0f, 0.05f);
    game.Advance(2.0);
    EXPECT_LT(timer->deltaTime, 28.5f);

    // Timed out: a freeze would stop nothing, so none is taken.
    game.Advance(30.0);
    // Together with the 2 s before, 32 s have passed since the refill to 30.
    ASSERT_TRUE(timer->timedOut());
    EXPECT_FALSE(timer->IsCountingDown());
    // Pressed directly and not by a tap, so that the refusal it returns can be checked along with
    // the count.
    EXPECT_FALSE(freeze->GetComponent<FreezeButton>()->HelpButtonPressed());
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfFreezeHints(), 1);
}

TEST(ArcadeRun, PopupsAndInterstitialsPauseTheCountdownAndTheBackKeyAsksBeforeLeaving) {
    GameSceneFixture game(GameSceneFixture::InScene{Constants::ARCADE_SCENE}, [] { StartRun(); });
    ButtonTimerBehaviour* timer = Countdown();
    ASSERT_NE(timer, nullptr);
    game.Advance(2.0);

    // An interstitial on screen holds the time; its close lets it run on.
    PelmorInterstitialPoolEvents::OnInterstitialBannerOpened.Raise();
    // The event is raised by hand, so the pause is tested without an ad. The time held is read
    // right after it, and the 40 s that follow are longer than the countdown's full 30.
    const float atAd = timer->deltaTime;
    game.Advance(40.0);
    EXPECT_FLOAT_EQ(timer->deltaTime, atAd);
    PelmorInterstitialPoolEvents::OnInterstitialBannerClosedEvent.Raise();
    game.Advance(1.0);
    // One second has passed; half of it is enough to show that the countdown runs again.
    EXPECT_LT(timer->deltaTime, atAd - 0.5f);

    // The back key asks before leaving; the time holds under the question.
    engine::Input::InjectBack();
    game.Advance(1.0);
    ASSERT_EQ(game.TopPopupName(), "PopupGeneric");
    // The generic popup serves more than one question, so its tag tells which one is being asked.
    EXPECT_EQ(game.TopPopup()->TagGeneric(), "PopupBackHome");
    // Taken once the question is up, so the time that ran before it paused the countdown does not
    // matter.
    const float atQuestion = timer->deltaTime;
    game.Advance(40.0);
    EXPECT_FLOAT_EQ(timer->deltaTime, atQuestion);
    // Staying in the level (the back key closes the question) lets it run again.
    engine::Input::InjectBack();
    game.Advance(1.5);
    EXPECT_EQ(game.TopPopupName(), "");
    EXPECT_TRUE(timer->running);
    // Part of the 1.5 s goes into closing the popup, so just 0.3 s of running time is asked for.
    EXPECT_LT(timer->deltaTime, atQuestion - 0.3f);
}

TEST(ArcadeRun, TheHomeArcadeButtonOpensTheTutorialFirstThenARunFromLevelOne) {
    struct Case {
        bool tutorialDone;
        const char* scene;
    };
    // Each pass builds a game of its own, so the preferences and the scene of the first case do
    // not reach the second.
    for (const Case& c : {Case{false, Constants::TUTORIAL_SCENE}, Case{true, Constants::ARCADE_SCENE}}) {
        SCOPED_TRACE(c.scene);
        GameSceneFixture game(GameSceneFixture::InScene{Constants::HOME_SCENE}, [&] {
            AnswerOpeningQuestions();
            engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::PRIVACY_POLICY_SEEN, 1);
            engine::Preferences::Shared().SetInt(ConstantsPlayerPrefs::TUTORIAL_COMPLETED, c.tutorialDone ? 1 : 0);
        });
        EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, 1) << "the home screen starts runs afresh";
        // Stands for a run left at level 5. The button has to begin again: level 1 with its board
        // of 7 rows, not the board of level 5.
        ArcadeGameData::Shared().currentLevelNumber = 5;
        engine::GameObject* button = engine::GameObject::Find("ArcadeButton");
        ASSERT_NE(button, nullptr);
        game.Tap(*button);
        game.Advance(2.5);
        EXPECT_EQ(game.ActiveScene(), c.scene);
        if (c.tutorialDone) {
            EXPECT_EQ(ArcadeGameData::Shared().currentLevelNumber, 1);
            ASSERT_TRUE(GameplayData::Shared().Table.has_value());
            EXPECT_EQ(GameplayData::Shared().Table->Rows(), 7);
        }
    }
}

TEST(ArcadeRun, NoFreezeBeforeTheCountdownStartsNorWithoutCoins) {
    // Starting on the home screen lets the test load the arcade scene itself and look at it after
    // two frames, while the opening is still playing.
    GameSceneFixture game(GameSceneFixture::InScene{"HomeScene"}, [] { StartRun(); });
    GameData::Shared().Wallet().SetNumberOfFreezeHints(1);
    ASSERT_TRUE(engine::SceneManager::Instance().LoadSceneNow(Constants::ARCADE_SCENE));
    game.Frames(2);
    engine::GameObject* freeze = game.Find(std::string(kCountdown) + "/FreezeButton");
    ASSERT_NE(freeze, nullptr);
    EXPECT_FALSE(Countdown()->running) << "waits for the opening";
    // Before the countdown runs there is nothing to stop, so the press is refused and the hint is
    // kept.
    EXPECT_FALSE(freeze->GetComponent<FreezeButton>()->HelpButtonPressed());
    EXPECT_EQ(GameData::Shared().Wallet().NumberOfFreezeHints(), 1);

    // The opening has to end first; otherwise the tap below would be refused for that reason and
    // not for the missing coins.
    game.Advance(kOpeningSeconds);
    GameData::Shared().Wallet().SetNumberOfFreezeHints(0);
    // One coin short of the price, the largest amount that must still be refused.
    GameData::Shared().Wallet().SetCoins(GameData::Shared().Economy().FreezeHintPrice - 1);
    // With no hint left, the button shows its price in coins.
    EXPECT_EQ(game.Text(std::string(kCountdown) + "/FreezeButton/Price/Label"),
              std::to_string(GameData::Shared().Economy().FreezeHintPrice));
    game.Tap(*freeze);
    game.Advance(1.0);
    EXPECT_EQ(game.TopPopupName(), Constants::POPUP_NO_MONEY);
    // A refused purchase takes nothing, not even part of the price.
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), GameData::Shared().Economy().FreezeHintPrice - 1);
    EXPECT_FALSE(Countdown()->running) << "paused under the popup";
}

}  // namespace
}  // namespace scenesplay
