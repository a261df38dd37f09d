#pragma once
// "PrivacyPopup": the privacy notice, with a link to the policy page (its
// address is a setting, ServiceAddresses) and a confirm button.
#include "prompts/AnswerPopup.h"

class PopupPrivacy final : public AnswerPopup {
public:
    static constexpr const char* kTag = "PrivacyPopup";

    engine::Ref<engine::Button> buttonLink;

    void OnPrivacyTapped();

protected:
    const char* Tag() const override { return kTag; }
    void Awake() override;
};
