#pragma once
// The test network's full-screen advertisement: a card over the whole game,
// labelled as a test advertisement, with a countdown. When the countdown
// ends a rewarded ad has been watched (it pays) and the close button
// appears; a rewarded ad can be skipped before that, without pay.
#include <functional>

#include "ads/network/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class TestAdCard final : public engine::Component {
public:
    static constexpr int kSortingOrder = 30000;  // over the game and its popups

    // Builds the card on `root` and starts its countdown.
    static TestAdCard& Build(engine::GameObject& root, AdFormat format, float countdownSeconds,
                             std::function<void()> earned, std::function<void()> closed);

    float SecondsLeft() const { return secondsLeft_; }
    bool CanClose() const { return secondsLeft_ <= 0; }
    // The close button (after the countdown) and the skip button (rewarded, before it).
    void Close();
    void Skip();

    void Describe(nlohmann::json& out) const override;

protected:
    void Update() override;

private:
    void Finish();
    void ShowCountdown();

    AdFormat format_ = AdFormat::Interstitial;
    float secondsLeft_ = 0;
    bool closed_ = false;
    std::function<void()> earned_;
    std::function<void()> onClosed_;
    engine::Ref<engine::Label> countdown_;
    engine::Ref<engine::GameObject> closeButton_;
    engine::Ref<engine::GameObject> skipButton_;
};
