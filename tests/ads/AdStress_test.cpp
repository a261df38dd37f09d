// The pools and handlers under a network that calls back from its thread at
// moments the main thread does not wait for: loads with random delays land
// while the frames read, take, show, clear and destroy. Built with the tsan
// preset this is the data-race check; in every build it checks that no ad
// is handed out twice and that every shown ad is answered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "AdsFixture.h"
#include "ads/RewardedButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using namespace adstest;

class CountingButton final : public RewardedButton {
public:
    static inline int paid = 0;

protected:
    void OnHandleUserEarnedReward() override { ++paid; }
};

int AdsToRun() {
    if (const char* text = std::getenv("LETTERLOOM_AD_STRESS_ADS")) return std::max(100, std::atoi(text));
    return 10'000;
}

class AdStressTest : public AdsTest {};

TEST_F(AdStressTest, PoolsAndHandlersUnderCallbacksAtRandomMoments) {
    TestAdTiming timing;
    timing.loadSeconds = 0.0;
    timing.countdownSeconds = 0;
    UseNetwork(TestAdMode::Fill, timing);
    network->SetLoadJitter(0.1);
    InitialisePools();
    CountingButton::paid = 0;

    std::mt19937 random(1234);
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    std::vector<CountingButton*> buttons;
    auto addButton = [&] {
        engine::GameObject& o = engine::SceneManager::Instance().ActiveScene()->CreateObject("Button");
        o.AddComponent<engine::Image>();
        o.AddComponent<engine::Button>();
        buttons.push_back(&o.AddComponent<CountingButton>());
    };
    for (int i = 0; i < 3; ++i) addButton();

    const int target = AdsToRun();
    int requested = 0, shown = 0;
    std::set<const FullScreenAd*> handedOut;
    std::vector<std::shared_ptr<FullScreenAd>> keepAlive;  // so addresses are not reused
    bool twice = false;
    for (int frame = 0; requested < target && frame < target * 10; ++frame) {
        // Several requests a frame, on both pools; now and then a reset.
        for (int k = 0; k < 4 && requested < target; ++k, ++requested)
            (k % 2 ? Interstitials().AddNewAdToPool() : Rewarded().AddNewAdToPool());
        if (chance(3)) Interstitials().ResetPool();
        if (chance(2)) Rewarded().ClearPool();
        network->Advance(kFrame * 2);  // no wait: the callbacks race this frame
        (void)Interstitials().IsEmpty();
        (void)Rewarded().IsAnyAdPending();
        if (auto ad = Interstitials().ConsumeAd()) {
            twice |= !handedOut.insert(ad.get()).second;
            keepAlive.push_back(ad);
            ad->Show();
            ++shown;
        }
        for (CountingButton* button : buttons)
            if (chance(20)) button->OnButtonTap();
        if (chance(5) && !buttons.empty()) {
            engine::Destroy(&buttons.front()->gameObject());
            buttons.erase(buttons.begin());
            addButton();
        }
        if (TestAdCard* card = network->ShownCard(); card && chance(60)) {
            if (chance(50)) card->Close();
            else card->Skip();
        }
        engine::Application::Instance().Step(kFrame);
    }
    // Let everything still in flight land, and close what still shows.
    for (int i = 0; i < 60; ++i) {
        network->Advance(1);
        network->WaitIdle();
        if (TestAdCard* card = network->ShownCard()) card->Close();
        engine::Application::Instance().Step(kFrame);
    }
    EXPECT_GE(requested, target);
    EXPECT_FALSE(twice) << "an interstitial was handed out twice";
    EXPECT_GT(shown, 0);
    EXPECT_GT(CountingButton::paid, 0);
    RecordProperty("ads", requested);
    RecordProperty("interstitials_shown", shown);
    RecordProperty("rewards_paid", CountingButton::paid);
}

}  // namespace
