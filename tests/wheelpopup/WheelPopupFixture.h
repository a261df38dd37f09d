#pragma once
// The wheel's popup over our test ad network: a screen with the wheel's offer
// (WheelOfLuckShowManager) and the spins-left label, a clean data folder and
// preferences, the wall clock pinned to noon of 10 March 2027 (UTC), the
// wheel's generator seeded, and the player record put back after each test.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "ads/RewardedButton.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "progress/GameData.h"
#include "progress/GameDataUtility.h"
#include "rewards/GetRewardPopupManager.h"
#include "ui/popups/PopupManager.h"
#include "wheel/TimeManagement.h"
#include "wheel/WheelOfLuck.h"
#include "wheel/WheelRandom.h"
#include "wheelpopup/WheelOfLuckNumberOfAttemptsLabelManager.h"
#include "wheelpopup/WheelOfLuckPopup.h"
#include "wheelpopup/WheelOfLuckShowManager.h"

namespace wheelpopuptest {

using PelmorGames::TimeManagement;
using PelmorGames::PickerWheelUI::WheelOfLuck;
using PelmorGames::PickerWheelUI::WheelPiece;
using PelmorGames::Standard_Popups::WheelOfLuck_Popup::WheelOfLuckPopup;

// 2027-03-10 12:00:00 UTC.
inline constexpr std::int64_t kNoon = 1804680000;
inline constexpr std::int64_t kDay = 24 * 60 * 60;

class WheelPopupTest : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        InitialisePools();
        engine::Clock::Pin(kNoon);
        TimeManagement::ResetCacheForTests();
        PelmorGames::PickerWheelUI::WheelRandom::Seed(424242);
        GameData& data = GameData::Shared();
        coins_ = data.Wallet().Coins();
        hints_ = data.Wallet().NumberOfHints();
        freezes_ = data.Wallet().NumberOfFreezeHints();
        data.Wheel().SetWheelNumberOfIterationLeft(6);
    }
    void TearDown() override {
        GameDataUtility::WaitForSaves();
        engine::SceneManager::Instance().Reset();
        GameData& data = GameData::Shared();
        data.Wallet().SetCoins(coins_);
        data.Wallet().SetNumberOfHints(hints_);
        data.Wallet().SetNumberOfFreezeHints(freezes_);
        data.Wheel().SetWheelNumberOfIterationLeft(6);
        engine::Clock::Unpin();
        TimeManagement::ResetCacheForTests();
        AdsTest::TearDown();
    }

    // The screen that offers the wheel, started (the offer, if due, is opening).
    void LoadOfferScreen() {
        LoadScene([](engine::Scene& scene) {
            engine::GameObject* canvas = scene.FindByPath("Canvas");
            canvas->AddChild("WheelOffer").AddComponent<WheelOfLuckShowManager>();
            engine::GameObject& label = canvas->AddChild("SpinsLeft");
            label.AddComponent<engine::Label>();
            label.AddComponent<WheelOfLuckNumberOfAttemptsLabelManager>();
        });
        Tick(2);
    }
    static WheelOfLuckShowManager& Offer() {
        return *engine::GameObject::Find("Canvas/WheelOffer")->GetComponent<WheelOfLuckShowManager>();
    }
    static std::string SpinsLabel() {
        return engine::GameObject::Find("Canvas/SpinsLeft")->GetComponent<engine::Label>()->text();
    }
    // The wheel's popup when it is the top one, else null.
    static WheelOfLuckPopup* Wheel() { return dynamic_cast<WheelOfLuckPopup*>(PopupManager::Instance().CurrentActivePopup()); }
    static GetRewardPopupManager* Prize() {
        return dynamic_cast<GetRewardPopupManager*>(PopupManager::Instance().CurrentActivePopup());
    }
    // Opened by hand (on a screen with no offer due: the game went to the
    // background earlier today), past its opening slide.
    WheelOfLuckPopup& OpenWheel() {
        if (!engine::GameObject::Find("Canvas/WheelOffer")) {
            TimeManagement::SaveCurrentDay(false);
            LoadOfferScreen();
        }
        WheelOfLuckPopup* popup = Offer().ShowWheelOfLuck();
        EXPECT_NE(popup, nullptr);
        Seconds(0.8);
        return *popup;
    }

    // A real tap at the object's centre.
    void Tap(const engine::GameObject& object) {
        const engine::Vec2 at = engine::ui::ScreenCenter(object);
        engine::Input::InjectTouch(engine::TouchPhase::Began, at);
        Tick();
        engine::Input::InjectTouch(engine::TouchPhase::Ended, at);
        Tick();
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
    static bool Tappable(const engine::Ref<engine::Button>& b) { return Shown(b) && b->interactable(); }
    static engine::Ref<engine::Button> AdButton(WheelOfLuckPopup& popup) {
        return popup.buttonSpinAd ? engine::Ref<engine::Button>(popup.buttonSpinAd->ButtonComponent()) : nullptr;
    }

    void FinishSpin() { Seconds(5.3); }
    // Collects the prize shown on top and waits for its popup to go.
    void CollectPrize() {
        GetRewardPopupManager* prize = Prize();
        ASSERT_NE(prize, nullptr) << "no prize shown";
        Seconds(0.8);
        Tap(prize->collectButton->gameObject());
        Seconds(2.5);
    }
    // Waits for an ad, taps the ad spin, watches the ad to its end.
    void SpinAfterAnAd(WheelOfLuckPopup& popup) {
        for (int i = 0; i < 300 && !Tappable(AdButton(popup)); ++i) Tick();
        ASSERT_TRUE(Tappable(AdButton(popup))) << "the ad spin never became tappable";
        Tap(popup.buttonSpinAd->gameObject());
        Tick(2);
        WatchShownAd(true);
    }

    static std::int32_t StoredSpins() { return GameData::Shared().Wheel().WheelNumberOfIterationLeft(); }

private:
    std::int32_t coins_ = 0, hints_ = 0, freezes_ = 0;
};

}  // namespace wheelpopuptest
