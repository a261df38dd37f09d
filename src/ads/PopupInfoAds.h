#pragma once
// The notice shown once before the first interstitial: why the game shows ads.
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class PopupInfoAds final : public Popup {
public:
    static constexpr const char* kTag = "PopupInfoAds";

    engine::Ref<engine::Label> textDescription;
    engine::Ref<engine::Button> buttonConfirm;

    void Configure();
    void OnConfirmTapped();

protected:
    void Awake() override;
    void Start() override;
};
