/*
 * Runs the popup around the wheel as a small state machine driven by the wheel's own events. A
 * click or an ad reward calls Spin, which only starts the wheel; the wheel then reports back
 * through SpinStarted, Ticked and SpinEnded, and these update the count, the images and the
 * buttons before the prize goes to the owner's callback. The state they share is the number of
 * spins left and the closing flag _once. Configure must be called after opening, since until then
 * the count is 0 and the spin buttons are locked.
 */
#include "wheelpopup/WheelOfLuckPopup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ads/RewardedButton.h"
#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "settings/BasicSettings.h"
#include "ui/popups/PopupManager.h"
#include "wheel/WheelOfLuck.h"

namespace PelmorGames::Standard_Popups::WheelOfLuck_Popup {

using PickerWheelUI::WheelPiece;

namespace {

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& font, const std::string& text) {
    if (engine::Label* l = label.Get()) {
        if (!font.empty()) l->SetFont(font);
        l->SetText(text);
    }
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// Accepts null for a part the layout lacks, and calls SetActive only when the state really
// changes.
void Shown(engine::GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

}  // namespace

// Holds a single callback: a second call replaces the first.
WheelOfLuckPopup& WheelOfLuckPopup::OnSpinEnd(std::function<void(const WheelPiece&)> callback) {
    _onSpinEnd = std::move(callback);
    return *this;
}
WheelOfLuckPopup& WheelOfLuckPopup::OnWatchedAdAndGotReward(std::function<void()> callback) {
    _onWatchedAdAndGorReward = std::move(callback);
    return *this;
}
WheelOfLuckPopup& WheelOfLuckPopup::OnClosedAd(std::function<void()> callback) {
    _onClosedAd = std::move(callback);
    return *this;
}

void WheelOfLuckPopup::Awake() {
    SetTagGeneric(kTag);
    if (engine::Button* spin = buttonSpin.Get()) clicks_.Add(spin->onClick, [this] { Spin(); });
    if (engine::Button* close = buttonClose.Get()) clicks_.Add(close->onClick, [this] { CloseWheel(); });
}

// Connects the wheel's events to this popup, starts the lights and hooks up the ad button. Each
// part is optional, so a layout without one of them still works.
void WheelOfLuckPopup::Start() {
    if (PickerWheelUI::WheelOfLuck* wheel = Wheel()) {
        wheel->OnSpinStart([this] { SpinStarted(); });
        wheel->OnSpinEnd([this](const WheelPiece& piece) { SpinEnded(piece); });
        wheel->OnTick([this] { Ticked(); });
    }

    // Swings a light back and forth without end, between its starting angle and the given one. A
    // missing light yields an empty tween. The two lights get opposite angles, -30 and 30, so they
    // mirror each other.
    auto swing = [this](const engine::Ref<engine::GameObject>& light, float angle) {
        engine::GameObject* object = light.Get();
        if (!object) return engine::Tween{};
        return engine::Tweens::Rotate(object->transform(), angle, lightsRotationDuration).SetLoops(-1, engine::LoopType::Yoyo);
    };
    lightSxTween_ = swing(lightSx, -kLightAngle);
    lightDxTween_ = swing(lightDx, kLightAngle);

    if (RewardedButton* ad = buttonSpinAd.Get()) {
        // The ad's callbacks can arrive after the popup is gone, so they hold a Ref and look the
        // popup up each time instead of capturing this.
        const engine::Ref<WheelOfLuckPopup> self(this);
        ad->OnOpenAd([] {
              SoundManager::Instance().StopAllSFX();
              SoundManager::Instance().StopMusic();
          })
            .OnGotReward([self] {
                WheelOfLuckPopup* popup = self.Get();
                if (!popup) return;
                popup->Spin();
                if (popup->_onWatchedAdAndGorReward) popup->_onWatchedAdAndGorReward();
            })
            .OnAdClosed([self] {
                if (WheelOfLuckPopup* popup = self.Get(); popup && popup->_onClosedAd) popup->_onClosedAd();
            });
    }
}

void WheelOfLuckPopup::LateUpdate() {
    // The ad button enables itself when an ad loads; with no spin left it must stay locked.
    if (_attemptsLeft <= 0 && !WheelSpinning()) LockSpinButtons();
}

void WheelOfLuckPopup::OnDestroy() {
    clicks_.Clear();  // the buttons go before this component's memory does
    lightSxTween_.Kill(false);
    lightDxTween_.Kill(false);
    // A spin already started has been paid for (free or by an ad): finish it so its prize counts.
    if (PickerWheelUI::WheelOfLuck* wheel = Wheel(); wheel && wheel->IsSpinning()) wheel->FinishSpin();
    Popup::OnDestroy();
}

void WheelOfLuckPopup::ConfigureTexts(const std::string& fontAsset, const std::string& wheelOfLuckTitleText,
                                      const std::string& spinText, const std::string& closeText) {
    SetLabel(textButtonClose, fontAsset, closeText);
    SetLabel(textButtonSpin, fontAsset, spinText);
    SetLabel(textButtonSpinAd, fontAsset, spinText);
    SetLabel(textWheelOfLuckTitle, fontAsset, wheelOfLuckTitleText);
}

// Sets the day's numbers and brings images and buttons in line with them. The images are collected
// anew on each call, so it can be repeated; children without an Image are passed over.
void WheelOfLuckPopup::Configure(std::int32_t maxAttempts, std::int32_t attemptsLeft, std::int32_t predefinedPrizeIndex) {
    _attemptImages.clear();
    if (engine::GameObject* parent = attemptsParent.Get())
        for (const auto& child : parent->Children())
            if (auto* image = child->GetComponent<engine::Image>()) _attemptImages.emplace_back(image);
    _prizeIndex = predefinedPrizeIndex;
    // The maximum cannot exceed the images found. With 6 asked for and 5 images it becomes 5; 4
    // spins left then stay 4, but 6 left is above the maximum and turns into 0.
    _maxAttempts = std::max<std::int32_t>(0, std::min<std::int32_t>(maxAttempts, static_cast<std::int32_t>(_attemptImages.size())));
    // More spins than the popup can show, or fewer than none, count as none.
    _attemptsLeft = attemptsLeft > _maxAttempts || attemptsLeft < 0 ? 0 : attemptsLeft;
    UpdateAttemptImages();
    UpdateButtons();
    if (_attemptsLeft <= 0) LockSpinButtons();
}

// Used spins dim from the end of the row: with a maximum of 6 and 4 left, images 0 to 3 are opaque
// and 4 and 5 have alpha 0.5. Images beyond the maximum are hidden.
void WheelOfLuckPopup::UpdateAttemptImages() {
    for (std::size_t i = 0; i < _attemptImages.size(); ++i) {
        engine::Image* image = _attemptImages[i].Get();
        if (!image) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (index >= _maxAttempts) {
            Shown(&image->gameObject(), false);
            continue;
        }
        engine::Color color = image->color();
        color.a = index < _attemptsLeft ? 1.0f : kUsedAttemptAlpha;
        image->SetColor(color);
    }
}

// Shows exactly one of the two spin buttons: with 6 of 6 left the free one, from 5 down the ad
// one. A maximum of 0 also counts as a full day, so the free button shows, locked by Configure.
void WheelOfLuckPopup::UpdateButtons() {
    const bool fullDay = _attemptsLeft == _maxAttempts;
    Shown(buttonSpin ? &buttonSpin->gameObject() : nullptr, fullDay);
    Shown(buttonSpinAd ? &buttonSpinAd->gameObject() : nullptr, !fullDay);
}

// Automatic handling is switched off before the button is disabled, so the ad button stops
// managing that state itself. LateUpdate may call this frame after frame, hence the check that the
// button is still interactable.
void WheelOfLuckPopup::LockSpinButtons() {
    Interactable(buttonSpin, false);
    if (RewardedButton* ad = buttonSpinAd.Get()) {
        ad->SetAutoHandleInteractableStatus(false);
        if (engine::Button* button = ad->ButtonComponent(); button && button->interactable()) button->SetInteractable(false);
    }
}

bool WheelOfLuckPopup::WheelSpinning() const {
    const PickerWheelUI::WheelOfLuck* wheel = Wheel();
    return wheel && wheel->IsSpinning();
}

// Refuses while the wheel turns, once closing has begun, or with no spin left. It leaves the count
// alone; SpinStarted lowers it when the wheel reports the start.
void WheelOfLuckPopup::Spin() {
    PickerWheelUI::WheelOfLuck* wheel = Wheel();
    if (!wheel || wheel->IsSpinning() || _once) return;
    if (_attemptsLeft <= 0) {
        engine::Log::Warning("Wheel of luck: no spin left today; the spin is refused");
        return;
    }
    // A fixed index of 0 or more wins over the random pick, and it stays in force for later spins
    // until it is set again.
    const int index = _prizeIndex >= 0 ? _prizeIndex : wheel->GetRandomPieceIndex();
    wheel->Spin(index);
}

// Takes the spin off at the start, so its image dims at once. Close and both spin buttons are
// locked until SpinEnded; which spin button is visible changes only then, through UpdateButtons.
void WheelOfLuckPopup::SpinStarted() {
    engine::Log::Info("Spin start...");
    _attemptsLeft = std::max<std::int32_t>(_attemptsLeft - 1, 0);
    Interactable(buttonSpin, false);
    Interactable(buttonClose, false);
    if (RewardedButton* ad = buttonSpinAd.Get()) {
        ad->SetAutoHandleInteractableStatus(false);
        if (engine::Button* button = ad->ButtonComponent()) button->SetInteractable(false);
    }
    UpdateAttemptImages();
}

// Chooses the button for the next spin first, then unlocks or locks it by the count. After the
// last spin only the close button comes back. The callback runs last, when the popup is already in
// its resting state.
void WheelOfLuckPopup::SpinEnded(const WheelPiece& piece) {
    engine::Log::Info("Spin end :");
    engine::Log::Info("Index   : " + std::to_string(piece.Index));
    engine::Log::Info("Chance  : " + std::to_string(piece.Chance));
    engine::Log::Info("Label   : " + piece.Label);
    engine::Log::Info("Amount  : " + std::to_string(piece.Amount));
    UpdateButtons();
    if (_attemptsLeft <= 0) {
        LockSpinButtons();
    } else {
        Interactable(buttonSpin, true);
        if (RewardedButton* ad = buttonSpinAd.Get()) {
            ad->SetAutoHandleInteractableStatus(true);
            if (engine::Button* button = ad->ButtonComponent()) button->SetInteractable(true);
        }
    }
    Interactable(buttonClose, true);
    if (_onSpinEnd) {
        const auto callback = _onSpinEnd;  // the callback may close the popup
        callback(piece);
    }
}

void WheelOfLuckPopup::Ticked() {
    engine::Log::Debug("Tick");
    // The setting is read at each tick, so switching sound effects off takes effect even during a
    // spin.
    if (!BasicSettings::SoundEffectsEnable()) return;
    if (PickerWheelUI::WheelOfLuck* wheel = Wheel()) wheel->PlayTickSound();
}

void WheelOfLuckPopup::CloseWheel() {
    if (WheelSpinning() || _once) return;
    // Set before the close request, so further clicks on close or spin are ignored while the popup
    // goes away.
    _once = true;
    PopupManager::Instance().ClosePopup(*this, true);
}

void WheelOfLuckPopup::Describe(nlohmann::json& out) const {
    Popup::Describe(out);
    out["maxAttempts"] = _maxAttempts;
    out["attemptsLeft"] = _attemptsLeft;
    out["prizeIndex"] = _prizeIndex;
    out["closing"] = _once;
}

}  // namespace PelmorGames::Standard_Popups::WheelOfLuck_Popup
