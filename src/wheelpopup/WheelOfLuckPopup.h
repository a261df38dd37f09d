#pragma once
// The wheel of luck's popup: the wheel, one light on each side swinging,
// a row of images for the spins of the day (dimmed once used), and the
// buttons: a free spin (the first of a full day), a spin paid by a rewarded
// ad (the others), and close.
//
// With no spin left both spin buttons stay locked, whatever the ad network
// says, and a spin asked for anyway (an ad reward arriving late) is refused.
// Closing waits for a running spin; a popup taken away mid-spin by someone
// else (the back key, a scene change) ends the spin at once so its prize is
// still paid.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "ui/popups/Popup.h"
#include "wheel/WheelPiece.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
namespace PelmorGames::PickerWheelUI {
class WheelOfLuck;
}
class RewardedButton;

namespace PelmorGames::Standard_Popups::WheelOfLuck_Popup {

class WheelOfLuckPopup final : public Popup {
public:
    static constexpr const char* kTag = "WheelOfLuckPopup";
    static constexpr float kLightAngle = 30;
    static constexpr float kUsedAttemptAlpha = 0.5f;

    // --- layout ---
    engine::Ref<PickerWheelUI::WheelOfLuck> wheelOfLuck;
    engine::Ref<engine::GameObject> lightSx;
    engine::Ref<engine::GameObject> lightDx;
    engine::Ref<engine::GameObject> attemptsParent;  // one child with an image per spin of the day
    engine::Ref<engine::Button> buttonSpin;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<RewardedButton> buttonSpinAd;
    float lightsRotationDuration = 1;
    engine::Ref<engine::Label> textButtonSpin;
    engine::Ref<engine::Label> textButtonSpinAd;
    engine::Ref<engine::Label> textButtonClose;
    engine::Ref<engine::Label> textWheelOfLuckTitle;

    PickerWheelUI::WheelOfLuck* Wheel() const { return wheelOfLuck.Get(); }
    // A result fixed in advance (a piece index), or -1 for the wheel's pick.
    std::int32_t PrizeIndex() const { return _prizeIndex; }
    void SetPrizeIndex(std::int32_t index) { _prizeIndex = index; }

    // One callback of each kind; each returns the popup to chain the calls.
    WheelOfLuckPopup& OnSpinEnd(std::function<void(const PickerWheelUI::WheelPiece&)> callback);
    WheelOfLuckPopup& OnWatchedAdAndGotReward(std::function<void()> callback);
    WheelOfLuckPopup& OnClosedAd(std::function<void()> callback);

    void ConfigureTexts(const std::string& fontAsset, const std::string& wheelOfLuckTitleText,
                        const std::string& spinText, const std::string& closeText);
    void Configure(std::int32_t maxAttempts, std::int32_t attemptsLeft, std::int32_t predefinedPrizeIndex = -1);

    // The free spin button; also what an ad's reward runs.
    void Spin();
    // The close button: ignored during a spin and once closing.
    void CloseWheel();

    // The back key waits for a running spin, as the close button does.
    bool ClosesOnBackKey() const override { return !WheelSpinning(); }

    std::int32_t MaxAttempts() const { return _maxAttempts; }
    std::int32_t AttemptsLeft() const { return _attemptsLeft; }

    void Describe(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SpinStarted();
    void SpinEnded(const PickerWheelUI::WheelPiece& piece);
    void Ticked();
    void UpdateAttemptImages();
    void UpdateButtons();
    void LockSpinButtons();
    bool WheelSpinning() const;

    std::int32_t _prizeIndex = -1;
    bool _once = false;
    std::int32_t _maxAttempts = 0;
    std::int32_t _attemptsLeft = 0;
    std::vector<engine::Ref<engine::Image>> _attemptImages;
    std::function<void(const PickerWheelUI::WheelPiece&)> _onSpinEnd;
    std::function<void()> _onWatchedAdAndGorReward;
    std::function<void()> _onClosedAd;
    engine::Tween lightSxTween_;
    engine::Tween lightDxTween_;
    engine::Subscriptions clicks_;
};

}  // namespace PelmorGames::Standard_Popups::WheelOfLuck_Popup
