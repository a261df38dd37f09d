#pragma once
// A headless screen with a "Canvas", a clean data folder and preferences, and
// our test network installed but not on the frames: Tick() moves its clock
// one frame, waits until the callbacks due have run on its thread, then runs
// the frame, so every test sees the callbacks land at a known frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdMobInitialization.h"
#include "ads/PelmorAdInterstitialPool.h"
#include "ads/PelmorAdRewardPool.h"
#include "ads/PelmorBannerAd.h"
#include "ads/network/AdNetworkService.h"
#include "ads/network/TestAdCard.h"
#include "ads/network/TestAdNetwork.h"
#include "engine/ui/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/app/Application.h"
#include "engine/platform/Display.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/app/EngineSystems.h"
#include "locale/CurrentLanguage.h"
#include "scenes/popups/PopupTemplates.h"
#include "support/HeadlessScreen.h"
#include "support/TempFolder.h"

namespace adstest {

inline constexpr float kFrame = engine::Application::kFixedStep;

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        CurrentLanguage::Set(LangCode::EN);
        previousData_ = engine::DataFolder::Root();
        engine::DataFolder::Set(data_.Path());
        engine::Preferences::Shared().DeleteAll();
        RegisterPopupTemplates();
        UseNetwork(TestAdMode::Fill);
        LoadScene();
    }
    void TearDown() override {
        engine::Application::Instance().ResetForTests();
        AdNetworkService::Use(nullptr);
        AdMobInitialization::ResetForTests();
        engine::Preferences::Shared().DeleteAll();
        engine::DataFolder::Set(previousData_);
        engine::Display::Reset();
    }

    static void ResetEngine() {
        testsupport::ResetHeadlessScreen();
        AdMobInitialization::ResetForTests();
    }

    TestAdNetwork& UseNetwork(TestAdMode mode, TestAdTiming timing = TestAdTiming()) {
        network = std::make_shared<TestAdNetwork>(mode, timing);
        AdNetworkService::Use(network);
        return *network;
    }

    // A scene with a canvas (popups need one) and whatever `build` adds.
    void LoadScene(const std::function<void(engine::Scene&)>& build = {}) {
        engine::SceneManager::Instance().Register("AdsTest", [build](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("Canvas");
            root.AddComponent<engine::Canvas>();
            auto& scaler = root.AddComponent<engine::CanvasScaler>();
            scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({1080, 1920});
            if (build) build(scene);
        });
        engine::SceneManager::Instance().LoadSceneNow("AdsTest");
    }

    static engine::Application& App() { return engine::Application::Instance(); }
    static PelmorAdRewardPool& Rewarded() { return PelmorAdRewardPool::Pool(); }
    static PelmorAdInterstitialPool& Interstitials() { return PelmorAdInterstitialPool::Pool(); }
    static void InitialisePools() {
        Rewarded().Initialise("rewarded");
        Interstitials().Initialise("interstitial");
        PelmorBannerAd::Banner().Initialise("banner");
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            network->FrameUpdate(kFrame);
            network->WaitIdle();
            engine::Application::Instance().Step(kFrame);
        }
    }
    void Seconds(double seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5)); }

    // Watches the card on screen to its end (or skips it) and closes it.
    void WatchShownAd(bool toTheEnd = true) {
        TestAdCard* card = network->ShownCard();
        ASSERT_NE(card, nullptr) << "no ad on screen";
        if (toTheEnd) {
            Seconds(network->timing().countdownSeconds + 0.1);
            card = network->ShownCard();
            ASSERT_NE(card, nullptr);
            card->Close();
        } else {
            card->Skip();
        }
        Tick(2);
    }

    std::shared_ptr<TestAdNetwork> network;

private:
    testsupport::TempFolder data_;
    std::filesystem::path previousData_;
};

// Counts raises of a parameterless event while alive.
class Count {
public:
    explicit Count(engine::Event<>& event) : sub_(event, [this] { ++n; }) {}
    int n = 0;

private:
    engine::Subscription sub_;
};

}  // namespace adstest
