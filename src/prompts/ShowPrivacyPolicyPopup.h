#pragma once
// On the home screen: the privacy notice at every start until the player
// confirmed it once ("PrivacySeen").
#include "engine/core/Component.h"

class ShowPrivacyPolicyPopup final : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.7f;
    static void ShowPrivacyPopup();

protected:
    void Start() override { ShowPrivacyPopup(); }
};
