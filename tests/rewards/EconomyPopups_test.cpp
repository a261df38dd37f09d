// The no-coins popup with its rewarded offer, the prize popup and the
// one-button message: their buttons, driven by real taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsFixture.h"
#include "engine/input/Input.h"
#include "engine/storage/FileIO.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "events/EventManager.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "rewards/GetRewardPopupManager.h"
#include "rewards/PopuoNoMoneyRewardedButton.h"
#include "rewards/PopupNoMoney.h"
#include "ui/popups/GamePopups.h"
#include "ui/popups/GenericSingleButton.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupEvents.h"
#include "ui/popups/PopupGeneric.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace adstest;

// Drives the economy popups from opening to closing and checks the results they report, the coins
// they pay and what is left on screen. A test opens a popup through PopupManager, lets its slide
// finish, and taps buttons by scene path, so a button has to be where the player would touch it.
// The offer also needs an ad, so FillRewardedPool runs before the popup opens and WatchShownAd
// ends the ad as earned or skipped. The wallet is the shared one, which is why the fixture puts
// its coins back.
class EconomyPopupsTest : public AdsTest {
protected:
    // The base goes first, as the ad pools and the coin count are taken from the state it has
    // prepared.
    void SetUp() override {
        AdsTest::SetUp();
        InitialisePools();
        coinsBefore_ = GameData::Shared().Wallet().Coins();
    }
    // Waits for saves before changing the coins, so a write begun by the test is finished first.
    // The base is taken down last, the reverse of SetUp.
    void TearDown() override {
        GameDataUtility::WaitForSaves();
        GameData::Shared().Wallet().SetCoins(coinsBefore_);
        AdsTest::TearDown();
    }
    void FillRewardedPool() {
        Rewarded().AddNewAdToPool();
        // The simulated network needs its own load time before an ad is ready; the extra 0.1 s
        // keeps the check off the exact moment.
        Seconds(network->timing().loadSeconds + 0.1);
        ASSERT_TRUE(Rewarded().IsAtLeastOneAdLoaded());
    }
    // A real tap at the object's screen centre, a frame down and a frame up.
    void Tap(const std::string& path) {
        // A failed assertion here leaves Tap alone, not the test: the touch is skipped and the
        // test goes on with the failure recorded.
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        // Measured once and used for both touches, so the object should have come to rest. That is
        // why the openings are followed by a wait.
        const engine::Vec2 at = engine::ui::ScreenCenter(*object);
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        // The press gets a frame of its own, so that input sees it before the release arrives.
        Tick();
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Tick();
    }
    static engine::GameObject* Find(const std::string& path) {
        return engine::SceneManager::Instance().ActiveScene()->FindByPath(path);
    }
    static Popup* Top() { return PopupManager::Instance().CurrentActivePopup(); }
    // Reads the coins from the file rather than from memory, after pending saves are done. -1
    // stands for no file or no "_coins" entry, which no expected amount here equals.
    static int SavedCoins() {
        GameDataUtility::WaitForSaves();
        const auto text = engine::ReadTextFile(GameDataUtility::GameDataPath());
        if (!text) return -1;
        return nlohmann::json::parse(*text, nullptr, false).value("_coins", -1);
    }
    // `heard` is kept as a bare pointer by the callback, so the vector must live as long as the
    // popup can still report. Null means that results are ignored. The 1 s wait covers the 0.7 s
    // slide, and the cast gives null when another kind of popup was opened.
    PopupNoMoney* OpenNoMoney(std::vector<PopupResult>* heard = nullptr) {
        Popup* opened = PopupManager::Instance().OpenPopup(
            GamePopups::POPUP_NO_MONEY,
            {.animation = Animation::RigtoToLefet, .duration = 0.7f, .onResult = [heard](PopupResult r) {
                 if (heard) heard->push_back(r);
             }});
        Seconds(1.0);
        return dynamic_cast<PopupNoMoney*>(opened);
    }

    static constexpr const char* kOffer = "Canvas/PopupPanel/PopupNoMoney/SafeArea/Frame/Card/ButtonWatchAd";

private:
    std::int32_t coinsBefore_ = 0;
};

TEST_F(EconomyPopupsTest, TheNoCoinsOfferPaysTheShopCoinsOnceSavesThemAndSaysThankYou) {
    FillRewardedPool();
    // A start of 3 rather than 0 shows that the shop amount is added to the coins and does not
    // replace them.
    GameData::Shared().Wallet().SetCoins(3);
    std::vector<PopupResult> heard;
    Count gotMoney(EventManager::UserdDidGetMoneyFromAds);
    PopupNoMoney* popup = OpenNoMoney(&heard);
    ASSERT_NE(popup, nullptr);
    const std::int32_t shop = GameData::Shared().Economy().NumberOfcoinsInRewardedVideoAdsInShop;
    EXPECT_EQ(Find(std::string(kOffer) + "/Face/Text")->GetComponent<engine::Label>()->text(), "+" + std::to_string(shop));
    ASSERT_TRUE(Find(kOffer)->GetComponent<engine::Button>()->interactable());

    Tap(kOffer);
    // The offer is dead from the first tap: a second tap shows no second ad.
    EXPECT_FALSE(Find(kOffer)->GetComponent<engine::Button>()->interactable());
    // The finger lands on the same spot again while the offer is dead. A second payment would show
    // below as 3 + 2 * shop, and as a second money event.
    Tap(kOffer);
    WatchShownAd(true);
    Seconds(1.0);

    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 3 + shop);
    EXPECT_EQ(SavedCoins(), 3 + shop);
    EXPECT_EQ(gotMoney.n, 1);
    // Checked before the two entries are indexed. Confirmed has to come before Closed, since a
    // listener may act on the reward before the popup goes.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], PopupResult::Confirmed);
    EXPECT_EQ(heard[1], PopupResult::Closed);
    // The thank-you message is a popup of its own, opened by the payment, and it must be the one
    // on top.
    auto* thanks = dynamic_cast<PopupGeneric*>(Top());
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(thanks->TagGeneric(), "GeneralPopup");
    EXPECT_TRUE(thanks->AutoCloseOnConfirm());
    EXPECT_EQ(PopupManager::Instance().activePopups().size(), 1u);  // the offer went
}

TEST_F(EconomyPopupsTest, ASkippedAdPaysNothingAndTheCloseCrossClosesTheOffer) {
    FillRewardedPool();
    GameData::Shared().Wallet().SetCoins(9);
    std::vector<PopupResult> heard;
    ASSERT_NE(OpenNoMoney(&heard), nullptr);
    Tap(kOffer);
    // The ad is ended without earning the reward, so the coins stay at 9 and the offer stays open
    // until the cross is tapped.
    WatchShownAd(false);
    Seconds(0.5);
    EXPECT_EQ(GameData::Shared().Wallet().Coins(), 9);
    ASSERT_NE(dynamic_cast<PopupNoMoney*>(Top()), nullptr);
    Tap("Canvas/PopupPanel/PopupNoMoney/SafeArea/Frame/Card/ButtonClose");
    Seconds(1.0);
    EXPECT_EQ(Top(), nullptr);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), PopupResult::Closed);
    // Closing must not also be heard as a confirmation, or the caller would take the skipped ad
    // for a finished one.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), PopupResult::Confirmed), 0);
}

TEST_F(EconomyPopupsTest, ThePrizePopupShowsEachKindAndCollectsOnce) {
    struct Case {
        PrizeKind kind;
        std::int32_t amount;
        const char* sprite;
    };
    const Case cases[] = {{PrizeKind::Coins, 40, GetRewardPopupManager::kCoinSprite},
                          {PrizeKind::Hints, 2, GetRewardPopupManager::kHintSprite},
                          {PrizeKind::Freezes, 1, GetRewardPopupManager::kFreezeSprite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        std::vector<PopupResult> heard;
        // Opened afresh for each kind. The previous pass has to end with no popup, which its last
        // checks make sure of.
        Popup* opened = PopupManager::Instance().OpenPopup(
            GamePopups::POPUP_GET_REWARD,
            {.animation = Animation::BottomUp, .onResult = [&heard](PopupResult r) { heard.push_back(r); }});
        auto* prize = dynamic_cast<GetRewardPopupManager*>(opened);
        ASSERT_NE(prize, nullptr);
        // The prize is set after the popup has opened, so the popup must take its picture and
        // amount while already on screen.
        prize->SetReward(c.kind, c.amount);
        Seconds(1.0);
        const std::string card = "Canvas/PopupPanel/PopupGetReward/SafeArea/Frame/Card";
        EXPECT_EQ(Find(card + "/RewardAmount")->GetComponent<engine::Label>()->text(), std::to_string(c.amount));
        EXPECT_EQ(Find(card + "/Halo/RewardImage")->GetComponent<engine::Image>()->sprite().path, c.sprite);

        Tap(card + "/ButtonCollect");
        // Both taps come before the collect has finished, and the counts at the end of the pass
        // show a single Confirmed and a single Closed.
        Tap(card + "/ButtonCollect");  // ignored: the collect runs once
        Seconds(0.45);
        // The picture outlives the tap by its pop animation: still there 0.45 s after the taps,
        // gone with the popup 1.5 s later.
        EXPECT_NE(Find(card + "/Halo/RewardImage"), nullptr);  // still popping
        Seconds(1.5);
        EXPECT_EQ(Find(card + "/Halo/RewardImage"), nullptr);
        EXPECT_EQ(Top(), nullptr);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), PopupResult::Confirmed), 1);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), PopupResult::Closed), 1);
    }
}

TEST_F(EconomyPopupsTest, TheMessageShowsItsPictureOnlyWhenGivenAndConfirmsThroughItsTag) {
    struct Case {
        bool picture;
        bool closeButton;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.picture);
        std::vector<std::string> confirmedTags;
        // Declared after the vector it fills, so it is destroyed first and cannot outlast it. Each
        // pass starts with an empty list.
        engine::Subscription confirmed(PopupEvents::OnConfirmTappedPopupEvent,
                                       [&](Popup& p) { confirmedTags.push_back(p.TagGeneric()); });
        auto* message = dynamic_cast<GenericSingleButton*>(
            PopupManager::Instance().OpenPopup(PopupConstants::POPUP_GENERIC_SINGLE_BUTTON));
        ASSERT_NE(message, nullptr);
        message->Configure({.tag = "CategoryCompleted",
                            .title = "Done",
                            .description = "All levels",
                            .confirmationPopup = true,  // has no effect on a one-button message
                            .closeButtonActive = c.closeButton,
                            .picture = c.picture ? engine::Texture2D::Solid(engine::Color::White()) : nullptr});
        Tick(2);
        const std::string card = "Canvas/PopupPanel/PopupGenericSingleButton/SafeArea/Frame/Card";
        // Without a picture the object is not there at all, whereas the unused close button exists
        // but is inactive. Finding the cross and then asking activeSelf depends on that.
        EXPECT_EQ(Find(card + "/Content/Picture") != nullptr, c.picture);
        EXPECT_EQ(Find(card + "/ButtonClose")->activeSelf(), c.closeButton);
        // Configure was given no caption, so the button falls back to its default.
        EXPECT_EQ(message->TextButtonConfirm(), GenericSingleButton::kConfirmCaption);
        Tap(card + "/ButtonConfirm");
        ASSERT_EQ(confirmedTags.size(), 1u);
        EXPECT_EQ(confirmedTags[0], "CategoryCompleted");
        // Closes the message and waits, so the next pass opens its own with nothing left on
        // screen.
        PopupManager::Instance().CloseCurrentActivePopup(true);
        Seconds(1.0);
    }
}

}  // namespace
