#pragma once
// On the home screen: the tracking-consent notice, only where the platform
// needs permission before advertising identifiers are used (never on the
// desktop, whose advertising starts once at launch), and only until the
// question was answered in this process.
#include "engine/core/Component.h"

class ShowAppTrackingPopup final : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.7f;

protected:
    void Start() override;
};
