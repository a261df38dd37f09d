#pragma once
// The reward's size on the reward popup: "X " and the hints it holds, set when it starts.
#include "engine/core/Component.h"

class HiddenWordpopupCoinGaninedLabelManager : public engine::Component {
protected:
    void Start() override;
};
