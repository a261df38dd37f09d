// When advertising shows itself: interstitials paced by completed levels,
// the notice the first time, the banner after the opening where there is
// room, and a start-up that happens once per process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdsFixture.h"
#include "ads/BannerManager.h"
#include "ads/InterstitialAdManager.h"
#include "ads/PopupInfoAds.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Label.h"
#include "home/PopupEventHandler.h"
#include "play/modes/ArcadePlayMode.h"
#include "play/modes/ClassicPlayMode.h"
#include "settings/ConstantsPlayerPrefs.h"
#include "events/EventManager.h"
#include "ui/screen/BottomSpaceCalulcator.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace adstest;
using Prefs = ConstantsPlayerPrefs;

enum class Mode { Classic, Arcade };

// Returns the real mode class, so the thresholds the tests use are those the game's modes report:
// 2 for Classic, 3 for Arcade.
std::shared_ptr<const PlayMode> Make(Mode mode) {
    if (mode == Mode::Arcade) return std::make_shared<ArcadePlayMode>();
    return std::make_shared<ClassicPlayMode>();
}

class PacingTest : public AdsTest {
protected:
    void SetUp() override {
        // The base set-up goes first because it resets the engine and installs the test network;
        // the pools are then initialised against that network. Initialising requests no
        // interstitial, so tests that need a ready one call ReadyInterstitial().
        AdsTest::SetUp();
        InitialisePools();
    }
    engine::Preferences& Preferences() { return engine::Preferences::Shared(); }
    int Passed() { return Preferences().GetInt(Prefs::NUMBER_OF_LEVEL_PASSED); }

    // Loads a game-like scene with the pacing (and the popup router) on it, and lets it start.
    InterstitialAdManager& StartScene(Mode mode) {
        // As the game scene's template does: the scene's mode gives the number.
        const int levels = Make(mode)->LevelsBeforeInterstitial();
        // The builder lambda is handed to the scene registration, so it takes this address and the
        // level count by value. A reference to a local of StartScene() would dangle if the scene
        // were built again later.
        InterstitialAdManager** made = &pacing_;
        LoadScene([levels, made](engine::Scene& scene) {
            engine::GameObject& managers = scene.CreateObject("Managers");
            auto& pacing = managers.AddComponent<InterstitialAdManager>();
            // Set while the scene is being built, before the Tick() below lets the component start
            // and decide with it.
            pacing.levelsForThisMode = levels;
            managers.AddComponent<PopupEventHandler>();
            *made = &pacing;
        });
        Tick();
        // Each StartScene() overwrites pacing_, so take the reference from the latest call and do
        // not keep one across a reload.
        return *pacing_;
    }
    // Puts one loaded interstitial in the pool; 1.1 s of frames outlasts the default load delay. A
    // failed ASSERT here leaves only this helper, and the calling test runs on.
    void ReadyInterstitial() {
        Interstitials().AddNewAdToPool();
        Seconds(1.1);
        ASSERT_TRUE(Interstitials().IsAtLeastOneAdLoaded());
    }
    // Gives an empty string when no popup is open, so tests can compare tags without a null check.
    std::string TopPopup() {
        Popup* top = PopupManager::Instance().CurrentActivePopup();
        return top ? top->TagGeneric() : "";
    }

private:
    // Points into the current scene, which owns the component; filled by the builder through
    // `made`.
    InterstitialAdManager* pacing_ = nullptr;
};

TEST_F(PacingTest, ThresholdsComeFromTheMode) {
    EXPECT_EQ(StartScene(Mode::Classic).LevelsBeforeInterstitial(), 2);
    EXPECT_EQ(StartScene(Mode::Classic).LevelsBeforeFirstNotice(), 2);
    EXPECT_EQ(StartScene(Mode::Arcade).LevelsBeforeInterstitial(), 3);
    EXPECT_EQ(StartScene(Mode::Arcade).LevelsBeforeFirstNotice(), 3);
}

// One row of saved state at scene start and what must follow. In the table the notice and the
// interstitial never come together, and passedAfter drops to 0 only where an ad opened; the notice
// leaves the count alone.
struct PacingCase {
    // Also becomes the end of the test's name, so it must be unique in its table and hold only
    // letters, digits or underscores.
    const char* name;
    Mode mode;
    int passed;         // "NumOfLevelPassed" when the scene starts
    bool noticeShown;   // "FirstInterstitialShowed"
    bool adReady;
    bool expectNotice;
    bool expectInterstitial;
    int passedAfter;    // once whatever showed has opened
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failing case prints as raw bytes.
void PrintTo(const PacingCase& c, std::ostream* out) { *out << c.name; }
class PacingCaseTest : public PacingTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingCaseTest, SceneStartDecides) {
    const PacingCase& c = GetParam();
    // The count, the notice flag and the ready ad are all in place before StartScene(), because
    // the choice between notice, ad and nothing is made when the scene starts.
    Preferences().SetInt(Prefs::NUMBER_OF_LEVEL_PASSED, c.passed);
    Preferences().SetInt(Prefs::FIRST_INTERSTITIAL_SHOWED, c.noticeShown ? 1 : 0);
    if (c.adReady) ReadyInterstitial();
    StartScene(c.mode);
    // One second gives the popup or the ad time to open; the count is cleared by an ad opening, so
    // it is read only after that.
    Seconds(1);
    EXPECT_EQ(TopPopup() == PopupInfoAds::kTag, c.expectNotice);
    EXPECT_EQ(network->ShownCard() != nullptr, c.expectInterstitial);
    EXPECT_EQ(Passed(), c.passedAfter);
    if (c.expectNotice) {
        EXPECT_EQ(Preferences().GetInt(Prefs::FIRST_INTERSTITIAL_SHOWED), 1);
    }
}

// With 2 levels passed in Classic the threshold of 2 is reached: an unset flag brings the notice
// and keeps 2, a set flag brings the ad and leaves 0. The same 2 in Arcade falls short of 3. In
// the last row 4 is enough but no ad is ready, so the count stays 4.
INSTANTIATE_TEST_SUITE_P(
    Starts, PacingCaseTest,
    ::testing::Values(
        PacingCase{"FreshInstallOneLevel", Mode::Classic, 1, false, true, false, false, 1},
        PacingCase{"FreshInstallTwoLevelsShowsTheNoticeNotAnAd", Mode::Classic, 2, false, true, true, false, 2},
        PacingCase{"ArcadeTwoLevelsIsNotEnough", Mode::Arcade, 2, false, true, false, false, 2},
        PacingCase{"ArcadeThreeLevelsShowsTheNotice", Mode::Arcade, 3, false, true, true, false, 3},
        PacingCase{"AfterTheNoticeTwoLevelsShowAnAd", Mode::Classic, 2, true, true, false, true, 0},
        PacingCase{"AfterTheNoticeOneLevelShowsNothing", Mode::Classic, 1, true, true, false, false, 1},
        PacingCase{"ArcadeAfterTheNoticeTwoLevelsShowNothing", Mode::Arcade, 2, true, true, false, false, 2},
        PacingCase{"ArcadeAfterTheNoticeThreeLevelsShowAnAd", Mode::Arcade, 3, true, true, false, true, 0},
        PacingCase{"NoAdReadyShowsNothingAndKeepsTheCount", Mode::Classic, 4, true, false, false, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PacingTest, CompletedLevelsCountAndAnOpenedAdResetsEvenWhenClosedAtOnce) {
    StartScene(Mode::Classic);
    // Raised with the pacing scene running. Preferences were wiped in SetUp(), so the two events
    // take the count from 0 to 2.
    EventManager::CallUsedDidCompleteLevel();
    EventManager::CallUsedDidCompleteLevel();
    EXPECT_EQ(Passed(), 2);
    ReadyInterstitial();
    // The notice flag is still unset, so the start alone would not bring an ad; the direct call
    // does, and the card is up before another frame runs.
    StartScene(Mode::Classic).ShowInterstitial();
    ASSERT_NE(network->ShownCard(), nullptr);
    network->ShownCard()->Skip();
    // Skip() answers on the network's thread. Waiting for it before the frame makes sure the
    // callbacks are there for Tick() to deliver.
    network->WaitIdle();
    Tick();
    EXPECT_EQ(Passed(), 0);
}

TEST_F(PacingTest, NoticeOnlyTheFirstTimeAndItsConfirmShowsTheAd) {
    Preferences().SetInt(Prefs::NUMBER_OF_LEVEL_PASSED, 2);
    ReadyInterstitial();
    StartScene(Mode::Classic);
    Seconds(1);
    Popup* notice = PopupManager::Instance().CurrentActivePopup();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->TagGeneric(), PopupInfoAds::kTag);
    // An ad is ready all along, yet nothing may cover the screen until the player confirms the
    // notice.
    EXPECT_EQ(network->ShownCard(), nullptr);
    // The tag check above names the popup; the cast gives access to its text and confirm handler,
    // and yields null instead of throwing if the type differs.
    auto* info = dynamic_cast<PopupInfoAds*>(notice);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->textDescription.Get(), nullptr);
    EXPECT_EQ(info->textDescription->text(),
              "This game is free to play.\n\nTo keep it free, a short ad may appear between levels.\n\n"
              "Whenever you like, you can also watch a video to earn coins or double your rewards.\n\n"
              "Thank you for your support, and have fun!");
    info->OnConfirmTapped();
    Seconds(1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_NE(network->ShownCard(), nullptr) << "the confirm shows the interstitial";
    EXPECT_TRUE(PelmorBannerAd::Banner().HasView()) << "and the banner again";
    WatchShownAd(true);
    EXPECT_EQ(Passed(), 0);
    // Two more levels: an ad straight away, never the notice again.
    Preferences().SetInt(Prefs::NUMBER_OF_LEVEL_PASSED, 2);
    // No ad is added by hand this time, so this wait is for a replacement of the one just watched
    // to load before the next start.
    Seconds(1.5);
    StartScene(Mode::Classic);
    Seconds(1);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_NE(network->ShownCard(), nullptr);
}

TEST_F(PacingTest, SceneStartRefillsAnEmptyInterstitialPool) {
    ASSERT_TRUE(Interstitials().IsEmpty());
    StartScene(Mode::Classic);
    // The start itself asked for one ad. The saved count is 0, so neither start in this test shows
    // anything and the loaded ad is still in the pool for the second.
    EXPECT_EQ(Interstitials().PendingCount(), 1u);
    Seconds(1.1);
    StartScene(Mode::Classic);
    EXPECT_EQ(Interstitials().ReadyCount(), 1u) << "a pool with an ad is left alone";
    EXPECT_EQ(Interstitials().PendingCount(), 0u);
}

// The banner after the opening animation, only with more than 100 units free under the table.
struct BannerCase {
    const char* name;
    float tableTop;     // canvas units above the canvas centre
    // With the pivot on the top edge, the table's bottom lies at tableTop - tableHeight, and the
    // free space is 960 plus that value.
    float tableHeight;
    bool shown;
};
void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }
class BannerCaseTest : public PacingTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerCaseTest, ShownAfterTheOpeningOnlyWithRoom) {
    const BannerCase& c = GetParam();
    BannerManager* banner = nullptr;
    engine::RectTransform* list = nullptr;
    // LoadScene() runs the builder before it returns, so the locals captured by reference are
    // filled in by the time they are read below.
    LoadScene([&](engine::Scene& scene) {
        // The word list as a bottom band 40 units up, as the game scene lays it out.
        engine::GameObject& panel = scene.FindByPath("Canvas")->AddChild("WordListPanel");
        panel.transform().SetAnchors({0, 0}, {1, 0});
        panel.transform().SetPivot({0.5f, 0});
        // Anchors and pivot sit on the bottom edge, so this y is the list's distance above it: the
        // 40 that the last check expects when no banner comes.
        panel.transform().SetAnchoredPosition({0, 40});
        panel.transform().SetSizeDelta({-80, 300});
        list = &panel.transform();
        engine::GameObject& table = scene.FindByPath("Canvas")->AddChild("Grid");
        table.transform().SetPivot({0.5f, 1});  // measured from its top edge down
        table.transform().SetAnchoredPosition({0, c.tableTop});
        table.transform().SetSizeDelta({900, c.tableHeight});
        engine::GameObject& managers = scene.CreateObject("Managers");
        managers.AddComponent<BottomSpaceCalulcator>().SetLetterTable(&table.transform());
        banner = &managers.AddComponent<BannerManager>();
        banner->wordListPanel = list;
    });
    Tick();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(PelmorBannerAd::Banner().HasView()) << "nothing before the opening animation ends";
    // Raised by hand in place of the real animation; the wait after it covers the banner's load.
    EventManager::CallOpenAnimationCompleted();
    Seconds(1.2);
    EXPECT_EQ(PelmorBannerAd::Banner().HasView(), c.shown);
    EXPECT_EQ(network->BannersOnScreen(), c.shown ? 1 : 0);
    // The list moves clear of the banner only when the banner comes.
    const float expectedBottom = c.shown ? BannerSize{}.height + BannerManager::kGapAboveBanner : 40;
    EXPECT_FLOAT_EQ(list->anchoredPosition().y, expectedBottom);
}

// The limit is strict. 300 - 1159 = -859 leaves 101 units free and the banner comes; 300 - 1160 =
// -860 leaves exactly 100 and it does not. The other two rows leave 360 and 0.
INSTANTIATE_TEST_SUITE_P(
    Room, BannerCaseTest,
    ::testing::Values(
        // 960 units from the centre to the bottom edge.
        BannerCase{"PlentyOfRoom", 400, 1000, true},
        BannerCase{"JustOverAHundred", 300, 1159, true},
        BannerCase{"ExactlyAHundred", 300, 1160, false},
        BannerCase{"TableToTheBottom", 300, 1260, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PacingTest, ShownBannerStaysUnlessReloadIsForced) {
    PelmorBannerAd& banner = PelmorBannerAd::Banner();
    banner.Show(false, BannerPosition::Bottom);
    Seconds(1.2);
    ASSERT_TRUE(banner.IsLoaded());
    EXPECT_EQ(network->BannersOnScreen(), 1);
    banner.Show(false, BannerPosition::Bottom);
    EXPECT_TRUE(banner.IsLoaded()) << "kept";
    // Forcing a reload drops the loaded state inside the call. After one frame the old banner is
    // off the screen, and nothing replaces it until the new view has loaded.
    banner.Show(true, BannerPosition::Bottom);
    EXPECT_FALSE(banner.IsLoaded()) << "a new view, loading";
    Tick();
    EXPECT_EQ(network->BannersOnScreen(), 0);
    Seconds(1.2);
    EXPECT_EQ(network->BannersOnScreen(), 1);
    banner.Hide();
    EXPECT_EQ(network->BannersOnScreen(), 0);
}

// The launch step and the tracking-consent answer both start advertising;
// the network starts once and each pool gets one request.
TEST_F(PacingTest, AdvertisingStartsOncePerProcess) {
    // Clears the once-per-process state, so that the first call below really starts advertising
    // and the later ones meet a start already made.
    AdMobInitialization::ResetForTests();
    AdMobInitialization::AdMobInitializer();
    AdMobInitialization::AdMobInitializer();
    Seconds(0.5);
    AdMobInitialization::AdMobInitializer();
    Tick();
    // Pending and ready are added up because the first load may or may not have landed by now; a
    // second request would make the sum 2 either way.
    EXPECT_EQ(Rewarded().PendingCount() + Rewarded().ReadyCount(), 1u);
    EXPECT_EQ(Interstitials().PendingCount() + Interstitials().ReadyCount(), 1u);
    // SetUp() had given the pools its own test identifiers, so these matches show that the
    // initialiser replaced them.
    EXPECT_EQ(Rewarded().AdUnitId(), AdMobInitialization::kRewardedUnitId);
    EXPECT_EQ(PelmorBannerAd::Banner().AdUnitId(), AdMobInitialization::kBannerUnitId);
}

}  // namespace
